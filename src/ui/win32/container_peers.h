#pragma once

#include <memory>
#include <vector>

#include "ui/choice_controls.h"
#include "ui/page_control.h"
#include "ui/win32/panel_window.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// Pages, groups, panels, and the placeholders of views not built yet.
class PanelPeer : public NativePeer {
public:
    PanelPeer(Control& control, NativeContext& context, PanelWindow::Look look)
        : NativePeer(control, context), window_(context, look) {}
    void Create(HWND parent) override;

protected:
    void Sync(Aspect aspect) override;
    PanelWindow window_;
};

// A page sits right of the tab column of its page control.
class PagePeer : public PanelPeer {
public:
    PagePeer(Control& control, NativeContext& context) : PanelPeer(control, context, PanelWindow::Look::Plain) {}

protected:
    void Sync(Aspect aspect) override;
};

// Tabs in a column on the left, word-wrapped captions.
class PageControlPeer : public PanelPeer {
public:
    PageControlPeer(PageControl& control, NativeContext& context);
    void Create(HWND parent) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void PaintTabs(HDC dc, const RECT& client);
    PageControl& pages_;
};

// A framed group of radio buttons, each named "<group>#<index>".
class RadioGroupPeer : public PanelPeer {
public:
    RadioGroupPeer(RadioGroup& control, NativeContext& context)
        : PanelPeer(control, context, PanelWindow::Look::Group), group_(control) {}
    void OnCommand(HWND child, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void RebuildItems();
    void LayoutItems();
    RadioGroup& group_;
    std::vector<HWND> items_;
    std::vector<WindowName> itemNames_;
};

}  // namespace rotapix::ui::win32
