/*
 * Implements the test fakes for files, dialogs, wallpaper, registry, the transition overlay,
 * folder trees and folder monitors; each keeps its state in public fields that a test sets and
 * reads. The file system refuses by path, by folder and by absent drive root, and its writers hold
 * bytes until Commit. The folder tree resolves link prefixes before it looks up a listing. Folder
 * monitors join the owner's live list when made and leave it when destroyed, so Appear reaches
 * only monitors still held.
 */
#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/app_error.h"
#include "core/folder_paths.h"

namespace rotapix::platform::fake {

bool FakeFileSystem::OnAbsentRoot(const std::string& path) const {
    return absentRoots.count(core::VolumeRootOf(path)) != 0;
}

FileRead FakeFileSystem::Read(const std::string& path) {
    // The absent-root check comes first, so a file on an unplugged drive reads as Unavailable even
    // though it is still in files.
    if (OnAbsentRoot(path)) return {ReadOutcome::Unavailable, {}};
    const auto it = files.find(path);
    if (it == files.end()) return {ReadOutcome::Missing, {}};
    // A locked path counts only when the file exists; an unreadable path that is not in files
    // reads as Missing.
    if (unreadable.count(path)) return {ReadOutcome::Unavailable, {}};
    return {ReadOutcome::Ok, it->second};
}

bool FakeFileSystem::Refuses(const std::string& path) const {
    // A path in readOnly or on an absent root is refused. Otherwise its folder, up to and
    // including the last backslash, is checked, so "C:\A\b.txt" is refused when "C:\A\" is
    // read-only; only that folder counts, not the folders above it.
    if (readOnly.count(path) || OnAbsentRoot(path)) return true;
    const size_t folderEnd = path.rfind('\\');
    return folderEnd != std::string::npos && readOnly.count(path.substr(0, folderEnd + 1));
}

class FakeFileSystem::Writer : public FileWriter {
public:
    Writer(FakeFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

    bool Write(const void* data, size_t size) override {
        // Checked as a subtraction so that nothing overflows when diskRoom is SIZE_MAX. With
        // diskRoom 10 and 6 bytes held, a 5-byte piece is refused because 5 > 4. A refused piece
        // spoils the writer, so every later Write and Commit fails.
        if (spoilt_ || size > files_.diskRoom - bytes_.size()) {
            spoilt_ = true;
            return false;
        }
        bytes_.append(static_cast<const char*>(data), size);
        return true;
    }
    bool Commit() override {
        // Refusal is checked again here, so a path made read-only after opening fails now. The
        // file shows in files only from this point and replaces any earlier content.
        if (spoilt_ || files_.Refuses(path_)) return false;
        files_.files[path_] = std::move(bytes_);
        files_.written.push_back(path_);
        spoilt_ = true;  // once only
        return true;
    }

private:
    FakeFileSystem& files_;
    std::string path_;
    std::string bytes_;
    bool spoilt_ = false;
};

std::unique_ptr<FileWriter> FakeFileSystem::OpenForWriting(const std::string& path) {
    // Gives nullptr at once for a read-only path or folder, or for an absent root.
    if (Refuses(path)) return nullptr;
    return std::make_unique<Writer>(*this, path);
}

FileRead FakeFileSystem::ReadFileChunk(const std::string& path, uint64_t offset, size_t length) {
    FileRead read = Read(path);
    if (read.outcome != ReadOutcome::Ok) return read;
    // An offset at or past the end gives an empty chunk that is still Ok. substr clips the length,
    // so a 10-byte file read at offset 8 for 5 bytes gives 2 bytes.
    read.bytes = offset >= read.bytes.size() ? std::string() : read.bytes.substr(static_cast<size_t>(offset), length);
    return read;
}

bool FakeFileSystem::RenameFile(const std::string& from, const std::string& to) {
    const auto it = files.find(from);
    // Fails when the source is missing or either end is refused; an existing target is
    // overwritten.
    if (it == files.end() || Refuses(from) || Refuses(to)) return false;
    files[to] = std::move(it->second);
    files.erase(from);
    return true;
}

bool FakeFileSystem::FileExists(const std::string& path) {
    return !OnAbsentRoot(path) && files.count(path) != 0;
}

void FakeFileSystem::RemoveFolder(const std::string& folder) {
    // The map is sorted, so every path starting with the folder follows its lower bound in one
    // run, and the loop stops at the first path without that prefix. Read-only folders and absent
    // roots are not checked here.
    for (auto it = files.lower_bound(folder); it != files.end() && it->first.compare(0, folder.size(), folder) == 0;)
        it = files.erase(it);
}

bool FakeFileSystem::RemoveFile(const std::string& path) {
    // Also false when the path is not in files.
    if (Refuses(path)) return false;
    return files.erase(path) != 0;
}

MessageResult FakeDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                       MessageButtons buttons) {
    shown.push_back({text, caption, icon, buttons});
    // The hook runs after the box is recorded, so it can see the box in shown; answer is read
    // afterwards, so the hook can change it.
    if (whileShown) whileShown();
    return answer;
}

std::vector<WallpaperMonitor> FakeDesktop::OneFullHdMonitor() {
    // A primary 1920 by 1080 monitor at the origin, with a device path and no known wallpaper.
    return {{{0, 0, 1920, 1080, true, "\\\\.\\DISPLAY1"}, "\\\\?\\DISPLAY#1", ""}};
}

std::vector<WallpaperMonitor> FakeDesktop::WallpaperMonitors() {
    std::vector<WallpaperMonitor> seen = monitors;
    // Only the returned copies lose their device paths and wallpapers; the stored monitors keep
    // them for when monitorWallpapers is set again.
    if (!monitorWallpapers)
        for (WallpaperMonitor& m : seen) {
            m.devicePath.clear();
            m.wallpaper.clear();
        }
    return seen;
}

bool FakeDesktop::SetMonitorWallpapers(const std::vector<MonitorWallpaperFile>& files, WallpaperPosition position) {
    // A refused call is not recorded.
    if (!monitorWallpapers || refuseMonitorWallpapers) return false;
    monitorWallpaperCalls.push_back({files, position});
    // Each file goes to every monitor with its device path; a file for an unknown path is recorded
    // but changes no monitor.
    for (const MonitorWallpaperFile& file : files)
        for (WallpaperMonitor& m : monitors)
            if (m.devicePath == file.devicePath) m.wallpaper = file.bitmapPath;
    return true;
}

std::string FakeRegistry::Id(Hive hive, const std::string& key, const std::string& name) {
    // Any hive other than CurrentUser is keyed as HKLM. CurrentUser, "Software\X" and "Y" give
    // "HKCU|Software\X|Y".
    return std::string(hive == Hive::CurrentUser ? "HKCU" : "HKLM") + "|" + key + "|" + name;
}

std::optional<std::string> FakeRegistry::ReadString(Hive hive, const std::string& key, const std::string& name) {
    const auto it = values.find(Id(hive, key, name));
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool FakeRegistry::WriteString(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
    // refusedNames matches the value name alone, whatever the hive or key.
    if (refuseWrites || refusedNames.count(name)) return false;
    values[Id(hive, key, name)] = value;
    return true;
}

bool FakeRegistry::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    if (refuseWrites || refusedNames.count(name)) return false;
    // Also false when the value was not there.
    return values.erase(Id(hive, key, name)) != 0;
}

void FakeTransitionOverlay::Begin(const OverlayPlacement& where, const std::string& oldBitmap, bool loadOld) {
    placement = where;
    // The old bitmap is recorded only when it is to be loaded; otherwise the step shows "-".
    steps.push_back("begin " + (loadOld ? oldBitmap : std::string("-")));
}

void FakeTransitionOverlay::Prepare(const core::transitions::EffectSettings& effect) {
    steps.push_back("prepare " + std::to_string(effect.durationMs));
    preparedKinds.push_back(static_cast<int>(effect.kind));
}

void FakeTransitionOverlay::ShowNew(const std::string& newBitmap) {
    // Throws before recording, so a failed load leaves no show step.
    if (failShowNew) throw std::runtime_error("Cannot load the bitmap \"" + newBitmap + "\".");
    steps.push_back("show " + newBitmap);
}

}  // namespace rotapix::platform::fake

namespace rotapix::platform::fake {
namespace {

// The folder above a path ending with "\" or naming a file, and its name.
std::pair<std::string, std::string> SplitParent(const std::string& path) {
    // One trailing backslash is dropped first, so "C:\A\B\" gives ("C:\A\", "B") and "C:\" gives
    // ("", "C:").
    const std::string trimmed = !path.empty() && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
    const size_t slash = trimmed.rfind('\\');
    if (slash == std::string::npos) return {"", trimmed};
    return {trimmed.substr(0, slash + 1), trimmed.substr(slash + 1)};
}

}  // namespace

std::string FakeFolders::Resolve(std::string folder) const {
    // Repeats until no link prefix matches, so a link that leads into another link is followed
    // through. With "C:\L\" linked to "D:\T\", "C:\L\sub\" becomes "D:\T\sub\".
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [link, target] : links_) {
            if (folder.compare(0, link.size(), link) == 0) {
                folder = target + folder.substr(link.size());
                changed = true;
            }
        }
    }
    return folder;
}

std::vector<FolderEntry> FakeFolders::List(const std::string& folder) {
    // Every request is logged under the name asked for, before links are resolved; an unknown
    // folder lists empty.
    listed.push_back(folder);
    const auto it = entries_.find(Resolve(folder));
    return it == entries_.end() ? std::vector<FolderEntry>{} : it->second;
}

std::optional<FolderIdentity> FakeFolders::Identity(const std::string& folder) {
    const std::string resolved = Resolve(folder);
    if (!entries_.count(resolved)) return std::nullopt;
    // size()+1 is worked out before the insert, so folders are numbered 1, 2, ... in the order
    // first asked. emplace keeps the first number when a folder is asked again, so a link and its
    // target share one number.
    const auto [it, added] = identities_.emplace(resolved, identities_.size() + 1);
    return FolderIdentity{1, it->second};
}

void FakeFolders::AddEntry(const std::string& folder, FolderEntry entry) {
    // Creates the folder's listing if it is absent. A name already listed keeps its place and
    // type.
    auto& entries = entries_[folder];
    for (FolderEntry& existing : entries) {
        if (existing.name != entry.name) continue;
        // The folders above a path are added plain; marks only ever add.
        existing.hidden |= entry.hidden;
        existing.system |= entry.system;
        return;
    }
    entries.push_back(std::move(entry));
}

void FakeFolders::AddFolder(const std::string& folder, bool hidden, bool system) {
    // Makes the folder known even when it has no entries, then lists it in its parent and recurses
    // upward. AddFolder("C:\A\") lists A in "C:\" and stops at "C:\", which has no parent.
    entries_[folder];
    const auto [parent, name] = SplitParent(folder);
    if (parent.empty()) return;
    AddFolder(parent);
    AddEntry(parent, {name, true, hidden, system});
}

void FakeFolders::AddFile(const std::string& path, bool hidden, bool system) {
    const auto [parent, name] = SplitParent(path);
    AddFolder(parent);
    AddEntry(parent, {name, false, hidden, system});
}

void FakeFolders::AddLink(const std::string& link, const std::string& target) {
    const auto [parent, name] = SplitParent(link);
    // The link shows in its parent as a plain folder; its own path gets no listing, so List
    // reaches the target only through Resolve.
    AddFolder(parent);
    AddEntry(parent, {name, true, false, false});
    links_[link] = target;
}

class FakeFolderMonitors::Monitor : public FolderMonitor {
public:
    Monitor(FakeFolderMonitors& owner, std::string folder, std::function<void(const std::string&)> onAppeared)
        : owner_(owner), folder(std::move(folder)), onAppeared(std::move(onAppeared)) {
        // Joins the owner's live list here and leaves it in the destructor, so the
        // FakeFolderMonitors must outlive every monitor it made.
        owner_.live_.push_back(this);
    }
    ~Monitor() override {
        owner_.live_.erase(std::find(owner_.live_.begin(), owner_.live_.end(), this));
        ++owner_.released;
    }

private:
    FakeFolderMonitors& owner_;

public:
    const std::string folder;
    const std::function<void(const std::string&)> onAppeared;
};

std::unique_ptr<FolderMonitor> FakeFolderMonitors::Watch(const std::string& folder,
                                                         std::function<void(const std::string& name)> onAppeared) {
    // A refused folder throws and is not counted in made.
    if (refused.count(folder)) throw core::AppError("Access is denied.");
    ++made;
    return std::make_unique<Monitor>(*this, folder, std::move(onAppeared));
}

void FakeFolderMonitors::Appear(const std::string& path) {
    // A copy: a report may release monitors.
    const std::vector<Monitor*> live = live_;
    // Each monitor is looked up in live_ again before it reports, so one released by an earlier
    // report is skipped, and monitors made during a report are not reached. Only a path longer
    // than the folder and starting with it is reported, as the remaining part: "C:\In\sub\a.jpg"
    // under "C:\In\" gives "sub\a.jpg".
    for (Monitor* monitor : live)
        if (std::find(live_.begin(), live_.end(), monitor) != live_.end() && path.size() > monitor->folder.size() &&
            path.compare(0, monitor->folder.size(), monitor->folder) == 0)
            monitor->onAppeared(path.substr(monitor->folder.size()));
}

std::vector<std::string> FakeFolderMonitors::Watched() const {
    std::vector<std::string> watched;
    // In the order made, since each monitor appends itself when constructed.
    for (const Monitor* monitor : live_) watched.push_back(monitor->folder);
    return watched;
}

}  // namespace rotapix::platform::fake
