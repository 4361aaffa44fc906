#pragma once

#include "ui/choice_controls.h"
#include "ui/text_controls.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// A text field. Its key presses reach the control; Enter too, which the
// dialog keys would otherwise take, when the control handles keys. A double
// click runs the field's double-click handler after the field has selected
// the word under the pointer.
class EditPeer : public NativePeer {
public:
    EditPeer(Edit& control, NativeContext& context) : NativePeer(control, context), edit_(control) {}
    ~EditPeer() override;
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;
    HBRUSH OnControlColour(HDC dc) override;

protected:
    void Sync(Aspect aspect) override;
    // Makes the field's window with these bounds.
    void CreateField(HWND parent, const RECT& bounds);

private:
    static LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self) noexcept;
    Edit& edit_;
    bool syncing_ = false;
};

// A text field with a browse button at its right that opens the file
// dialog for the control's extension.
class FileNameEditPeer : public EditPeer {
public:
    FileNameEditPeer(FileNameEdit& control, NativeContext& context) : EditPeer(control, context), file_(control) {}
    ~FileNameEditPeer() override;
    void Create(HWND parent) override;
    void OnCommand(HWND child, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    // The field and the button share the control's bounds.
    RECT FieldBounds() const;
    RECT ButtonBounds() const;
    void Browse();

    FileNameEdit& file_;
    HWND browse_ = nullptr;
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
    bool IsCombo() const {
        return control_.Kind() == ControlKind::ComboBox || control_.Kind() == ControlKind::DriveList;
    }
    void SyncSelection();
    ListControl& list_;
};

}  // namespace rotapix::ui::win32
