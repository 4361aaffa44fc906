#pragma once

#include "ui/choice_controls.h"
#include "ui/text_controls.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

class EditPeer : public NativePeer {
public:
    EditPeer(Edit& control, NativeContext& context) : NativePeer(control, context), edit_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;
    HBRUSH OnControlColour(HDC dc) override;

protected:
    void Sync(Aspect aspect) override;

private:
    Edit& edit_;
    bool syncing_ = false;
};

// A multi-line box; switching word wrap re-creates the window, since an
// edit control's wrapping is fixed at creation.
class MemoPeer : public NativePeer {
public:
    MemoPeer(Memo& control, NativeContext& context) : NativePeer(control, context), memo_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;
    HBRUSH OnControlColour(HDC dc) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void InsertLine();
    Memo& memo_;
    bool wrapping_ = false;
    bool syncing_ = false;
};

// Drop-down lists and list boxes.
class ListPeer : public NativePeer {
public:
    ListPeer(ListControl& control, NativeContext& context) : NativePeer(control, context), list_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    bool IsCombo() const { return control_.Kind() == ControlKind::ComboBox; }
    ListControl& list_;
};

}  // namespace rotapix::ui::win32
