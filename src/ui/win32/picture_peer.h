#pragma once

#include "ui/picture.h"
#include "ui/win32/panel_window.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// Draws the picture centred and shrunk to fit, keeping its proportions.
class PicturePeer : public NativePeer {
public:
    PicturePeer(Picture& control, NativeContext& context)
        : NativePeer(control, context), picture_(control), window_(context, PanelWindow::Look::Plain) {}
    void Create(HWND parent) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void Paint(HDC dc, const RECT& client);
    Picture& picture_;
    PanelWindow window_;
};

}  // namespace rotapix::ui::win32
