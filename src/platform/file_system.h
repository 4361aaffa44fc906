#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace rotapix::platform {

// How reading a whole file ended. Only a missing file (or one whose folder
// is gone from a drive or share that is there) may stand for an empty one
// or for a file that is gone for good; a file that is there but cannot be
// read now (locked by another program, access denied, drive unplugged,
// share offline, read cut short, no memory for it) may read later, and
// must neither be overwritten as if empty nor be given up as broken.
enum class ReadOutcome { Ok, Missing, Unavailable };

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string bytes;  // the whole file (or the part asked for) when Ok
};

// A file being written a piece at a time. The pieces go to a temporary file
// next to the target, which takes the target's place only on Commit; a
// writer dropped without a commit removes what it wrote.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // False when the system refuses the bytes (full disk); the writer then
    // takes no more and cannot commit.
    virtual bool Write(const void* data, size_t size) = 0;
    // Puts the written file in the target's place, replacing it.
    virtual bool Commit() = 0;
};

// Files by UTF-8 path. Writes replace the target only once the new content
// is completely on disk, so a crash never leaves a half-written file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileRead Read(const std::string& path) = 0;
    // The bytes, or nothing whatever kept them from being read.
    std::optional<std::string> ReadWholeFile(const std::string& path) {
        FileRead read = Read(path);
        if (read.outcome != ReadOutcome::Ok) return std::nullopt;
        return std::move(read.bytes);
    }
    // Nothing when the target or its folder refuses writes (read-only).
    virtual std::unique_ptr<FileWriter> OpenForWriting(const std::string& path) = 0;
    // The same, but the commit replaces the target without waiting for the
    // bytes to reach the disk: for a file that is made anew whenever it is
    // lost (our wallpaper bitmap), where that wait would hold up what the
    // user waits for. A write that fails still leaves the target as it was.
    virtual std::unique_ptr<FileWriter> OpenForWritingUnflushed(const std::string& path) {
        return OpenForWriting(path);
    }
    // False when the system refuses (read-only file or folder, full disk).
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) {
        const std::unique_ptr<FileWriter> writer = OpenForWriting(path);
        return writer && writer->Write(bytes.data(), bytes.size()) && writer->Commit();
    }
    // Up to `length` bytes from `offset`; empty at or past the end.
    virtual FileRead ReadFileChunk(const std::string& path, uint64_t offset, size_t length) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Gives the file another name, replacing a file of that name.
    virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace rotapix::platform
