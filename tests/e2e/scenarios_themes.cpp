// The theme's colours as the screen shows them: read back from the pixels
// of the real windows.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "control_actions.h"
#include "core/themes.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "screenshot.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";
constexpr UINT kTrayCallback = WM_APP + 0x100;
constexpr int kDesignHeight = 666;  // the main window's client area at 96 DPI
constexpr int kTabWidth = 88;
constexpr int kTabHeight = 66;

// A part of a window's pixels, in the window's own coordinates.
struct Area {
    int left, top, right, bottom;
};

// The colour most pixels of the area have: the background.
uint32_t Background(const ScreenPixels& shot, const Area& area) {
    std::map<uint32_t, int> counts;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) ++counts[shot.At(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The strongest contrast of any pixel of the area with its background: the
// caption's, where there is one.
double CaptionContrast(const ScreenPixels& shot, const Area& area) {
    const uint32_t background = Background(shot, area);
    double best = 1.0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            best = std::max(best, core::ContrastRatio(shot.At(x, y), background));
    return best;
}

// The caption at the right end of a label: its columns, found from the
// right up to a gap wider than a letter's, as the first and the last. A
// letter's pixel stands out 3:1 at least, also where it is smoothed.
std::pair<int, int> RightCaptionColumns(const ScreenPixels& shot, uint32_t background, int gap) {
    const auto holdsText = [&](int x) {
        for (int y = 0; y < shot.height; ++y)
            if (core::ContrastRatio(shot.At(x, y), background) >= 3.0) return true;
        return false;
    };
    int first = -1, last = -1;
    for (int x = shot.width - 1, blank = 0; x >= 0 && blank <= gap; --x) {
        if (!holdsText(x)) {
            if (last >= 0) ++blank;
            continue;
        }
        if (last < 0) last = x;
        first = x;
        blank = 0;
    }
    return {first, last};
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

std::string Hex(uint32_t colour) {
    char text[24];
    snprintf(text, sizeof text, "RGB(%u,%u,%u)", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// A pixel near the right end of a bar, inside its frame, where neither the
// growing part nor the value text reaches while the bar stands at 0.
uint32_t BarBackground(HWND bar, int y) {
    const ScreenPixels shot = CapturePixels(bar);
    return shot.width > 4 ? shot.At(shot.width - 3, y < 0 ? shot.height + y : y) : 0;
}

RECT ScreenRectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

// Under the Obsidian preset: every tab caption stands out from its tab, the
// progress bars take the theme's fill, the companion's transparency switch
// shows its caption beside the countdown; a theme switch recolours both
// windows at once.
E2E_SCENARIO(theme_colours_on_screen) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nTema=6\r\nKisablak sebesseg=20\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(480, 640, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND companion = FindTopLevelWindow(rotapix.Id(), kCompanionWindowClass);
    HWND application = FindTopLevelWindow(rotapix.Id(), kApplicationClass);
    REQUIRE_MSG(companion && application, "no companion or application window");
    SetCursorPos(10, 10);
    WaitUntil([&] { return IsVisible(companion); }, 5000);
    REQUIRE_MSG(WaitUntil([&] { return !IsVisible(companion); }, 15000), "the companion shown at start stays");
    REQUIRE_MSG(SelectPage(main, "aop2"), "the images page does not show");
    const core::ThemeColours obsidian = core::ColoursOf(core::ThemePreset::Office2007Obsidian);

    // The tab area is dark grey: every caption, the active one on the page
    // colour and the others on the dark grey, reads at 4.5:1 or better.
    HWND pages = RequireControl(main, "opc1");
    const HWND globalpb1 = RequireControl(main, "globalpb1");
    CHECK_MSG(WaitUntil([&] { return BarBackground(globalpb1, 8) == obsidian.pageEnd; }, 3000),
              "globalpb1's fill is " + Hex(BarBackground(globalpb1, 8)) + ", not the theme's " + Hex(obsidian.pageEnd));
    run.Screenshot("main", main);
    const ScreenPixels tabs = CapturePixels(pages);
    const double scale = tabs.height / static_cast<double>(kDesignHeight);
    for (int tab = 0; tab < 4; ++tab) {
        // Inside the tab, clear of the active tab's marker and lines.
        const Area caption{static_cast<int>(8 * scale), static_cast<int>((tab * kTabHeight + 4) * scale),
                           static_cast<int>((kTabWidth - 4) * scale),
                           static_cast<int>(((tab + 1) * kTabHeight - 4) * scale)};
        const double contrast = CaptionContrast(tabs, caption);
        CHECK_MSG(contrast >= 4.5, "tab " + std::to_string(tab) + ": caption contrast " + std::to_string(contrast));
    }
    // Below the tabs, the tab area's gradient.
    const int y = tabs.height * 7 / 8;
    const uint32_t strip = core::MixColour(obsidian.tab, obsidian.tabEnd, y / static_cast<double>(tabs.height));
    CHECK_MSG(Near(tabs.At(4, y), strip, 3), "the tab area is " + Hex(tabs.At(4, y)) + ", not " + Hex(strip));

    // A tip in the theme's colours: the page colour fading into its end,
    // the text standing out.
    HWND add = RequireControl(main, "Hozzaad");
    const RECT addRect = ScreenRectOf(add);
    SetCursorPos((addRect.left + addRect.right) / 2, (addRect.top + addRect.bottom) / 2);
    // The tooltip hears of the cursor from the button's own mouse moves.
    PostMessageW(add, WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    HWND tip = nullptr;
    WaitUntil(
        [&] {
            for (HWND candidate : TopLevelWindows(rotapix.Id(), TOOLTIPS_CLASSW))
                if (IsVisible(candidate)) tip = candidate;
            return tip != nullptr;
        },
        5000);
    CHECK_MSG(tip, "no tip shows over Hozzaad");
    if (tip) {
        ScreenPixels shot;
        const bool themed = WaitUntil(
            [&] {
                shot = CapturePixels(tip);
                return shot.width > 4 && shot.height > 4 && Near(shot.At(2, 2), obsidian.page, 8) &&
                       Near(shot.At(2, shot.height - 3), obsidian.pageEnd, 8);
            },
            3000);
        CHECK_MSG(themed, "the tip is not in the theme's gradient");
        if (themed)
            CHECK_MSG(CaptionContrast(shot, {2, 2, shot.width - 2, shot.height - 2}) >= 4.5, "the tip's text is faint");
        run.Screenshot("tip");
    }
    SetCursorPos(10, 10);

    // The status bar has the tab area's gradient upside down.
    HWND pb1 = RequireControl(main, "pb1");
    CHECK_MSG(Near(BarBackground(pb1, 1), obsidian.tabEnd, 6), "pb1's top is " + Hex(BarBackground(pb1, 1)));
    CHECK_MSG(Near(BarBackground(pb1, -2), obsidian.tab, 6), "pb1's bottom is " + Hex(BarBackground(pb1, -2)));

    // The companion window, held by the cursor.
    PostMessageW(application, kTrayCallback, 1, WM_LBUTTONDOWN);
    PostMessageW(application, kTrayCallback, 1, WM_LBUTTONUP);
    REQUIRE_MSG(WaitUntil([&] { return IsVisible(companion); }, 3000), "a click on the tray shows no companion");
    const RECT shown = ScreenRectOf(companion);
    SetCursorPos((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    HWND timepb1 = RequireControl(companion, "timepb1");
    HWND label3 = RequireControl(companion, "Label3");
    CHECK_MSG(WaitUntil([&] { return BarBackground(timepb1, 3) == obsidian.pageEnd; }, 3000),
              "timepb1's fill is " + Hex(BarBackground(timepb1, 3)));

    // The switch's caption shows whole: left of its first letter lies the
    // label's own background, not the countdown's frame. (The window paints
    // in its own time.)
    ScreenPixels label;
    std::pair<int, int> columns;
    const bool painted = WaitUntil(
        [&] {
            label = CapturePixels(label3);
            columns = RightCaptionColumns(label, obsidian.pageEnd, static_cast<int>(6 * scale));
            return columns.first > 0 && columns.second > columns.first;
        },
        3000);
    CHECK_MSG(painted, "Label3 shows no caption");
    const auto [first, last] = columns;
    if (first > 0) {
        bool clear = true;
        for (int y = 0; y < label.height; ++y)
            clear = clear && core::ContrastRatio(label.At(first - 1, y), obsidian.pageEnd) < 1.5;
        CHECK_MSG(clear, "Label3's caption is cut at column " + std::to_string(first) + " (timepb1 ends at " +
                             std::to_string(ScreenRectOf(timepb1).right - ScreenRectOf(label3).left) + ")");
    }
    run.Screenshot("companion", companion);

    // A click on the switch brings the slider, on the theme's gradient from
    // the page colour to the window's.
    const LPARAM onCaption = MAKELPARAM(first + 2, label.height / 2);
    PostMessageW(label3, WM_LBUTTONDOWN, MK_LBUTTON, onCaption);
    PostMessageW(label3, WM_LBUTTONUP, 0, onCaption);
    HWND trb1 = RequireControl(companion, "trb1");
    CHECK_MSG(WaitUntil([&] { return IsVisible(trb1); }, 3000), "a click on Label3 shows no slider");
    ScreenPixels slider;
    const bool gradient = WaitUntil(
        [&] {
            slider = CapturePixels(trb1);
            return slider.height > 1 && Near(slider.At(1, 0), obsidian.page, 6) &&
                   Near(slider.At(1, slider.height - 1), obsidian.pageEnd, 6);
        },
        3000);
    CHECK_MSG(gradient, "the slider's background is not the theme's gradient");
    run.Screenshot("slider", companion);

    // Another theme recolours both windows while they show.
    REQUIRE_MSG(SelectPage(main, "aop1"), "the program settings page does not show");
    CHECK_EQ(SelectComboItem(RequireControl(main, "cbs1"), 1), Delivery::Handled);
    const core::ThemeColours blue = core::ColoursOf(core::ThemePreset::Office2003Blue);
    CHECK_MSG(WaitUntil([&] { return BarBackground(timepb1, 3) == blue.pageEnd; }, 3000),
              "after the switch timepb1's fill is " + Hex(BarBackground(timepb1, 3)));
    HWND cpubar1 = RequireControl(main, "cpubar1");
    CHECK_MSG(WaitUntil([&] { return BarBackground(cpubar1, 3) == blue.pageEnd; }, 3000),
              "after the switch cpubar1's fill is " + Hex(BarBackground(cpubar1, 3)));
}

}  // namespace rotapix::e2e
