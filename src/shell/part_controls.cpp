/*
 * Builds each part's controls struct from a window by component name. Each name becomes a lookup
 * object that fetches the control of the field's type from the window when brace-initialisation
 * binds it to a reference field of the struct. A window passed in place of a name goes into its
 * field as the window itself. Names must follow the struct's field order, so reordering either
 * side mismatches them. The companion part's controls draw on two windows and also collect the
 * glow buttons of both.
 */
#include "shell/part_controls.h"

namespace rotapix::shell {
namespace {

// The window's control of this name, of the kind the reference it is bound
// to asks for (the field of a part's controls).
class Named {
public:
    // Keeps only a reference and a pointer, and the lookup waits for the conversion, so the object
    // has to be converted while the window and the name string still exist, as happens within the
    // one expression in Find.
    Named(const ui::Form& window, const char* name) : window_(window), name_(name) {}
    // Kind is deduced from the reference field the object initialises, so a field declared as a
    // reference to some control kind makes this ask the window for that kind under the stored
    // name.
    template <class Kind>
    operator Kind&() const {
        return window_.Get<Kind>(name_);
    }

private:
    const ui::Form& window_;
    const char* name_;
};

// A field of a part's controls: a control of the window by its name, or
// the window itself.
Named Field(const ui::Form& window, const char* name) {
    return {window, name};
}
// Used when a window stands in place of a name: the window is handed on unchanged, and whichever
// of these two overloads matches keeps its constness in the field.
ui::Control& Field(const ui::Form&, ui::Control& control) {
    return control;
}
const ui::Control& Field(const ui::Form&, const ui::Control& control) {
    return control;
}

// A part's controls, field by field in their order.
template <class Controls, class... Fields>
Controls Find(const ui::Form& window, Fields&... fields) {
    // Each argument is run through Field in turn, so the arguments must match the struct's fields
    // in number and order.
    return Controls{Field(window, fields)...};
}

// Appends rather than replaces, so calling it once per window collects the glow buttons of every
// window it is given, each window's in its own control order.
void AddPictureButtons(const ui::Form& window, std::vector<ui::Control*>& buttons) {
    for (ui::Control* control : window.Controls())
        if (control->Kind() == ui::ControlKind::GlowButton) buttons.push_back(control);
}

}  // namespace

base::EventLogControls EventLogControlsIn(const ui::Form& window) {
    return Find<base::EventLogControls>(window, "ocb17", "logmemo1");
}

library::ImageListControls ImageListControlsIn(const ui::Form& window) {
    return Find<library::ImageListControls>(window, "iemv1", "Label5", "pb1");
}

library::NextImagePreviewControls NextImagePreviewControlsIn(const ui::Form& window) {
    return Find<library::NextImagePreviewControls>(window, "KovImage1", "Label9");
}

// Ellenorzes also goes into the verification part's controls, so both parts hold a reference to
// the same control.
library::ScanLock::Starts ScanStartsIn(const ui::Form& window) {
    return Find<library::ScanLock::Starts>(window, "Hozzaad", "Ujraszamol1", "Ellenorzes");
}

library::FolderTableControls FolderTableControlsIn(const ui::Form& window) {
    return Find<library::FolderTableControls>(window, "KonyvtarGrid1");
}

library::FolderBrowserControls FolderBrowserControlsIn(const ui::Form& window) {
    return Find<library::FolderBrowserControls>(window, "dcb1", "dlb1", "flb1");
}

// The window itself is the only field, passed through as a non-const control, which is why this
// lookup needs a non-const window.
library::FolderScanControls FolderScanControlsIn(ui::Form& window) {
    return Find<library::FolderScanControls>(window, window);
}

library::ListViewControls ListViewControlsIn(ui::Form& window) {
    return Find<library::ListViewControls>(window, window, "Label12");
}

library::FullWindowPictureControls FullWindowPictureControlsIn(const ui::Form& window) {
    return Find<library::FullWindowPictureControls>(window, window, "Nagykep1");
}

// Several controls here are shared with other parts: KovImage1 and Label9 with the next-image
// preview, TEImage and Label1 with the renderer, and Label12 with the list view.
library::BrowserLayoutControls BrowserLayoutControlsIn(const ui::Form& window) {
    return Find<library::BrowserLayoutControls>(window, "ocb11", "HideFolder", "agb6", "agb7", "TEImage", "KovImage1",
                                                "Label1", "Label9", "Label3", "Label12");
}

library::FolderWatchControls FolderWatchControlsIn(const ui::Form& window) {
    return Find<library::FolderWatchControls>(window, "ocb16", "DirTimer1");
}

library::VerificationControls VerificationControlsIn(const ui::Form& window) {
    // By the main window map's note, opc1 is the page control the window creates itself rather
    // than one from the design list.
    return Find<library::VerificationControls>(window, "Ellenorzes", "Megszakit", "hibaskepmemo", "opc1");
}

wallpaper::CountdownControls CountdownControlsIn(const ui::Form& window) {
    return Find<wallpaper::CountdownControls>(window, "Timer1", "TimeP1", "timepb1", "ido2");
}

wallpaper::MonitorsControls MonitorsControlsIn(const ui::Form& window) {
    return Find<wallpaper::MonitorsControls>(window, "org4", "ocb20", "ocb21");
}

wallpaper::SelectionControls SelectionControlsIn(const ui::Form& window) {
    return Find<wallpaper::SelectionControls>(window, "Elozo1", "globalpb1");
}

// The const window itself comes first, as a const control, followed by ten named controls.
wallpaper::RendererControls RendererControlsIn(const ui::Form& window) {
    return Find<wallpaper::RendererControls>(window, window, "TEImage", "Label1", "org1", "org2", "org3", "Edit1b",
                                             "Edit2b", "Edit1e", "Edit2e", "Edit1i", "Edit2i");
}

wallpaper::ChangeStepControls ChangeStepControlsIn(const ui::Form& window) {
    return Find<wallpaper::ChangeStepControls>(window, "keplabel");
}

wallpaper::PauseRulesControls PauseRulesControlsIn(const ui::Form& window) {
    return Find<wallpaper::PauseRulesControls>(window, "ocb13", "ocb8", "ocb15", "sp3", "lb1", "lb2", "Edit3",
                                               "Fullscreen", "Programtimer");
}

TrayAndHotkeyControls TrayAndHotkeyControlsIn(const ui::Form& window) {
    return Find<TrayAndHotkeyControls>(window, "org5", "ocb14", "ocb19", "hotkeybutton1", "HotKey1", "TrayIcon1");
}

net::UpdateCheckControls UpdateCheckControlsIn(const ui::Form& window) {
    return Find<net::UpdateCheckControls>(window, "Url1", "Edit1", "Edit2", "Label11", "letoltes1", "pb2", "ocb7",
                                          "ocb18", "ToltTimer1", "opc1");
}

net::MessageToMakerControls MessageToMakerControlsIn(const ui::Form& window) {
    return Find<net::MessageToMakerControls>(window, "emailedit1", "mail1");
}

// Each lambda ties names to one window: inOwn's names are looked up only in the companion window
// and inMain's only in the main window, each when the brace list binds the returned lookup object.
companion::CompanionPartControls CompanionPartControlsIn(const ui::Form& mainWindow, ui::Form& companionWindow) {
    const auto inMain = [&mainWindow](const char* name) { return Field(mainWindow, name); };
    const auto inOwn = [&companionWindow](const char* name) { return Field(companionWindow, name); };
    // Both windows are fields themselves, and the last field, pictureButtons, starts empty and is
    // filled below.
    companion::CompanionPartControls controls{mainWindow,       inMain("Timer2"),
                                              inMain("Timer3"), inMain("FadeTimer"),
                                              inMain("spfade"), inMain("ocb10"),
                                              companionWindow,  inOwn("panel1"),
                                              inOwn("trb1"),    inOwn("KovImage1"),
                                              inOwn("Label3"),  inOwn("timepb1"),
                                              inOwn("Elozo1"),  {}};
    // The main window's glow buttons come first, then the companion window's.
    AddPictureButtons(mainWindow, controls.pictureButtons);
    AddPictureButtons(companionWindow, controls.pictureButtons);
    return controls;
}

GeneralOptionsControls GeneralOptionsControlsIn(const ui::Form& window) {
    return Find<GeneralOptionsControls>(window, "ocb1", "ocb2", "ocb3", "ocb4", "ocb6", "ocb12", "cbs1", "cbpr1",
                                        "cblogo1");
}

sysmon::ResourcePanelControls ResourcePanelControlsIn(const ui::Form& window) {
    return Find<sysmon::ResourcePanelControls>(window, "ocb9", "sp2", "CpuTimer", "cpubar1", "Memorypb", "MemoryLoad",
                                               "PageFilepb", "VirtualMemorypb", "Label13", "TotalMemoryLabel",
                                               "FreeMemoryLabel", "TotalPageFileLabel", "AvailPageFileLabel",
                                               "TotalVirtualLabel", "AvailVirtualLabel");
}

}  // namespace rotapix::shell
