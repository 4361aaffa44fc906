#pragma once

#include "ui/picture.h"
#include "ui/win32/panel_window.h"
#include "ui/win32/peer.h"
#include "win32/gdi.h"

namespace rotapix::ui::win32 {

// Draws the picture centred and shrunk to fit, keeping its proportions, on
// the page's colour or, for a glass picture, on what lay beneath it when it
// appeared, darkened. A transition grows the new look out of the centre of
// the prepared one.
class PicturePeer : public NativePeer {
public:
    PicturePeer(Picture& control, NativeContext& context)
        : NativePeer(control, context), picture_(control), window_(context, PanelWindow::Look::Plain) {}
    void Create(HWND parent) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void Paint(HDC dc, const RECT& client);
    void PaintPicture(HDC dc, const RECT& client);
    void CaptureBackdrop();
    // The control's look drawn off screen, at its client size.
    rotapix::win32::UniqueGdi<HBITMAP> Snapshot();
    void RunTransition();

    Picture& picture_;
    PanelWindow window_;
    rotapix::win32::UniqueGdi<HBITMAP> backdrop_;
    rotapix::win32::UniqueGdi<HBITMAP> prepared_;
};

}  // namespace rotapix::ui::win32
