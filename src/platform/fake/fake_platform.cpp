#include "platform/fake/fake_platform.h"

namespace rotapix::platform::fake {

std::optional<std::string> FakeFileSystem::ReadWholeFile(const std::string& path) {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool FakeFileSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    if (readOnly.count(path)) return false;
    files[path] = bytes;
    return true;
}

bool FakeFileSystem::FileExists(const std::string& path) { return files.count(path) != 0; }

bool FakeFileSystem::RemoveFile(const std::string& path) {
    if (readOnly.count(path)) return false;
    return files.erase(path) != 0;
}

MessageResult FakeDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                       MessageButtons buttons) {
    shown.push_back({text, caption, icon, buttons});
    return answer;
}

}  // namespace rotapix::platform::fake
