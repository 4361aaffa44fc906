/*
 * Win32 peers for panel-like controls, built on a PanelWindow that draws captions and fills.
 * PanelPeer applies caption and colour changes to that window and passes other aspects to
 * NativePeer. PagePeer keeps a page to the right of its page control's tab column; PageControlPeer
 * paints the tab column through the window's onPaint, turns clicks in it into an active index, and
 * makes each page redo its bounds when tabs change. RadioGroupPeer owns one native radio button
 * per item, creating, laying out and checking them from the group model and mapping clicks back to
 * an item index.
 */
#include "ui/win32/container_peers.h"

#include "ui/win32/theme_paint.h"
#include "win32/gdi.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::SelectedObject;
using rotapix::win32::UniqueGdi;
using rotapix::win32::Wide;

void PanelPeer::Create(HWND parent) {
    Adopt(window_.Create(parent, ScaledBounds()));
}

void PanelPeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Caption)
        window_.SetCaption(Wide(control_.Caption()));
    else if (aspect == Aspect::Colour)
        window_.SetFill(control_.Background());
    else
        NativePeer::Sync(aspect);
}

void PagePeer::Sync(Aspect aspect) {
    // Only bounds are handled here, and only for a page whose parent is a PageControl; anything
    // else goes to the panel handling.
    if (aspect != Aspect::Bounds) return PanelPeer::Sync(aspect);
    auto* pages = dynamic_cast<PageControl*>(control_.Parent());
    if (!pages) return PanelPeer::Sync(aspect);
    // The page fills the parent's client area except the tab column, which takes no space when
    // TabHeight is zero or below; the page's own bounds are not used.
    const int tabs = pages->TabHeight() > 0 ? context_.Scale(PageControl::kTabWidth) : 0;
    RECT client{};
    ::GetClientRect(::GetParent(hwnd_), &client);
    ::MoveWindow(hwnd_, tabs, 0, client.right - tabs, client.bottom, TRUE);
}

PageControlPeer::PageControlPeer(PageControl& control, NativeContext& context)
    : PanelPeer(control, context, PanelWindow::Look::Plain), pages_(control) {}

void PageControlPeer::Create(HWND parent) {
    PanelPeer::Create(parent);
    window_.onPaint = [this](HDC dc, const RECT& client) { PaintTabs(dc, client); };
    // A click in the tab column selects the tab under it: with a scaled tab height of 40, y = 95
    // gives index 95 / 40 = 2. Clicks at or right of the column width, or with tabs hidden, do
    // nothing.
    window_.onClick = [this](int x, int y) {
        if (pages_.TabHeight() <= 0 || x >= context_.Scale(PageControl::kTabWidth)) return;
        pages_.SetActiveIndex(y / context_.Scale(pages_.TabHeight()));
    };
}

// The pages' colour is the whole window's; the tab area is painted here.
void PageControlPeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Colour) {
        // The page colour is passed to the whole window through setPageColour when the context has
        // it, and the base Colour handling is skipped.
        if (pages_.Background() && context_.setPageColour) context_.setPageColour(pages_.Background()->colour);
        ::InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    PanelPeer::Sync(aspect);
    // A new active page, tab style or page list can change the tab column, so each page with a
    // peer gets a Bounds change and the tabs are repainted.
    if (aspect == Aspect::Value || aspect == Aspect::Style || aspect == Aspect::Items) {
        for (Page* page : pages_.Pages())
            if (page->Peer()) page->Peer()->Changed(*page, Aspect::Bounds);
        ::InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

void PageControlPeer::PaintTabs(HDC dc, const RECT& client) {
    if (pages_.TabHeight() <= 0) return;
    const int width = context_.Scale(PageControl::kTabWidth);
    const int height = context_.Scale(pages_.TabHeight());
    const RECT strip{0, 0, width, client.bottom};
    // Without a tab background on the control, a fixed default gradient fills the strip.
    const Fill area = pages_.TabBackground().value_or(Fill{RGB(221, 236, 254), RGB(129, 169, 226)});
    PaintGradient(dc, strip, area);
    ::SetBkMode(dc, TRANSPARENT);
    const auto& pages = pages_.Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // Tabs stack from the top in page order, one scaled tab height each; tab i spans i *
        // height to (i + 1) * height, the same mapping the click handler divides by.
        RECT tab{0, static_cast<LONG>(i) * height, width, static_cast<LONG>(i + 1) * height};
        const bool active = static_cast<int>(i) == pages_.ActiveIndex();
        // The active tab takes the page brush so it joins the page, with accent lines along its
        // top and bottom edges and a marker bar down its left side.
        if (active) {
            ::FillRect(dc, &tab, context_.pageBrush);
            {
                const UniqueGdi<HPEN> pen(::CreatePen(PS_SOLID, 1, context_.accentColour));
                const SelectedObject penIn(dc, pen.get());
                ::MoveToEx(dc, tab.left, tab.top, nullptr);
                ::LineTo(dc, tab.right, tab.top);
                ::MoveToEx(dc, tab.left, tab.bottom - 1, nullptr);
                ::LineTo(dc, tab.right, tab.bottom - 1);
            }
            RECT marker{tab.left, tab.top, tab.left + context_.Scale(4), tab.bottom};
            const UniqueGdi<HBRUSH> accent(::CreateSolidBrush(RGB(255, 190, 70)));
            ::FillRect(dc, &marker, accent.get());
        }
        const SelectedObject font(dc, active ? context_.boldFont : context_.font);
        // The active tab is in the page colour, the others on the tab area.
        ::SetTextColor(dc, active ? context_.textColour : CaptionColourOn(area.colour));
        const std::wstring caption = Wide(pages[i]->Caption());
        RECT text = tab;
        ::InflateRect(&text, -context_.Scale(6), -context_.Scale(4));
        // Measuring a copy with DT_CALCRECT gives the wrapped caption's height; half the spare
        // height moves the text down, so a 32-pixel box with 16-pixel text gets an offset of 8,
        // while text taller than the box keeps offset 0 and starts at the top.
        RECT measure = text;
        ::DrawTextW(dc, caption.c_str(), -1, &measure, DT_CENTER | DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        const int offset = ((text.bottom - text.top) - (measure.bottom - measure.top)) / 2;
        text.top += offset > 0 ? offset : 0;
        ::DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
}

void RadioGroupPeer::Sync(Aspect aspect) {
    switch (aspect) {
        // Items rebuilds the buttons, Value only moves the check mark, and Bounds and Enabled are
        // also applied to each item button after the panel handling.
        case Aspect::Items: RebuildItems(); break;
        case Aspect::Value:
            for (size_t i = 0; i < items_.size(); ++i)
                ::SendMessageW(items_[i], BM_SETCHECK,
                               static_cast<int>(i) == group_.ItemIndex() ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case Aspect::Bounds:
            PanelPeer::Sync(aspect);
            LayoutItems();
            break;
        case Aspect::Enabled:
            PanelPeer::Sync(aspect);
            for (HWND item : items_) ::EnableWindow(item, group_.Enabled());
            break;
        default: PanelPeer::Sync(aspect);
    }
}

void RadioGroupPeer::RebuildItems() {
    const auto& texts = group_.Items();
    // With an unchanged count only the texts are replaced, keeping the existing windows and their
    // layout.
    if (texts.size() == items_.size()) {
        for (size_t i = 0; i < texts.size(); ++i) ::SetWindowTextW(items_[i], Wide(texts[i]).c_str());
        return;
    }
    // Otherwise every button is destroyed and recreated, and the name entries are cleared with the
    // windows they belong to.
    itemNames_.clear();
    for (HWND item : items_) ::DestroyWindow(item);
    items_.clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        // Buttons start with zero size until LayoutItems places them; BS_RADIOBUTTON is not
        // automatic, so checks come only from the Value sync.
        HWND item = ::CreateWindowExW(0, L"BUTTON", Wide(texts[i]).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_RADIOBUTTON, 0, 0, 0, 0,
                                      hwnd_, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        Route(item);
        // Each button is named after the group and its index, so the third item of a group named
        // Colour is Colour#2.
        itemNames_.emplace_back(item, group_.Name() + "#" + std::to_string(i));
        items_.push_back(item);
    }
    LayoutItems();
    // New buttons start unchecked, so the group's current index is applied at once.
    Sync(Aspect::Value);
}

void RadioGroupPeer::LayoutItems() {
    if (items_.empty()) return;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const int columns = group_.Columns() > 0 ? group_.Columns() : 1;
    // Items fill column by column, with rows equal to the item count divided by columns, rounded
    // up: seven items in three columns give three rows, items 0 to 2 in the first column, 3 to 5
    // in the second and 6 alone in the third.
    const int rows = static_cast<int>((items_.size() + columns - 1) / columns);
    const int top = context_.Scale(18);
    const int left = context_.Scale(8);
    const int columnWidth = (client.right - 2 * left) / columns;
    // Rows share the height below the caption band, less a small bottom margin, and each button is
    // vertically centred in its row.
    const int rowHeight = rows > 0 ? (client.bottom - top - context_.Scale(4)) / rows : 0;
    const int itemHeight = context_.Scale(17);
    for (size_t i = 0; i < items_.size(); ++i) {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        ::MoveWindow(items_[i], left + column * columnWidth, top + row * rowHeight + (rowHeight - itemHeight) / 2,
                     columnWidth - context_.Scale(4), itemHeight, TRUE);
    }
}

void RadioGroupPeer::OnCommand(HWND child, WORD code) {
    if (code != BN_CLICKED) return;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == child) {
            group_.SetItemIndex(static_cast<int>(i));
            Sync(Aspect::Value);  // an unchanged index still shows as selected
        }
}

}  // namespace rotapix::ui::win32
