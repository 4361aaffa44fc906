#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/control.h"
#include "ui/win32/native_context.h"
#include "win32/window.h"

namespace rotapix::ui::win32 {

// The window of a page, group, panel or placeholder: paints its background,
// an optional group frame with caption, and hands its children's
// notifications to their peers.
class PanelWindow : public rotapix::win32::Window {
public:
    enum class Look { Plain, Group, Sunken };

    PanelWindow(NativeContext& context, Look look) : context_(context), look_(look) {}
    HWND Create(HWND parent, const RECT& bounds);

    void SetCaption(const std::wstring& caption);
    // The panel's own background gradient; none: the page colour.
    void SetFill(const std::optional<Fill>& fill);

    // Clicks on the panel itself (pages' tab strip uses it).
    std::function<void(int x, int y)> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(HDC dc, const RECT& client)> onPaint;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc);

    NativeContext& context_;
    Look look_;
    std::wstring caption_;
    std::optional<Fill> fill_;
};

}  // namespace rotapix::ui::win32
