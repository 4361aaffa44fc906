/*
 * Builds the top-level window of a Form and a native peer for each of its controls. The
 * constructor reads the screen DPI, makes the fonts and page brush that the peers borrow through
 * the shared context, creates the window so its client area matches the form's scaled bounds, then
 * the shared tooltip, and only then the peers, so each peer finds fonts and tooltip ready when it
 * first syncs. Timers get no window; they live in a map keyed by timer id and are driven by
 * WM_TIMER. Changes to the form itself come back through Changed, which mirrors caption,
 * visibility, enabled state, colours and position onto the window.
 */
#include "ui/win32/native_form.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "ui/win32/button_peers.h"
#include "ui/win32/container_peers.h"
#include "ui/win32/folder_list_peer.h"
#include "ui/win32/grid_peer.h"
#include "ui/win32/label_peers.h"
#include "ui/win32/picture_peer.h"
#include "ui/win32/text_peers.h"
#include "ui/win32/theme_paint.h"
#include "ui/win32/thumbnail_view_peer.h"
#include "ui/win32/value_peers.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::Wide;

namespace {

// The system's message font, or the window's own face and height (pixels
// at 96 DPI), at `points` when given, scaled to the screen.
HFONT MakeFont(int dpi, const NativeForm::Options& options, int points, int weight) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    // A custom face replaces the message font's face and takes the given height scaled from 96
    // DPI; a width of 0 lets the font mapper choose a width to match that height.
    if (options.fontFace) {
        ::lstrcpynW(font.lfFaceName, options.fontFace, LF_FACESIZE);
        font.lfHeight = ::MulDiv(options.fontHeight, dpi, 96);
        font.lfWidth = 0;
    }
    // Points become a negative height, meaning character height: 12 points at 96 DPI gives
    // -MulDiv(12, 96, 72) = -16 pixels, and at 144 DPI gives -24.
    if (points) font.lfHeight = -::MulDiv(points, dpi, 72);
    font.lfWeight = weight;
    return ::CreateFontIndirectW(&font);
}

int ScreenDpi() {
    const int dpi = ::GetDeviceCaps(rotapix::win32::WindowDc(nullptr).Get(), LOGPIXELSY);
    // A zero or failed reading falls back to 96, so Scale never multiplies by zero and shrinks
    // everything away.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

NativeForm::NativeForm(Form& form, const Options& options) : form_(form) {
    // The DPI is handed to the form first, ahead of the window sizing and the peer creation below.
    context_.dpi = ScreenDpi();
    form.SetDpi(context_.dpi);
    // These handles are owned here, while the context holds only raw copies; the destructor clears
    // the peers in its body, before these members are destroyed.
    font_.reset(MakeFont(context_.dpi, options, 0, FW_NORMAL));
    boldFont_.reset(MakeFont(context_.dpi, options, 0, FW_BOLD));
    headingFont_.reset(MakeFont(context_.dpi, options, 12, FW_BOLD));
    pageBrush_.reset(::CreateSolidBrush(context_.pageColour));
    context_.font = font_.get();
    context_.boldFont = boldFont_.get();
    context_.headingFont = headingFont_.get();
    context_.pageBrush = pageBrush_.get();
    context_.makeThumbnail = options.makeThumbnail;
    // The lambda captures this, so the context's setPageColour is valid only while this NativeForm
    // lives.
    context_.setPageColour = [this](COLORREF colour) { SetPageColour(colour); };

    RegisterClass(options.className, CS_DBLCLKS, options.icon);
    // The form's bounds give the client size at 96 DPI, and AdjustWindowRectEx then adds the
    // frame. For example, a 400x300 form at 144 DPI asks for a 600x450 client area plus borders
    // and caption.
    RECT frame{0, 0, context_.Scale(form.Bounds().width), context_.Scale(form.Bounds().height)};
    ::AdjustWindowRectEx(&frame, options.style, FALSE, options.exStyle);
    // WS_CLIPCHILDREN keeps the WM_ERASEBKGND fill below from painting over the children;
    // WS_EX_CONTROLPARENT marks the window for tab navigation into its child panels.
    Create(options.className, Wide(form.Caption()).c_str(), options.style | WS_CLIPCHILDREN,
           options.exStyle | WS_EX_CONTROLPARENT, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
           frame.bottom - frame.top, options.owner);
    // The top-level window carries the form's name as a property, the same way each peer's window
    // carries its control's name.
    names_.emplace_back(Handle(), form.Name());

    // One tooltip serves every peer. It must exist before CreatePeers, because each peer's SyncAll
    // runs UpdateTooltip, which does nothing while context_.tooltip is null. The maximum width
    // lets long hints wrap at 400 scaled pixels.
    tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                                 0, 0, Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, context_.Scale(400));
    context_.tooltip = tooltip_;

    CreatePeers();
    // The form is attached only once the peers exist; the Colour sync then applies the form's
    // background and hint fill to windows that can be repainted.
    form_.AttachPeer(this);
    Changed(form_, Aspect::Colour);
}

NativeForm::~NativeForm() {
    // The form and every timer are detached first, so no change notification arrives while the
    // windows are being torn down. Each peer then destroys its own window, before the form's name
    // property is released.
    form_.AttachPeer(nullptr);
    for (auto& [id, timer] : timers_) timer->AttachPeer(nullptr);
    peers_.clear();
    names_.clear();
}

std::unique_ptr<NativePeer> NativeForm::MakePeer(Control& control) {
    const ControlSpec* spec = form_.SpecOf(control);
    // A spec may be absent, and then the control is not right-aligned. Plain and heading labels
    // otherwise align left, and link labels centre.
    const bool right = spec && spec->rightAligned;
    switch (control.Kind()) {
        case ControlKind::PageControl:
            return std::make_unique<PageControlPeer>(static_cast<PageControl&>(control), context_);
        case ControlKind::Page: return std::make_unique<PagePeer>(control, context_);
        case ControlKind::Group: return std::make_unique<PanelPeer>(control, context_, PanelWindow::Look::Group);
        case ControlKind::Panel: return std::make_unique<PanelPeer>(control, context_, PanelWindow::Look::Plain);
        case ControlKind::RadioGroup:
            return std::make_unique<RadioGroupPeer>(static_cast<RadioGroup&>(control), context_);
        case ControlKind::Label:
        case ControlKind::HeadingLabel:
            return std::make_unique<LabelPeer>(control, context_,
                                               right ? LabelPeer::Align::Right : LabelPeer::Align::Left);
        case ControlKind::HtmlLabel:
            return std::make_unique<LinkLabelPeer>(static_cast<Button&>(control), context_,
                                                   right ? LabelPeer::Align::Right : LabelPeer::Align::Centre);
        case ControlKind::Button: return std::make_unique<ButtonPeer>(static_cast<Button&>(control), context_);
        case ControlKind::GlowButton: return std::make_unique<GlowButtonPeer>(static_cast<Button&>(control), context_);
        case ControlKind::CheckBox: return std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(control), context_);
        case ControlKind::Edit: return std::make_unique<EditPeer>(static_cast<Edit&>(control), context_);
        case ControlKind::FileNameEdit:
            return std::make_unique<FileNameEditPeer>(static_cast<FileNameEdit&>(control), context_);
        case ControlKind::Memo: return std::make_unique<MemoPeer>(static_cast<Memo&>(control), context_);
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
        case ControlKind::DriveList:
        case ControlKind::FileList: return std::make_unique<ListPeer>(static_cast<ListControl&>(control), context_);
        case ControlKind::FolderList:
            return std::make_unique<FolderListPeer>(static_cast<FolderList&>(control), context_);
        case ControlKind::Grid: return std::make_unique<GridPeer>(static_cast<Grid&>(control), context_);
        case ControlKind::SpinEdit: return std::make_unique<SpinEditPeer>(static_cast<SpinEdit&>(control), context_);
        case ControlKind::TimePicker:
            return std::make_unique<TimePickerPeer>(static_cast<TimePicker&>(control), context_);
        case ControlKind::HotKeyField:
            return std::make_unique<HotKeyPeer>(static_cast<HotKeyField&>(control), context_);
        case ControlKind::TrackBar: return std::make_unique<TrackBarPeer>(static_cast<TrackBar&>(control), context_);
        case ControlKind::ProgressBar:
            return std::make_unique<ProgressBarPeer>(static_cast<ProgressBar&>(control), context_);
        case ControlKind::ThumbnailView:
            return std::make_unique<ThumbnailViewPeer>(static_cast<ThumbnailView&>(control), context_);
        case ControlKind::Picture:
        case ControlKind::ImageView: return std::make_unique<PicturePeer>(static_cast<Picture&>(control), context_);
        case ControlKind::Timer:
        case ControlKind::Component:
        // Timers are taken by CreatePeers before MakePeer is reached; components and the window
        // itself have no native view, so a null result makes CreatePeers skip them.
        case ControlKind::Window: return nullptr;
        default:
            // Views that later work fills in: a sunken placeholder for now.
            return std::make_unique<PanelPeer>(control, context_, PanelWindow::Look::Sunken);
    }
}

void NativeForm::CreatePeers() {
    // A child goes into its parent's client window only if the parent's peer was made earlier in
    // this loop; otherwise it lands on the top-level window. The order of Controls() therefore
    // decides the nesting.
    std::map<const Control*, NativePeer*> byControl;
    for (Control* control : form_.Controls()) {
        if (auto* timer = dynamic_cast<Timer*>(control)) {
            // Ids start at 1 and follow the order in which timers are met; since entries are only
            // ever added, each id is unique and never 0.
            const UINT_PTR id = timers_.size() + 1;
            timers_[id] = timer;
            timer->AttachPeer(this);
            SyncTimer(*timer);
            continue;
        }
        auto peer = MakePeer(*control);
        if (!peer) continue;
        const auto parent = byControl.find(control->Parent());
        // Create, then attach, then SyncAll: the window exists before the control can report
        // changes, and SyncAll pushes every aspect once, so the new window matches the model.
        peer->Create(parent != byControl.end() ? parent->second->ClientHandle() : Handle());
        control->AttachPeer(peer.get());
        peer->SyncAll();
        byControl[control] = peer.get();
        peers_.push_back(std::move(peer));
    }
    // Siblings stack as designed, each above those made before it (the
    // status bar above the page control, the send button above the message
    // it sits on); labels, which take only their text's room, above them
    // all: a field placed on a label's blanks shows around its text, and
    // nothing covers the text.
    const auto raise = [](const NativePeer& peer) {
        ::SetWindowPos(peer.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    // Raising each peer in creation order leaves the last one made on top. The second pass repeats
    // this for labels only, so labels end above every sibling and keep their own order among
    // themselves.
    for (const auto& peer : peers_) raise(*peer);
    for (const auto& peer : peers_) {
        const ControlKind kind = peer->Subject().Kind();
        if (kind == ControlKind::Label || kind == ControlKind::HeadingLabel || kind == ControlKind::HtmlLabel)
            raise(*peer);
    }
}

void NativeForm::SyncTimer(Timer& timer) {
    // The timer is found by pointer, not by id. SetTimer with an id already in use replaces that
    // timer, so a new interval or a re-enable simply restarts it.
    for (const auto& [id, candidate] : timers_) {
        if (candidate != &timer) continue;
        if (timer.Enabled())
            ::SetTimer(Handle(), id, static_cast<UINT>(timer.Interval()), nullptr);
        else
            ::KillTimer(Handle(), id);
    }
}

void NativeForm::Changed(Control& control, Aspect aspect) {
    // Timers report here because they are attached to this form. Every other case acts on the
    // form's window whatever control is passed, except Colour, which acts only for the form
    // itself.
    if (auto* timer = dynamic_cast<Timer*>(&control)) return SyncTimer(*timer);
    switch (aspect) {
        case Aspect::Caption: ::SetWindowTextW(Handle(), Wide(form_.Caption()).c_str()); break;
        case Aspect::Visible: {
            // A tool window shows without taking the foreground.
            const bool tool = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW;
            ::ShowWindow(Handle(), !form_.Visible() ? SW_HIDE : tool ? SW_SHOWNA : SW_SHOWNORMAL);
            break;
        }
        case Aspect::Enabled: ::EnableWindow(Handle(), form_.Enabled()); break;
        case Aspect::Colour:
            if (&control != &form_) break;
            // With no background the page colour stays as it is; with no hint background the
            // tooltip keeps the system's look.
            if (form_.Background()) SetPageColour(form_.Background()->colour);
            if (form_.HintBackground()) SetTipFill(*form_.HintBackground());
            break;
        case Aspect::Bounds:
            // The form's place is the window's outer top-left corner on the screen.
            ::SetWindowPos(Handle(), nullptr, form_.Bounds().x, form_.Bounds().y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        default: break;
    }
}

// The peers take the brush from the context each time they paint.
void NativeForm::SetPageColour(COLORREF colour) {
    // An unchanged colour does nothing. If the brush cannot be made, the old colour and brush stay
    // in place.
    if (colour == context_.pageColour) return;
    rotapix::win32::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(colour));
    if (!brush) return;
    context_.pageColour = colour;
    // The caption colour is recomputed from the new page colour.
    context_.textColour = CaptionColourOn(colour);
    // The context is pointed at the new brush as pageBrush_ takes it over. RDW_ALLCHILDREN then
    // repaints every child, so each peer reads the new brush and colours.
    context_.pageBrush = brush.get();
    pageBrush_ = std::move(brush);
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The tips are the theme's: the system's look is switched off, so that
// their colours hold, and each peer paints its tip's gradient over them.
void NativeForm::SetTipFill(const Fill& fill) {
    // The theme is switched off only on the first fill; later calls change only the colours.
    if (!context_.tipFill) ::SetWindowTheme(tooltip_, L"", L"");
    context_.tipFill = fill;
    ::SendMessageW(tooltip_, TTM_SETTIPBKCOLOR, fill.colour, 0);
    ::SendMessageW(tooltip_, TTM_SETTIPTEXTCOLOR, CaptionColourOn(fill.colour), 0);
}

void NativeForm::MoveClientTo(int x, int y) {
    // Starting from an empty rectangle at the point, AdjustWindowRectEx pushes left and top
    // outward by the frame. A frame adding 8 px on the left and 31 px above, for instance, places
    // the window at (x-8, y-31), which puts the client area at (x, y).
    RECT frame{x, y, x, y};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    ::SetWindowPos(Handle(), nullptr, frame.left, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT NativeForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The owner's hook sees every message first, and child notifications go to their peers next;
    // only what neither takes reaches the switch.
    if (hook && hook(message, wParam, lParam, result)) return result;
    if (RouteToPeer(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_TIMER: {
            // Ids not found in the map still get 0.
            const auto it = timers_.find(wParam);
            if (it != timers_.end()) it->second->Fire();
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT client{};
            ::GetClientRect(Handle(), &client);
            ::FillRect(reinterpret_cast<HDC>(wParam), &client, context_.pageBrush);
            return TRUE;
        }
        default: return Default(message, wParam, lParam);
    }
}

}  // namespace rotapix::ui::win32
