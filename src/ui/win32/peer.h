#pragma once

#include <windows.h>

#include <string>

#include "ui/control.h"
#include "ui/win32/native_context.h"

namespace rotapix::ui::win32 {

// Names a child window with its component name, as a global atom in the
// window property "RotapixName", so a test driver in another process can
// find `ValtKovetkezo1` by name. The atom goes away with the owner.
class WindowName {
public:
    WindowName() = default;
    WindowName(HWND hwnd, const std::string& name);
    ~WindowName();
    WindowName(WindowName&& other) noexcept;
    WindowName& operator=(WindowName&& other) noexcept;

private:
    void Release();
    HWND hwnd_ = nullptr;
    ATOM atom_ = 0;
};

// The HWND side of one control: creates the window, mirrors every change
// the control reports, and turns the window's notifications into the
// control's user actions.
class NativePeer : public ControlPeer {
public:
    NativePeer(Control& control, NativeContext& context) : control_(control), context_(context) {}
    ~NativePeer() override;

    HWND Handle() const { return hwnd_; }
    const Control& Subject() const { return control_; }
    // The window children of this control are created in.
    virtual HWND ClientHandle() const { return hwnd_; }

    virtual void Create(HWND parent) = 0;
    // Brings the window in line with every aspect of the control.
    virtual void SyncAll();
    void Changed(Control& control, Aspect aspect) override;

    virtual void OnCommand(HWND, WORD) {}
    virtual bool OnNotify(NMHDR*, LRESULT&) { return false; }
    virtual void OnScroll() {}
    virtual bool OnDrawItem(const DRAWITEMSTRUCT&) { return false; }
    // Notifications of the pop-up hint (tooltip) of this control.
    virtual bool OnTooltipNotify(NMHDR* header, LRESULT& result);
    // Background of text drawn on our pages.
    virtual HBRUSH OnControlColour(HDC dc);

    static NativePeer* FromHandle(HWND hwnd);

protected:
    virtual void Sync(Aspect aspect);
    // Takes ownership of a created window and names it.
    void Adopt(HWND hwnd);
    // Gives another window (a radio item) a name and routes it to this peer.
    void Route(HWND hwnd);
    RECT ScaledBounds() const;
    void SetText(const std::string& text);

    Control& control_;
    NativeContext& context_;
    HWND hwnd_ = nullptr;

private:
    void UpdateTooltip();
    WindowName name_;
    bool hasTool_ = false;
};

// A child window of the class, hidden until the peer syncs it.
HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& bounds);

// Forwards the notifications a container receives from its children to the
// children's peers. Returns true when a peer took the message.
bool RouteToPeer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace rotapix::ui::win32
