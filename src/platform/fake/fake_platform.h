#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_net.h"
#include "platform/fake/fake_system_monitor.h"
#include "platform/platform.h"

namespace rotapix::platform::fake {

// Files in memory; a path in `readOnly` refuses every write, a folder there
// (ending in "\") every write inside it, and a file in `unreadable` is there
// but every read of it fails, as when another program holds it locked. A
// drive or share whose root ("E:\", "\\server\share\") is in `absentRoots`
// is unplugged or offline: its files cannot be read or written, though they
// are not gone. A file not in `files` on a drive that is there is missing,
// whether its folder was deleted or only the file. A file being written
// shows in `files` only once committed; a writer that would hold more than
// `diskRoom` bytes is refused the piece, as on a full disk.
class FakeFileSystem : public FileSystem {
public:
    FileRead Read(const std::string& path) override;
    std::unique_ptr<FileWriter> OpenForWriting(const std::string& path) override;
    FileRead ReadFileChunk(const std::string& path, uint64_t offset, size_t length) override;
    bool FileExists(const std::string& path) override;
    bool RenameFile(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;

    // Deletes the folder (ending with "\") with every file in and below it.
    void RemoveFolder(const std::string& folder);

    std::map<std::string, std::string> files;
    std::vector<std::string> written;  // each write that took the file's place, in order
    std::set<std::string> readOnly;
    std::set<std::string> unreadable;
    std::set<std::string> absentRoots;
    size_t diskRoom = SIZE_MAX;

private:
    class Writer;
    bool Refuses(const std::string& path) const;
    bool OnAbsentRoot(const std::string& path) const;
};

// Hungarian-style formats unless a test sets others; the ANSI code page is
// taken as UTF-8 so texts pass unchanged.
class FakeLocale : public Locale {
public:
    core::DateTimeFormats Formats() override { return formats; }
    unsigned short SystemLanguage() override { return systemLanguage; }
    std::string AnsiToUtf8(const std::string& ansi) override { return ansi; }
    std::string Utf8ToAnsi(const std::string& utf8) override { return utf8; }
    std::string ThousandSeparator() override { return thousandSeparator; }
    std::string DecimalSeparator() override { return decimalSeparator; }

    core::DateTimeFormats formats{"yyyy. MM. dd.", "H:mm:ss", "de.", "du.", {}};
    unsigned short systemLanguage = 1033;
    std::string thousandSeparator = " ";
    std::string decimalSeparator = ",";
};

class FakeClock : public Clock {
public:
    core::LocalDateTime Now() override { return now; }
    uint32_t TickCount() override { return tick; }
    void Pause(unsigned milliseconds) override { tick += milliseconds; }

    core::LocalDateTime now{2026, 12, 12, 13, 45, 30, 0};
    uint32_t tick = 0;
};

// Records every message box and answers with `answer`.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        std::string text, caption;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) override;

    std::vector<Shown> shown;
    MessageResult answer = MessageResult::Ok;
    std::function<void()> whileShown;  // runs while a box is up
};

class FakeProgramInfo : public ProgramInfo {
public:
    std::string ExecutablePath() override { return folder + "Rotapix.exe"; }
    std::string ExecutableFolder() override { return folder; }
    std::string FileVersion() override { return version; }
    std::vector<std::string> Arguments() override { return arguments; }

    std::string folder = "C:\\Rotapix\\";
    std::string version = "2026.12.12.1";
    std::vector<std::string> arguments;
};

class FakeApplication : public Application {
public:
    void SetTitle(const std::string& text) override { title = text; }
    void ShowTaskbarButton(bool show) override { taskbarButton = show; }
    void BringToForeground() override { ++foregroundRequests; }
    void Terminate() override { terminated = true; }
    void RemoveRestoreAndMinimize() override { restoreAndMinimizeRemoved = true; }
    void ProcessMessages() override {
        ++messageTurns;
        if (whileProcessing) whileProcessing();
    }

    std::string title;
    bool restoreAndMinimizeRemoved = false;
    bool taskbarButton = false;
    int foregroundRequests = 0;
    bool terminated = false;
    int messageTurns = 0;
    std::function<void()> whileProcessing;  // runs as if a waiting message were handled

    // One idle turn of the message loop; false when no idle handler is set.
    bool Idle() {
        if (!onIdle) return false;
        const auto handler = onIdle;  // the handler may remove itself
        handler();
        return true;
    }
};

// Values by "hive|key|name"; keys compare as written.
class FakeRegistry : public Registry {
public:
    std::optional<std::string> ReadString(Hive hive, const std::string& key, const std::string& name) override;
    bool WriteString(Hive hive, const std::string& key, const std::string& name, const std::string& value) override;
    bool DeleteValue(Hive hive, const std::string& key, const std::string& name) override;

    static std::string Id(Hive hive, const std::string& key, const std::string& name);
    std::map<std::string, std::string> values;
    bool refuseWrites = false;           // also deletes
    std::set<std::string> refusedNames;  // values whose writes and deletes alone are refused
};

// Without `monitorWallpapers` (the desktop wallpaper interface of Windows 8
// and later) the monitors have no device paths and per-monitor files are
// refused; with it each accepted file becomes its monitor's `wallpaper`.
class FakeDesktop : public Desktop {
public:
    std::string WindowsDirectory() override { return windowsDirectory; }
    void SetWallpaper(const std::string& bitmapPath) override { wallpaperCalls.push_back(bitmapPath); }
    std::vector<WallpaperMonitor> WallpaperMonitors() override;
    bool SetMonitorWallpapers(const std::vector<MonitorWallpaperFile>& files, WallpaperPosition position) override;
    void SetTiledWallpaper(const std::string& bitmapPath) override { tiledCalls.push_back(bitmapPath); }
    // Made out of line: an inline list of these trips GCC's uninitialised-use warning in every fixture.
    static std::vector<WallpaperMonitor> OneFullHdMonitor();

    std::string windowsDirectory = "C:\\WINDOWS\\";
    std::vector<std::string> wallpaperCalls;
    std::vector<std::string> tiledCalls;

    struct MonitorWallpapersCall {
        std::vector<MonitorWallpaperFile> files;
        WallpaperPosition position;
    };
    std::vector<WallpaperMonitor> monitors = OneFullHdMonitor();
    bool monitorWallpapers = true;
    bool refuseMonitorWallpapers = false;
    std::vector<MonitorWallpapersCall> monitorWallpaperCalls;
};

class FakeDisplay : public Display {
public:
    std::vector<core::geometry::MonitorInfo> Monitors() override { return monitors; }
    std::string MonitorDisplayName(int index) override {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : "";
    }
    core::geometry::PixelSize PrimaryScreenSize() override { return primary; }
    bool IsVistaOrLater() override { return vistaOrLater; }
    bool IsCompositionEnabled() override { return compositionEnabled; }
    std::optional<core::geometry::ColourisationParams> ReadColourisation() override { return colourisation; }
    void WriteColourisation(const core::geometry::ColourisationParams& params) override {
        if (colourisation) colourisation = params;
        ++colourWrites;
    }

    std::vector<core::geometry::MonitorInfo> monitors{{0, 0, 1920, 1080, true, "\\\\.\\DISPLAY1"}};
    std::vector<std::string> names{"Generic Monitor"};
    core::geometry::PixelSize primary{1920, 1080};
    bool vistaOrLater = true;
    bool compositionEnabled = false;
    std::optional<core::geometry::ColourisationParams> colourisation;
    int colourWrites = 0;
};

// Records the steps of each overlay run.
class FakeTransitionOverlay : public TransitionOverlay {
public:
    void Begin(const OverlayPlacement& placement, const std::string& oldBitmap, bool loadOld) override;
    void Prepare(const core::transitions::EffectSettings& effect) override;
    void ShowNew(const std::string& newBitmap) override;
    void Run() override { steps.push_back("run"); }
    void End() override { steps.push_back("end"); }

    std::vector<std::string> steps;
    std::vector<int> preparedKinds;  // the effect of each Prepare
    OverlayPlacement placement;
    bool failShowNew = false;  // the new bitmap cannot be loaded
};

class FakeTrayIcon : public TrayIcon {
public:
    void SetImage(int index) override { images.push_back(index); }
    std::vector<int> images;
};

class FakeShellIntegration : public ShellIntegration {
public:
    std::optional<TaskbarPosition> Taskbar() override { return taskbar; }
    uint16_t AddGlobalAtom(const std::string& name) override {
        atoms.push_back(name);
        return 0xC123;
    }
    void DeleteGlobalAtom(uint16_t atom) override { deletedAtoms.push_back(atom); }
    bool RegisterHotkey(int id, unsigned modifiers, unsigned virtualKey) override {
        registered = Hotkey{id, modifiers, virtualKey};
        return hotkeyFree;
    }
    void UnregisterHotkey(int id) override {
        if (registered && registered->id == id) registered.reset();
    }
    std::optional<std::string> ReadResource(const std::string& type, const std::string& name) override {
        const auto it = resources.find(type + "/" + name);
        if (it == resources.end()) return std::nullopt;
        return it->second;
    }

    struct Hotkey {
        int id;
        unsigned modifiers, virtualKey;
    };
    std::optional<TaskbarPosition> taskbar =
        TaskbarPosition{core::geometry::TaskbarEdge::Bottom, core::geometry::ScreenRect{0, 1040, 1920, 1080}};
    std::vector<std::string> atoms;
    std::vector<uint16_t> deletedAtoms;
    std::optional<Hotkey> registered;
    bool hotkeyFree = true;
    std::map<std::string, std::string> resources;

    void OpenDocument(const std::string& path) override { openedDocuments.push_back(path); }
    std::vector<std::string> openedDocuments;
};

class FakeWorkingSet : public WorkingSet {
public:
    bool FreeRam(size_t size) override {
        trims.push_back(size);
        return true;
    }
    uint64_t CurrentSize() override { return size; }
    std::vector<size_t> trims;
    uint64_t size = 12'345'678;
};

// The foreground window and the processes a test sets up. A process
// without a path cannot be opened.
class FakeProcesses : public Processes {
public:
    std::optional<ForegroundWindow> Foreground() override { return foreground; }
    std::string ProgramPath(uint32_t processId) override {
        const auto it = paths.find(processId);
        return it == paths.end() ? std::string() : it->second;
    }
    std::vector<std::string> RunningProgramNames() override { return running; }

    std::optional<ForegroundWindow> foreground;
    std::map<uint32_t, std::string> paths;
    std::vector<std::string> running;
};

class FakePowerNotifications : public PowerNotifications {
public:
    void WatchMonitorPower() override {
        ++registrations;
        watching = true;
    }
    void StopWatchingMonitorPower() override { watching = false; }

    bool watching = false;
    int registrations = 0;
};

// A folder tree in memory. Listings keep the order in which entries were
// added; a link is a folder entry whose path leads to another folder.
class FakeFolders : public Folders {
public:
    std::vector<std::string> Drives() override { return drives; }
    std::string CurrentFolder() override { return current; }
    std::vector<FolderEntry> List(const std::string& folder) override;
    std::optional<FolderIdentity> Identity(const std::string& folder) override;

    // The file or folder (ending with "") and the folders above it.
    void AddFile(const std::string& path, bool hidden = false, bool system = false);
    void AddFolder(const std::string& folder, bool hidden = false, bool system = false);
    void AddLink(const std::string& link, const std::string& target);

    std::vector<std::string> drives{"C:\\", "D:\\"};
    std::string current = "C:\\Rotapix\\";
    std::vector<std::string> listed;  // every folder asked for, in order

private:
    std::string Resolve(std::string folder) const;
    void AddEntry(const std::string& folder, FolderEntry entry);

    std::map<std::string, std::vector<FolderEntry>> entries_;
    std::map<std::string, std::string> links_;
    std::map<std::string, uint64_t> identities_;
};

// Folder monitors that report what a test says appeared. A folder exists
// when listed in `folders`; watching one in `refused` fails.
class FakeFolderMonitors : public FolderMonitors {
public:
    bool FolderExists(const std::string& folder) override { return folders.count(folder) > 0; }
    std::unique_ptr<FolderMonitor> Watch(const std::string& folder,
                                         std::function<void(const std::string& name)> onAppeared) override;

    // A file appeared at the path: every monitor over it reports it.
    void Appear(const std::string& path);
    // The folders of the monitors not released yet, in the order made.
    std::vector<std::string> Watched() const;

    std::set<std::string> folders;
    std::set<std::string> refused;
    int made = 0;
    int released = 0;

private:
    class Monitor;
    std::vector<Monitor*> live_;
};

// The companion window at `position` with an outer size of `size`. Every
// opacity set is kept in `opacities`; `steps` records the other requests in
// order ("repaint", "top", "focus", "foreground <id>").
class FakeCompanionWindow : public CompanionWindow {
public:
    static constexpr WindowId kSelf = 0xC0;

    core::geometry::ScreenRect Bounds() override {
        return {position.x, position.y, position.x + size.width, position.y + size.height};
    }
    void MoveTo(int left, int top) override { position = {left, top}; }
    int Opacity() override { return opacity; }
    void SetOpacity(int value) override {
        opacity = value;
        opacities.push_back(value);
    }
    void Repaint() override { steps.push_back("repaint"); }
    void PlaceOnTop() override {
        steps.push_back("top");
        if (whilePlacedOnTop) whilePlacedOnTop();
    }
    void Focus() override { steps.push_back("focus"); }
    WindowId Self() override { return kSelf; }
    WindowId Foreground() override { return foreground; }
    void SetForeground(WindowId window) override {
        foreground = window;
        steps.push_back("foreground " + std::to_string(window));
    }

    core::geometry::ScreenPoint position;
    core::geometry::PixelSize size{216, 202};
    int opacity = 255;
    std::vector<int> opacities;
    std::vector<std::string> steps;
    WindowId foreground = 0x10;
    std::function<void()> whilePlacedOnTop;  // as if the system activated it
};

// Keeps what the taskbar would show once activated.
class FakeTaskbarButtons : public TaskbarButtons {
public:
    void Activate() override { active = true; }
    void SetButtons(const std::vector<ThumbButton>& shown) override {
        buttons = shown;
        ++buttonUpdates;
    }
    void SetProgress(int value, int maximum) override { progress = {value, maximum}; }
    void InvalidatePreviews() override { ++invalidations; }

    bool active = false;
    std::vector<ThumbButton> buttons;
    int buttonUpdates = 0;
    std::optional<std::pair<int, int>> progress;  // value, maximum
    int invalidations = 0;
};

class FakeProcessPriority : public ProcessPriority {
public:
    void SetPriorityClass(PriorityClass priority) override { classes.push_back(priority); }
    std::vector<PriorityClass> classes;
};

// Every fake together, viewable as the Platform a window takes.
struct FakePlatform {
    FakeApplication application;
    FakeFileSystem files;
    FakeLocale locale;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeProgramInfo program;
    FakeRegistry registry;
    FakeDesktop desktop;
    FakeDisplay display;
    FakeTransitionOverlay overlay;
    FakeTrayIcon tray;
    FakeWorkingSet workingSet;
    FakeShellIntegration shell;
    FakeProcesses processes;
    FakePowerNotifications power;
    FakeFolders folders;
    FakeHttpClients http;
    FakeSelfUpdate selfUpdate;
    FakeFolderMonitors folderMonitors;
    FakeCompanionWindow companionWindow;
    FakeTaskbarButtons taskbar;
    FakeProcessPriority priority;
    FakeSystemMonitor systemMonitor;
    Platform platform{application,    files,           locale,  clock,    dialogs,      program,
                      registry,       desktop,         display, overlay,  tray,         workingSet,
                      shell,          processes,       power,   folders,  http,         selfUpdate,
                      folderMonitors, companionWindow, taskbar, priority, systemMonitor};
};

}  // namespace rotapix::platform::fake
