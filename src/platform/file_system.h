#pragma once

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
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace rotapix::platform
