// An image for every monitor, on a landscape 1920 x 1080 monitor with a
// portrait 1080 x 1920 one to its right (scripts/e2e-monitors.sh mixed).

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks.h"
#include "control_actions.h"
#include "core/imaging/decode.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "test_images.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kAnswerMs = 5000;

struct Colour {
    int red, green, blue;
};
constexpr Colour kRed{200, 30, 30}, kGreen{30, 180, 40}, kBlue{30, 40, 200}, kYellow{220, 210, 30};

std::string Plain(int width, int height, Colour c) {
    return test_images::EncodeJpeg(test_images::Filled(width, height, core::imaging::PixelFormat::Bgr24,
                                                       static_cast<uint8_t>(c.blue), static_cast<uint8_t>(c.green),
                                                       static_cast<uint8_t>(c.red)));
}

// Landscape photos first, so that an order taken as it comes would give the
// portrait monitor a landscape one.
std::vector<FixtureImage> MixedPhotos() {
    return {{"wide-red.jpg", Plain(2400, 1350, kRed)},
            {"wide-green.jpg", Plain(1600, 1200, kGreen)},
            {"tall-blue.jpg", Plain(1350, 2400, kBlue)},
            {"tall-yellow.jpg", Plain(1200, 1600, kYellow)}};
}

BOOL CALLBACK AddMonitorRect(HMONITOR, HDC, LPRECT rect, LPARAM rects) {
    reinterpret_cast<std::vector<RECT>*>(rects)->push_back(*rect);
    return TRUE;
}

std::vector<RECT> MonitorRects() {
    std::vector<RECT> rects;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitorRect, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

bool IsPortrait(const RECT& r) {
    return r.bottom - r.top > r.right - r.left;
}

std::wstring OurBitmap() {
    wchar_t folder[MAX_PATH] = {};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\OrvaniWall.bmp";
}

std::optional<core::imaging::Image> ReadBitmap() {
    const auto bytes = ReadFileBytes(OurBitmap());
    if (!bytes) return std::nullopt;
    try {
        return core::imaging::DecodeBmp(*bytes).image;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Near(const core::imaging::Image& image, int x, int y, Colour c) {
    const uint8_t* p = image.Row(y) + 3 * x;
    return std::abs(p[2] - c.red) < 40 && std::abs(p[1] - c.green) < 40 && std::abs(p[0] - c.blue) < 40;
}

// The colour at the centre and a little inside every corner of the rectangle
// (virtual-screen coordinates, the bitmap's origin at the primary's top-left,
// which is the virtual screen's here): the image covers the monitor.
std::string CoverageProblem(const core::imaging::Image& image, const RECT& r, Colour c, const char* what) {
    const int inset = 4;
    const POINT points[] = {{(r.left + r.right) / 2, (r.top + r.bottom) / 2},
                            {r.left + inset, r.top + inset},
                            {r.right - 1 - inset, r.top + inset},
                            {r.left + inset, r.bottom - 1 - inset},
                            {r.right - 1 - inset, r.bottom - 1 - inset}};
    for (const POINT& p : points) {
        if (p.x >= image.width || p.y >= image.height) return std::string(what) + ": point outside the bitmap";
        if (!Near(image, p.x, p.y, c))
            return std::string(what) + ": wrong colour at " + std::to_string(p.x) + ", " + std::to_string(p.y);
    }
    return {};
}

struct MixedLayout {
    RECT landscape{}, portrait{};
};

std::optional<MixedLayout> FindMixedLayout() {
    const std::vector<RECT> rects = MonitorRects();
    if (rects.size() != 2 || IsPortrait(rects[0]) == IsPortrait(rects[1])) return std::nullopt;
    MixedLayout layout;
    layout.landscape = IsPortrait(rects[0]) ? rects[1] : rects[0];
    layout.portrait = IsPortrait(rects[0]) ? rects[0] : rects[1];
    if (layout.landscape.left != 0 || layout.landscape.top != 0) return std::nullopt;
    return layout;
}

// Waits for a change to have written a bitmap whose landscape monitor shows
// `wide`; the caller checks the rest.
std::optional<core::imaging::Image> BitmapShowing(const RECT& landscape, Colour wide) {
    std::optional<core::imaging::Image> image;
    WaitUntil(
        [&] {
            image = ReadBitmap();
            return image && CoverageProblem(*image, landscape, wide, "").empty();
        },
        30000, 200);
    return image;
}

}  // namespace

E2E_SCENARIO(mixed_monitors_each_image) {
    const std::optional<MixedLayout> layout = FindMixedLayout();
    REQUIRE_MSG(layout, "needs a landscape primary monitor and a portrait one");
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    WriteImageList(app, MixedPhotos());
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    const std::wstring ini = app.Path("Rotapix.ini");
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    HWND option = RequireControl(main, "ocb21");
    CHECK_EQ(GetText(option), "A different image on each monitor");
    CHECK_EQ(Click(option), Delivery::Handled);
    CHECK_EQ(IniValue(ini, "Beallitasok", "Monitoronkent"), std::string("1"));

    const int virtualWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int virtualHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Each monitor takes the next photo of its own shape.
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    std::optional<core::imaging::Image> image = BitmapShowing(layout->landscape, kRed);
    REQUIRE_MSG(image, "no wallpaper bitmap");
    CHECK_EQ(image->width, virtualWidth);
    CHECK_EQ(image->height, virtualHeight);
    CHECK_EQ(CoverageProblem(*image, layout->landscape, kRed, "landscape"), "");
    CHECK_EQ(CoverageProblem(*image, layout->portrait, kBlue, "portrait"), "");
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"), Narrow(OurBitmap()));
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "TileWallpaper"), std::string("1"));
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "WallpaperStyle"), std::string("0"));
    // The lead monitor's photo counts as the one applied.
    CHECK_EQ(IniValue(ini, "Beallitasok", "Jelenlegi kep index"), std::string("0"));
    run.Screenshot("mixed-monitors-first");

    // The next ones, 4:3 photos on 16:9 monitors: cropped to cover them.
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    image = BitmapShowing(layout->landscape, kGreen);
    REQUIRE_MSG(image, "no wallpaper bitmap after the second change");
    CHECK_EQ(CoverageProblem(*image, layout->landscape, kGreen, "landscape"), "");
    CHECK_EQ(CoverageProblem(*image, layout->portrait, kYellow, "portrait"), "");
    CHECK_EQ(IniValue(ini, "Beallitasok", "Jelenlegi kep index"), std::string("1"));

    // Previous goes back a step for both monitors: the next change shows
    // the same two again.
    HWND previous = RequireControl(main, "Elozo1");
    CHECK(IsWindowEnabled(previous));
    REQUIRE_MSG(SelectPage(main, "aop2"), "images page does not show");
    CHECK_EQ(Click(previous), Delivery::Handled);
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    CHECK(WaitUntil([&] { return IniValue(ini, "Beallitasok", "Elozo kep index") == std::string("1"); }, 30000, 200));
    CHECK_EQ(IniValue(ini, "Beallitasok", "Jelenlegi kep index"), std::string("1"));
    image = BitmapShowing(layout->landscape, kGreen);
    REQUIRE(image);
    CHECK_EQ(CoverageProblem(*image, layout->portrait, kYellow, "portrait after Previous"), "");

    // "This image the next" on the first thumbnail, after Next has passed
    // it by: the lead monitor shows it at the next change, the portrait one
    // goes on with its own next photo.
    HWND nextName = RequireControl(main, "Label9");
    CHECK_EQ(Click(RequireControl(main, "MasikKep1")), Delivery::Handled);
    CHECK_EQ(GetText(nextName), "wide-green.jpg");
    DWORD_PTR answer = 0;
    CHECK(SendMessageTimeoutW(RequireControl(main, "iemv1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40),
                              SMTO_ABORTIFHUNG, kAnswerMs, &answer) != 0);
    CHECK_EQ(Click(RequireControl(main, "EzlegyenaKovetkezo")), Delivery::Handled);
    CHECK_EQ(GetText(nextName), "wide-red.jpg");
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    image = BitmapShowing(layout->landscape, kRed);
    REQUIRE_MSG(image, "the lead monitor does not show the image chosen as the next");
    CHECK_EQ(CoverageProblem(*image, layout->portrait, kYellow, "portrait after the chosen image"), "");
    CHECK(
        WaitUntil([&] { return IniValue(ini, "Beallitasok", "Jelenlegi kep index") == std::string("0"); }, 30000, 200));
    CHECK(Responds(main));
}

E2E_SCENARIO(mixed_monitors_one_image) {
    const std::optional<MixedLayout> layout = FindMixedLayout();
    REQUIRE_MSG(layout, "needs a landscape primary monitor and a portrait one");
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    WriteImageList(app, MixedPhotos());
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    CHECK(!IsChecked(RequireControl(main, "ocb21")));
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    // As without the option: the first photo for the chosen monitor alone.
    std::optional<core::imaging::Image> image;
    const bool rendered = WaitUntil(
        [&] {
            image = ReadBitmap();
            return image && image->width == 1920 && image->height == 1080;
        },
        30000, 200);
    CHECK_MSG(rendered, "the wallpaper is not the 1920 x 1080 bitmap of the first photo");
    if (image) CHECK_EQ(CoverageProblem(*image, layout->landscape, kRed, "landscape"), "");
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"), Narrow(OurBitmap()));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Monitoronkent"), std::nullopt);
}

}  // namespace rotapix::e2e
