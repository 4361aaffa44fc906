#pragma once

namespace rotapix::ui {

// Every kind of control a window of ours can hold. The window builds its
// headless controls (and, on Windows, their native peers) from this.
enum class ControlKind {
    Page,   // one page of a PageControl
    Group,  // framed group with a caption
    Panel,  // plain container without frame or caption
    Label,
    HeadingLabel,  // large bold caption
    HtmlLabel,     // centred, clickable caption
    CheckBox,
    RadioGroup,  // framed group of radio items (items given separately)
    Button,      // push button with caption
    GlowButton,  // picture-only button whose tip is its only text
    Edit,
    FileNameEdit,
    Memo,
    ListBox,
    ComboBox,  // drop-down list
    SpinEdit,
    TimePicker,
    HotKeyField,
    ProgressBar,
    TrackBar,
    Picture,
    ThumbnailView,
    Grid,
    FileList,
    FolderList,
    DriveList,
    ImageView,  // hidden image view used by the renderer
    PageControl,
    Window,
    Timer,      // no window of its own; a component for its sender name
    Component,  // a non-visual component, named as the sender of its events
};

}  // namespace rotapix::ui
