#include "core/folder_paths.h"

#include <gtest/gtest.h>

namespace rotapix::core {
namespace {

// The root whose presence tells a deleted folder from an unplugged drive
// or an offline share.
TEST(FolderPaths, TheRootOfAPathIsItsDriveOrItsShare) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Pics\\a.jpg", "C:\\"},
        {"d:\\a.jpg", "d:\\"},
        {"\\\\nas\\photos\\2012\\a.jpg", "\\\\nas\\photos\\"},
        {"\\\\?\\C:\\Pics\\a.jpg", "\\\\?\\C:\\"},
        {"\\\\?\\UNC\\nas\\photos\\a.jpg", "\\\\?\\UNC\\nas\\photos\\"},
        {"\\\\nas\\a.jpg", ""},       // a server alone is no share
        {"\\\\\\photos\\a.jpg", ""},  // nor is a share without a server
        {"C:a.jpg", ""},
        {"1:\\a.jpg", ""},
        {"a.jpg", ""},
        {"", ""},
    };
    for (const auto& [path, root] : cases) EXPECT_EQ(VolumeRootOf(path), root) << path;
}

}  // namespace
}  // namespace rotapix::core
