#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rotapix::platform {

// Files by UTF-8 path. Writes replace the target only once the new content
// is completely on disk, so a crash never leaves a half-written file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::optional<std::string> ReadWholeFile(const std::string& path) = 0;
    // False when the system refuses (read-only file or folder, full disk).
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;
    // Up to `length` bytes from `offset`; empty at or past the end; nothing
    // when the file cannot be read.
    virtual std::optional<std::string> ReadFileChunk(const std::string& path, uint64_t offset, size_t length) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Gives the file another name, replacing a file of that name.
    virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace rotapix::platform
