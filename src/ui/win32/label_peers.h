#pragma once

#include <string>
#include <vector>

#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// Plain, heading and clickable labels, drawn here in the theme's caption
// colour. A label takes only its text's room and lies above its siblings:
// a field placed on its blanks shows and takes clicks there, and nothing
// covers its text. A caption with a field in its blanks ("Update time:",
// blanks, "ms") puts what follows the blanks at the right edge, so it shows
// after the field whatever a blank's width in the font.
class LabelPeer : public NativePeer {
public:
    enum class Align { Left, Centre, Right };

    LabelPeer(Control& control, NativeContext& context, Align align) : NativePeer(control, context), align_(align) {}
    void Create(HWND parent) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void Sync(Aspect aspect) override;
    // The static control's own styles beyond owner drawing.
    virtual DWORD ExtraStyle() const { return 0; }

private:
    struct Piece {
        std::wstring text;
        RECT box;
    };
    std::vector<Piece> LayOut(HDC dc) const;
    HFONT Font() const;
    void FitToCaption();

    Align align_;
};

// A label that acts on a click: the companion's transparency switch, the
// main window's "this image the next".
class LinkLabelPeer : public LabelPeer {
public:
    LinkLabelPeer(Button& control, NativeContext& context, Align align)
        : LabelPeer(control, context, align), button_(control) {}
    void OnCommand(HWND, WORD code) override;

protected:
    DWORD ExtraStyle() const override { return SS_NOTIFY; }

private:
    Button& button_;
};

}  // namespace rotapix::ui::win32
