// Rotapix: the program entry and the Win32 side of its two windows.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/thumbnails.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_companion_window.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_folder_monitors.h"
#include "platform/win32/win32_folders.h"
#include "platform/win32/win32_http_client.h"
#include "platform/win32/win32_locale.h"
#include "platform/win32/win32_power.h"
#include "platform/win32/win32_process_priority.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_self_update.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_shell_integration.h"
#include "platform/win32/win32_system_monitor.h"
#include "platform/win32/win32_taskbar_buttons.h"
#include "platform/win32/win32_trace.h"
#include "platform/win32/win32_transition_overlay.h"
#include "platform/win32/win32_tray_icon.h"
#include "platform/win32/win32_working_set.h"
#include "shell/main_window.h"
#include "shell/program_entry.h"
#include "ui/glyphs.h"
#include "ui/win32/glyphs.h"
#include "ui/win32/native_form.h"
#include "ui/win32/peer.h"
#include "win32/wide.h"

namespace rotapix::app {
namespace {

using win32::Wide;

// Where the cursor is as the loop takes a message. The place a message
// carries can be that of the last input the system saw, which misses a
// cursor another program moved away.
core::geometry::ScreenPoint CursorNow() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

// How long a second start waits for the running copy to take its command.
constexpr UINT kHandOverMs = 5000;
// The main window's reminder to itself to run the commands it took.
constexpr UINT kRunRemoteCommandsMessage = WM_APP + 0x120;

void ShowErrorReport(const std::string& message) {
    ::MessageBoxW(::GetActiveWindow(), Wide(message).c_str(), L"Rotapix", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

class Win32EntryHost : public shell::EntryHost {
public:
    // The tray icon goes before the window that forwards its messages.
    ~Win32EntryHost() override {
        if (application_) application_->hook = nullptr;
    }

    void AllowForegroundToWindowOfClass(const char* className) override {
        HWND running = ::FindWindowW(Wide(className).c_str(), nullptr);
        DWORD process = 0;
        if (running && ::GetWindowThreadProcessId(running, &process)) ::AllowSetForegroundWindow(process);
    }

    bool PostToWindowOfClass(const char* className, unsigned message) override {
        HWND running = ::FindWindowW(Wide(className).c_str(), nullptr);
        if (!running) return false;
        ::PostMessageW(running, message, 0, 0);
        return true;
    }

    std::vector<std::string> Arguments() override { return program_.Arguments(); }

    bool SendCopyDataToWindowOfClass(const char* className, std::uint32_t tag, const std::string& bytes) override {
        HWND running = ::FindWindowW(Wide(className).c_str(), nullptr);
        if (!running) return false;
        COPYDATASTRUCT data{tag, static_cast<DWORD>(bytes.size()), const_cast<char*>(bytes.data())};
        DWORD_PTR taken = FALSE;
        return ::SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                                     kHandOverMs, &taken) &&
               taken == TRUE;
    }

    // A program of the windows subsystem gets no console of its own; one
    // started from a console window can attach to its parent's.
    bool HasConsole() override {
        if (::GetConsoleWindow()) return true;
        if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
        ::FreeConsole();
        return true;
    }

    core::Language ReadLanguageSetting() override {
        const base::Settings entrySettings(files_, locale_, program_.ExecutableFolder() + "Rotapix.ini");
        return core::StoredOrSystemLanguage(entrySettings.ReadInteger(base::keys::kLanguage, 0),
                                            locale_.SystemLanguage());
    }

    void ShowMessage(const std::string& text) override {
        dialogs_.ShowMessage(text, "Rotapix", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }

    // The application object comes after the single-instance check, so a
    // second start makes no window at all.
    void SetApplicationTitle(const std::string& title) override {
        application_ = std::make_unique<platform::win32::Win32Application>(icon_);
        application_->SetTitle(title);
        tray_ = std::make_unique<platform::win32::Win32TrayIcon>(application_->Handle(), 1);
        application_->hook = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return tray_->HandleMessage(message, wParam, lParam, result) ||
                   taskbar_.HandleMessage(application_->Handle(), message, wParam, lParam, result);
        };
        platform_.reset(
            new platform::Platform{*application_,   files_,           locale_,  clock_,    dialogs_,      program_,
                                   registry_,       desktop_,         display_, overlay_,  *tray_,        workingSet_,
                                   shell_,          processes_,       power_,   folders_,  http_,         selfUpdate_,
                                   folderMonitors_, companionWindow_, taskbar_, priority_, systemMonitor_});
    }

    // The pages are laid out for 8-point Tahoma; the system's message font
    // (Segoe UI 9 from Vista on) would not fit the captions in their places.
    void CreateMainWindow() override {
        main_ = std::make_unique<shell::TRotapix1>(*platform_);
        nativeMain_ = std::make_unique<ui::win32::NativeForm>(
            *main_,
            ui::win32::NativeForm::Options{L"TRotapix1", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                                           application_->Handle(), icon_,
                                           [this](const std::string& path) {
                                               // Loader threads: the file system object keeps no state.
                                               return library::MakeThumbnailOfFile(files_, path);
                                           },
                                           L"Tahoma", -11});
        application_->SetMainWindow(nativeMain_->Handle());
        shell_.SetHotkeyWindow(nativeMain_->Handle());
        power_.SetWindow(nativeMain_->Handle());
        nativeMain_->hook = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return MainWindowMessage(message, wParam, lParam, result);
        };
        // An error ends the creation step where it happened; the program
        // goes on with what was reached.
        win32::Guarded([this] { main_->FormCreate(); });
    }

    bool ReadSplashSetting() override {
        base::Settings entrySettings(files_, locale_, program_.ExecutableFolder() + "Rotapix.ini");
        return entrySettings.Read(base::keys::kSplash);
    }

    void ShowMainWindowOnLoopStart(bool show) override {
        if (show) main_->SetVisible(true);
    }

    // Layered, so that its opacity can fade; it shows only at its anchor. Its
    // designed font is the one its bottom line's texts fit beside the
    // countdown in.
    void CreateCompanionWindow() override {
        nativeCompanion_ = std::make_unique<ui::win32::NativeForm>(
            main_->hintForm, ui::win32::NativeForm::Options{L"THintForm1",
                                                            WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                                            WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED,
                                                            nullptr,
                                                            nullptr,
                                                            {},
                                                            L"MS Sans Serif",
                                                            -11});
        companionWindow_.SetWindow(nativeCompanion_->Handle());
        nativeCompanion_->hook = [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != WM_CLOSE) return false;
            main_->companion.FormClose();
            result = 0;
            return true;
        };
        const auto* preview = dynamic_cast<ui::win32::NativePeer*>(main_->Get<ui::Control>("KovImage1").Peer());
        taskbar_.SetWindows(application_->Handle(), nativeMain_->Handle(), preview ? preview->Handle() : nullptr);
    }

    void RunMessageLoop() override {
        MSG message;
        for (;;) {
            if (application_->RunIdle()) continue;
            if (::GetMessageW(&message, nullptr, 0, 0) <= 0) break;
            Dispatch(message);
        }
        nativeCompanion_.reset();
        nativeMain_.reset();
    }

private:
    // One message as the loop handles it; the HTTP clients' waits too.
    void Dispatch(MSG& message) {
        companionWindow_.WatchCursor();
        if (const auto taken = application_->onMessageTaken) win32::Guarded([&] { taken(CursorNow()); });
        if (application_->TakeQueuedCommand(message)) return;
        if (nativeMain_ && ::IsDialogMessageW(nativeMain_->Handle(), &message)) return;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }

    bool MainWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (taskbar_.HandleMessage(nativeMain_->Handle(), message, wParam, lParam, result)) return true;
        switch (message) {
            case shell::kRestoreRequestMessage:
                main_->RestoreRequest();
                result = 0;
                return true;
            case WM_SYSCOMMAND: {
                const unsigned command = main_->WMSyscommand(static_cast<unsigned>(wParam & 0xFFF0));
                result =
                    command ? ::DefWindowProcW(nativeMain_->Handle(), message, command | (wParam & 0xF), lParam) : 0;
                return true;
            }
            // Taken at once, run from the queue: the sender waits for no change.
            case WM_COPYDATA: {
                const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                const bool taken =
                    data && (data->lpData || !data->cbData) &&
                    main_->remoteCommands.WMCopyData(
                        data->dwData, std::string_view(static_cast<const char*>(data->lpData), data->cbData));
                if (taken) ::PostMessageW(nativeMain_->Handle(), kRunRemoteCommandsMessage, 0, 0);
                result = taken;
                return true;
            }
            case kRunRemoteCommandsMessage:
                main_->remoteCommands.RunWaiting();
                result = 0;
                return true;
            case WM_HOTKEY:
                main_->WMHotKey(static_cast<int>(wParam));
                result = 0;
                return true;
            case WM_POWERBROADCAST:
                // The default handling gets the message too.
                main_->WMPowerBroadcast(static_cast<unsigned>(wParam), platform::win32::MonitorPowerOf(wParam, lParam));
                return false;
            case WM_CLOSE:
                // The program ends through the message loop; windows go with it.
                application_->Terminate();
                result = 0;
                return true;
            default: return false;
        }
    }

    HICON icon_ = ::LoadIconW(::GetModuleHandleW(nullptr), L"MAINICON");
    platform::win32::Win32FileSystem files_;
    platform::win32::Win32Locale locale_;
    platform::win32::Win32Clock clock_;
    platform::win32::Win32Dialogs dialogs_;
    platform::win32::Win32ProgramInfo program_;
    platform::win32::Win32Registry registry_;
    platform::win32::Win32Desktop desktop_;
    platform::win32::Win32Display display_;
    platform::win32::Win32TransitionOverlay overlay_{files_};
    platform::win32::Win32WorkingSet workingSet_;
    platform::win32::Win32ShellIntegration shell_;
    platform::win32::Win32Processes processes_;
    platform::win32::Win32PowerNotifications power_;
    platform::win32::Win32Folders folders_;
    platform::win32::Win32HttpClients http_{"Rotapix", [this](MSG& message) { Dispatch(message); }};
    platform::win32::Win32SelfUpdate selfUpdate_;
    platform::win32::Win32FolderMonitors folderMonitors_;
    platform::win32::Win32CompanionWindow companionWindow_;
    platform::win32::Win32ProcessPriority priority_;
    // Its buttons show the pictures of the companion's buttons.
    platform::win32::Win32TaskbarButtons taskbar_{
        [](HDC dc, const RECT& box, const std::string& picture, COLORREF ink) {
            ui::win32::DrawGlyph(dc, box, ui::GlyphFor(picture), ink);
        }};
    platform::win32::Win32SystemMonitor systemMonitor_;
    std::unique_ptr<platform::win32::Win32Application> application_;
    std::unique_ptr<platform::win32::Win32TrayIcon> tray_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<shell::TRotapix1> main_;
    std::unique_ptr<ui::win32::NativeForm> nativeMain_;
    std::unique_ptr<ui::win32::NativeForm> nativeCompanion_;
};

}  // namespace
}  // namespace rotapix::app

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                       ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_HOTKEY_CLASS};
    ::InitCommonControlsEx(&controls);
    rotapix::win32::SetErrorReporter(rotapix::app::ShowErrorReport);
    const auto trace = rotapix::platform::win32::Win32TraceFile::FromEnvironment();
    rotapix::core::SetTraceSink(trace.get());
    rotapix::app::Win32EntryHost host;
    return rotapix::shell::ProgramEntry(host);
}
