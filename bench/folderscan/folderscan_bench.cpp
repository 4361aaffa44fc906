// Prints what adding a large folder tree costs: a tree of 100 000 JPEG
// files (headers only, made here on disk) is added through the main
// window's add button, over the fakes but with the real file system
// listing the tree. Figures: the scan and the append (up to the save),
// the whole command (with the save of the list and the new play order),
// the longest run of files appended between two message turns, and
// whether the list then holds every file in the scan's order.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "shell/main_window.h"

namespace {

using namespace rotapix;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTop = 100, kSub = 10, kFiles = 100;  // 100 000 files in 1 000 folders
constexpr const char* kRoot = "C:\\bench\\";

// SOI, JFIF APP0 and EOI: a header and nothing else.
const std::string kHeader("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xD9", 22);

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The program's folders over a real directory: "C:\bench\" is `root`.
class DiskFolders : public platform::Folders {
public:
    explicit DiskFolders(fs::path root) : root_(std::move(root)) {}

    std::vector<std::string> Drives() override { return {"C:\\"}; }
    std::string CurrentFolder() override { return kRoot; }
    std::vector<platform::FolderEntry> List(const std::string& folder) override {
        std::vector<platform::FolderEntry> entries;
        std::error_code error;
        for (fs::directory_iterator it(ToDisk(folder), error), end; !error && it != end; it.increment(error))
            entries.push_back({it->path().filename().string(), it->is_directory(), false, false});
        return entries;
    }
    std::optional<platform::FolderIdentity> Identity(const std::string& folder) override {
        struct stat info {};
        if (::stat(ToDisk(folder).c_str(), &info) != 0) return std::nullopt;
        return platform::FolderIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    }

    fs::path ToDisk(const std::string& folder) const {
        std::string rest = folder.substr(std::string(kRoot).size());
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return root_ / rest;
    }

private:
    fs::path root_;
};

// Notes when the list is first written: the scan and the append are over.
class TimedFiles : public platform::fake::FakeFileSystem {
public:
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override {
        if (!listWritten && path.size() >= 9 && path.compare(path.size() - 9, 9, "lista.bin") == 0)
            listWritten = Clock::now();
        return FakeFileSystem::WriteWholeFile(path, bytes);
    }
    std::optional<Clock::time_point> listWritten;
};

void MakeTree(const fs::path& root) {
    fs::remove_all(root);
    for (int top = 0; top < kTop; ++top)
        for (int sub = 0; sub < kSub; ++sub) {
            const fs::path folder = root / ("album" + std::to_string(top)) / ("day" + std::to_string(sub));
            fs::create_directories(folder);
            for (int file = 0; file < kFiles; ++file)
                std::ofstream(folder / ("photo" + std::to_string(file) + ".jpg"), std::ios::binary) << kHeader;
        }
}

// Depth first in listing order, the files of a folder before its subfolders.
void Walk(DiskFolders& folders, const std::string& folder, std::vector<std::string>& out) {
    const auto entries = folders.List(folder);
    for (const auto& entry : entries)
        if (!entry.isFolder) out.push_back(folder + entry.name);
    for (const auto& entry : entries)
        if (entry.isFolder) Walk(folders, folder + entry.name + "\\", out);
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "rotapix-folderscan-bench";
    std::printf("making %d files in %d folders under %s ...\n", kTop * kSub * kFiles, kTop * kSub, root.c_str());
    MakeTree(root);

    platform::fake::FakePlatform fake;
    TimedFiles files;
    DiskFolders folders(root);
    platform::Platform services{fake.application, files,           fake.locale,         fake.clock,
                                fake.dialogs,     fake.program,    fake.registry,       fake.desktop,
                                fake.display,     fake.overlay,    fake.tray,           fake.workingSet,
                                fake.shell,       fake.processes,  fake.power,          folders,
                                fake.http,        fake.selfUpdate, fake.folderMonitors, fake.companionWindow,
                                fake.taskbar,     fake.priority,   fake.systemMonitor};
    shell::TRotapix1 window(services);
    auto& iemv1 = window.Get<ui::ThumbnailView>("iemv1");

    int turns = 0, appendTurns = 0, longestRun = 0, lastCount = 0;
    fake.application.whileProcessing = [&] {
        ++turns;
        const int count = iemv1.ListCount();
        if (count == 0) return;  // still scanning
        ++appendTurns;
        longestRun = std::max(longestRun, count - lastCount);
        lastCount = count;
    };

    window.folderBrowser.OpenFolder(kRoot);
    const auto start = Clock::now();
    window.Get<ui::Button>("Hozzaad").Click();
    const auto end = Clock::now();
    longestRun = std::max(longestRun, iemv1.ListCount() - lastCount);

    std::vector<std::string> expected;
    Walk(folders, kRoot, expected);
    bool inOrder = iemv1.ListCount() == static_cast<int>(expected.size());
    for (int i = 0; inOrder && i < iemv1.ListCount(); ++i) inOrder = iemv1.ListFileName(i) == expected[i];

    const double scanAndAppend = Ms(*files.listWritten - start);
    std::printf("files found and appended      %d\n", iemv1.ListCount());
    std::printf("scan and append               %.0f ms, %.0f files per second (wanted: 20 000 or more)\n",
                scanAndAppend, iemv1.ListCount() / (scanAndAppend / 1000.0));
    std::printf("whole add command             %.0f ms (with the list, table and play order saved)\n", Ms(end - start));
    std::printf("message turns                 %d (%d while appending)\n", turns, appendTurns);
    std::printf("most files between two turns  %d (wanted: 100 or fewer)\n", longestRun);
    std::printf("list in scan order            %s\n", inOrder ? "yes" : "NO");
    std::printf("folder table                  %s, %s images\n",
                window.Get<ui::Grid>("KonyvtarGrid1").CellText(1, 1).c_str(),
                window.Get<ui::Grid>("KonyvtarGrid1").CellText(2, 1).c_str());
    fs::remove_all(root);
    return inOrder ? 0 : 1;
}
