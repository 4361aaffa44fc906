/*
 * Gathers the system services into one aggregate of references, so that a window takes a single
 * Platform and the program or a test chooses what stands behind each. The struct owns none of
 * them: each referenced service must outlive every Platform that refers to it, and the references
 * cannot be reseated once the struct is made.
 */
#pragma once

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/companion_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/folder_monitors.h"
#include "platform/folders.h"
#include "platform/http_client.h"
#include "platform/locale.h"
#include "platform/power.h"
#include "platform/process_priority.h"
#include "platform/processes.h"
#include "platform/program_info.h"
#include "platform/registry.h"
#include "platform/self_update.h"
#include "platform/shell_integration.h"
#include "platform/system_monitor.h"
#include "platform/taskbar_buttons.h"
#include "platform/transition_overlay.h"
#include "platform/tray_icon.h"
#include "platform/working_set.h"

namespace rotapix::platform {

// The services a window reaches the system through: the real ones in the
// program, in-memory fakes in the tests.
struct Platform {
    // As references, every member must be bound when the struct is made; aggregate initialization
    // takes them in this declared order.
    Application& application;
    FileSystem& files;
    Locale& locale;
    Clock& clock;
    Dialogs& dialogs;
    ProgramInfo& program;
    Registry& registry;
    Desktop& desktop;
    Display& display;
    TransitionOverlay& overlay;
    TrayIcon& tray;
    WorkingSet& workingSet;
    ShellIntegration& shell;
    Processes& processes;
    PowerNotifications& power;
    Folders& folders;
    HttpClients& http;
    SelfUpdate& selfUpdate;
    FolderMonitors& folderMonitors;
    CompanionWindow& companionWindow;
    TaskbarButtons& taskbar;
    ProcessPriority& priority;
    SystemMonitor& systemMonitor;
};

}  // namespace rotapix::platform
