#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/timer.h"
#include "ui/win32/native_context.h"
#include "ui/win32/peer.h"
#include "win32/gdi.h"
#include "win32/window.h"

namespace rotapix::ui::win32 {

// The top-level window of a Form: creates a native peer for every control,
// runs the form's timers on its message loop and mirrors the form's caption
// and visibility. Messages the form's owner wants first go to `hook`.
class NativeForm : public rotapix::win32::Window, public ControlPeer {
public:
    struct Options {
        const wchar_t* className;
        DWORD style;
        DWORD exStyle = 0;
        HWND owner = nullptr;
        HICON icon = nullptr;
        // Makes thumbnails for the thumbnail views; runs on loader threads.
        decltype(NativeContext::makeThumbnail) makeThumbnail = {};
        // The window's own font, its height in pixels at 96 DPI as a font's
        // height is given (negative: of the characters); none: the system's
        // message font.
        const wchar_t* fontFace = nullptr;
        int fontHeight = 0;
    };

    NativeForm(Form& form, const Options& options);
    ~NativeForm() override;

    // Returns true when the message was handled, with its result.
    std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> hook;

    void Changed(Control& control, Aspect aspect) override;
    // Places the window's client area at the given screen point.
    void MoveClientTo(int x, int y);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreatePeers();
    std::unique_ptr<NativePeer> MakePeer(Control& control);
    void SyncTimer(Timer& timer);
    void SetPageColour(COLORREF colour);
    void SetTipFill(const Fill& fill);

    Form& form_;
    // The fonts and brush the peers borrow through the context.
    rotapix::win32::UniqueGdi<HFONT> font_, boldFont_, headingFont_;
    rotapix::win32::UniqueGdi<HBRUSH> pageBrush_;
    NativeContext context_;
    std::vector<std::unique_ptr<NativePeer>> peers_;
    std::vector<WindowName> names_;
    std::map<UINT_PTR, Timer*> timers_;
    HWND tooltip_ = nullptr;
};

}  // namespace rotapix::ui::win32
