#pragma once

#include "ui/choice_controls.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

class PngPicture;

// Push buttons with a caption.
class ButtonPeer : public NativePeer {
public:
    ButtonPeer(Button& control, NativeContext& context) : NativePeer(control, context), button_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;

protected:
    Button& button_;
};

// Picture-only buttons whose tip is their only text: owner-drawn with a
// soft glow and the button's picture resource, or else a glyph chosen from
// the component name.
class GlowButtonPeer : public ButtonPeer {
public:
    using ButtonPeer::ButtonPeer;
    void Create(HWND parent) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnTooltipNotify(NMHDR* header, LRESULT& result) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void PaintBackdrop(HDC dc, const RECT& r);
    bool DrawPicture(HDC dc, const RECT& face);
    // The hint's picture at twice its size on the left, the text beside it.
    void PaintPictureHint(HWND tooltip, HDC dc, const PngPicture& picture);
    SIZE PictureHintSize(HWND tooltip, const PngPicture& picture);
};

class CheckBoxPeer : public NativePeer {
public:
    CheckBoxPeer(CheckBox& control, NativeContext& context) : NativePeer(control, context), box_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    CheckBox& box_;
};

}  // namespace rotapix::ui::win32
