#pragma once

#include <vector>

#include "ui/control.h"

namespace rotapix::ui {

class Page : public Control {
public:
    Page(std::string name) : Control(std::move(name), ControlKind::Page) {}

    // The page has been left for another one.
    Handler onHide;
};

// Pages with their tabs in a column on the left.
class PageControl : public Control {
public:
    explicit PageControl(std::string name) : Control(std::move(name), ControlKind::PageControl) {}

    static constexpr int kTabWidth = 88;
    static constexpr int kTabHeight = 66;

    void AddPage(Page& page);
    const std::vector<Page*>& Pages() const { return pages_; }

    int ActiveIndex() const { return active_; }
    Page* ActivePage() const { return active_ >= 0 ? pages_[active_] : nullptr; }
    // Shows the page; the page left behind gets its hide event.
    void SetActiveIndex(int index);

    // 0 hides the tabs (while the start-up splash covers the pages).
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height);

    // The tab area's background; the pages take the control's own one.
    const std::optional<Fill>& TabBackground() const { return tabBackground_; }
    void SetTabBackground(const Fill& fill);

private:
    std::optional<Fill> tabBackground_;
    std::vector<Page*> pages_;
    int active_ = -1;
    int tabHeight_ = kTabHeight;
};

}  // namespace rotapix::ui
