/*
 * Holds pages in adding order; none is active until SetActiveIndex picks one, and each change is
 * announced through Notify.
 */
#include "ui/page_control.h"

namespace rotapix::ui {

void PageControl::AddPage(Page& page) {
    // Only a pointer is kept, so the page must outlive the control.
    pages_.push_back(&page);
    page.SetVisible(false);
    Notify(Aspect::Items);
}

void PageControl::SetActiveIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_) return;
    Page* left = ActivePage();
    active_ = index;
    // The new page shows before the old one hides; onHide runs last, when the new page is already
    // active.
    pages_[index]->SetVisible(true);
    if (left) left->SetVisible(false);
    Notify(Aspect::Value);
    if (left && left->onHide) left->onHide(*left);
}

void PageControl::SetTabHeight(int height) {
    if (height == tabHeight_) return;
    tabHeight_ = height;
    Notify(Aspect::Style);
}

void PageControl::SetTabBackground(const Fill& fill) {
    if (tabBackground_ == fill) return;
    tabBackground_ = fill;
    Notify(Aspect::Colour);
}

}  // namespace rotapix::ui
