/*
 * Declares the Windows implementation of the platform FileSystem interface, overriding seven of
 * its operations: reading a whole file or a chunk of one, opening two kinds of writer, and
 * testing, renaming or removing a path.
 */
#pragma once

#include "platform/file_system.h"

namespace rotapix::platform::win32 {

class Win32FileSystem : public FileSystem {
public:
    FileRead Read(const std::string& path) override;
    std::unique_ptr<FileWriter> OpenForWriting(const std::string& path) override;
    std::unique_ptr<FileWriter> OpenForWritingUnflushed(const std::string& path) override;
    // The offset is 64-bit, so a chunk may start past 4 GB, while the length of one chunk is a
    // size_t.
    FileRead ReadFileChunk(const std::string& path, uint64_t offset, size_t length) override;
    bool FileExists(const std::string& path) override;
    bool RenameFile(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;
};

}  // namespace rotapix::platform::win32
