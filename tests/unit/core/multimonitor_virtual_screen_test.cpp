/*
 * Checks how images are laid out on one bitmap that covers every monitor. The primary monitor's
 * top-left sits at the bitmap's origin, and anything left of or above it wraps round to the far
 * side. WrapIntoTile folds a rectangle into a tile modulo its size. PlanVirtualScreen turns
 * monitors and image sizes into a bitmap size and a list of pieces. ComposeVirtualScreen,
 * BlankVirtualScreen and DrawMonitorPieces copy pixels as those pieces say. Pixels are labelled
 * with letters so a composed bitmap can be compared as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/multimonitor/monitor_placement.h"
#include "core/multimonitor/virtual_screen.h"
#include "core/multimonitor/virtual_screen_image.h"

namespace rotapix::core::multimonitor {
namespace {

using imaging::Image;
using imaging::PixelFormat;

// A plain source and destination pair, so TilePiece and MonitorPiece lists compare with one
// equality and print readably.
struct Piece {
    PixelRect source, destination;
    friend bool operator==(const Piece& a, const Piece& b) {
        return a.source == b.source && a.destination == b.destination;
    }
};
// Prints a piece as (left,top widthxheight)->(...) so failure messages show both rectangles.
std::ostream& operator<<(std::ostream& out, const Piece& p) {
    const auto rect = [&](const PixelRect& r) {
        out << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height << ")";
    };
    rect(p.source);
    out << "->";
    rect(p.destination);
    return out;
}

std::vector<Piece> Pieces(const std::vector<TilePiece>& pieces) {
    std::vector<Piece> plain;
    for (const TilePiece& p : pieces) plain.push_back({p.source, p.destination});
    return plain;
}

// Collects, in layout order, the pieces that belong to one monitor index.
std::vector<Piece> PiecesOf(const VirtualScreenLayout& layout, int monitor) {
    std::vector<Piece> plain;
    for (const MonitorPiece& p : layout.pieces)
        if (p.monitor == monitor) plain.push_back({p.source, p.destination});
    return plain;
}

// Worked example: {-30,0,30,10} in a 100-wide tile lands at x 70, since -30 mod 100 is 70.
// {-10,0,30,10} splits into 10 columns at x 90 and 20 columns at x 0, with source offsets 0 and
// 10.
TEST(VirtualScreenTest, RectanglesFoldIntoTheTileModuloItsSize) {
    struct Case {
        const char* name;
        PixelRect rect;
        geometry::ScreenPoint origin;
        geometry::PixelSize tile;
        std::vector<Piece> pieces;
    } cases[] = {
        {"inside", {10, 20, 30, 40}, {0, 0}, {100, 100}, {{{0, 0, 30, 40}, {10, 20, 30, 40}}}},
        {"left of the origin", {-30, 0, 30, 10}, {0, 0}, {100, 100}, {{{0, 0, 30, 10}, {70, 0, 30, 10}}}},
        {"above the origin", {5, -40, 10, 40}, {0, 0}, {100, 100}, {{{0, 0, 10, 40}, {5, 60, 10, 40}}}},
        {"across the left edge",
         {-10, 0, 30, 10},
         {0, 0},
         {100, 100},
         {{{0, 0, 10, 10}, {90, 0, 10, 10}}, {{10, 0, 20, 10}, {0, 0, 20, 10}}}},
        {"across a corner",
         {-10, -10, 30, 30},
         {0, 0},
         {100, 100},
         {{{0, 0, 10, 10}, {90, 90, 10, 10}},
          {{10, 0, 20, 10}, {0, 90, 20, 10}},
          {{0, 10, 10, 20}, {90, 0, 10, 20}},
          {{10, 10, 20, 20}, {0, 0, 20, 20}}}},
        {"origin elsewhere",
         {50, 0, 20, 10},
         {60, 0},
         {100, 50},
         {{{0, 0, 10, 10}, {90, 0, 10, 10}}, {{10, 0, 10, 10}, {0, 0, 10, 10}}}},
        {"larger than the tile", {0, 0, 150, 10}, {0, 0}, {100, 100}, {{{0, 0, 100, 10}, {0, 0, 100, 10}}}},
        {"empty", {0, 0, 0, 10}, {0, 0}, {100, 100}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(WrapIntoTile(c.rect, c.origin, c.tile)), c.pieces) << c.name;
}

TEST(VirtualScreenTest, MonitorsLeftOfAndAboveThePrimaryWrapRound) {
    struct Case {
        const char* name;
        std::vector<geometry::MonitorInfo> monitors;
        geometry::PixelSize bitmap;
        std::vector<std::vector<Piece>> pieces;  // by monitor
    } cases[] = {
        {"side by side, portrait right",
         {{0, 0, 1920, 1080, true, ""}, {1920, 0, 1080, 1920, false, ""}},
         {3000, 1920},
         {{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}}, {{{0, 0, 1080, 1920}, {1920, 0, 1080, 1920}}}}},
        {"left of the primary",
         {{0, 0, 1920, 1080, true, ""}, {-1280, 0, 1280, 1024, false, ""}},
         {3200, 1080},
         {{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}}, {{{0, 0, 1280, 1024}, {1920, 0, 1280, 1024}}}}},
        {"above the primary",
         {{0, 0, 1920, 1080, true, ""}, {0, -1200, 1600, 1200, false, ""}},
         {1920, 2280},
         {{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}}, {{{0, 0, 1600, 1200}, {0, 1080, 1600, 1200}}}}},
        {"above and across the primary's left edge",
         {{-600, -1050, 1680, 1050, false, ""}, {0, 0, 1920, 1080, true, ""}},
         {2520, 2130},
         {{{{0, 0, 600, 1050}, {1920, 1080, 600, 1050}}, {{600, 0, 1080, 1050}, {0, 1080, 1080, 1050}}},
          {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}}}},
        {"primary in the middle of three",
         {{-1080, -420, 1080, 1920, false, ""}, {0, 0, 1920, 1080, true, ""}, {1920, 0, 1280, 1024, false, ""}},
         {4280, 1920},
         {{{{0, 0, 1080, 420}, {3200, 1500, 1080, 420}}, {{0, 420, 1080, 1500}, {3200, 0, 1080, 1500}}},
          {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}},
          {{{0, 0, 1280, 1024}, {1920, 0, 1280, 1024}}}}},
    };
    for (const Case& c : cases) {
        std::vector<geometry::PixelSize> sizes;
        // Each monitor gets an image exactly its own size, so only the wrapping is under test.
        for (const geometry::MonitorInfo& m : c.monitors) sizes.push_back({m.width, m.height});
        // Example, "left of the primary": x runs from -1280 to 1920, a width of 3200. Since -1280
        // mod 3200 is 1920, the left monitor lands at x 1920.
        const VirtualScreenLayout layout = PlanVirtualScreen(c.monitors, sizes);
        EXPECT_EQ(layout.bitmap, c.bitmap) << c.name;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(PiecesOf(layout, static_cast<int>(i)), c.pieces[i]) << c.name << ", monitor " << i;
    }
}

// Centring offsets are halved and rounded down. For 1920x1280 on 1920x1080, (1280-1080)/2 = 100
// rows are cut from the top. For a 1440-wide image, (1920-1440)/2 = 240 columns of margin. For
// 1921, 1/2 gives 0, so the rightmost column is dropped.
TEST(VirtualScreenTest, AnImageIsCentredOnItsMonitorAndCutToIt) {
    const std::vector<geometry::MonitorInfo> monitors{{0, 0, 1920, 1080, true, ""}, {-1080, 0, 1080, 1920, false, ""}};
    struct Case {
        const char* name;
        geometry::PixelSize image;
        std::vector<Piece> pieces;
    } cases[] = {
        {"covering: taller, cut top and bottom", {1920, 1280}, {{{0, 100, 1920, 1080}, {0, 0, 1920, 1080}}}},
        {"narrower: margins left and right", {1440, 1080}, {{{0, 0, 1440, 1080}, {240, 0, 1440, 1080}}}},
        {"one pixel over: the right one goes", {1921, 1080}, {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}}},
        {"no image", {0, 0}, {}},
    };
    for (const Case& c : cases) {
        // The portrait monitor always gets an image that fits exactly, so only monitor 0's pieces
        // vary. The bitmap is 3000 wide and -1080 wraps to x 1920.
        const VirtualScreenLayout layout = PlanVirtualScreen(monitors, {c.image, {1080, 1920}});
        EXPECT_EQ(PiecesOf(layout, 0), c.pieces) << c.name;
        EXPECT_EQ(PiecesOf(layout, 1), (std::vector<Piece>{{{0, 0, 1080, 1920}, {1920, 0, 1080, 1920}}})) << c.name;
    }
    EXPECT_TRUE(PlanVirtualScreen(monitors, {}).pieces.empty()) << "no images, no pieces";
}

// Pixels labelled by a letter: the composed bitmap drawn as text, '.' the fill.
Image Labelled(int width, int height, PixelFormat format, char first) {
    // Every channel of a pixel gets the same value, the first letter plus the pixel's row-major
    // index. Drawn can therefore read one character per pixel back.
    Image image = imaging::AllocateImage(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < imaging::BytesPerPixel(format); ++c)
                image.Row(y)[x * imaging::BytesPerPixel(format) + c] = static_cast<uint8_t>(first + y * width + x);
    return image;
}

std::string Drawn(const Image& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Reads three bytes per pixel, so the bitmap must have three channels. A pixel whose
            // channels differ is shown as '?'.
            const uint8_t* pixel = bitmap.Row(y) + x * 3;
            text += pixel[0] == pixel[1] && pixel[1] == pixel[2] ? static_cast<char>(pixel[0]) : '?';
        }
        text += '\n';
    }
    return text;
}

TEST(VirtualScreenTest, ComposesTheWrappedBitmap) {
    // The top monitor straddles the primary's left edge; its image is grey.
    const std::vector<geometry::MonitorInfo> monitors{{0, 0, 4, 2, true, ""}, {-2, -2, 4, 2, false, ""}};
    const Image primary = Labelled(4, 2, PixelFormat::Bgr24, 'A');
    // The grey image is composed into a three-channel bitmap. Its single channel shows up in all
    // three, which is why the drawing has letters and not '?'.
    const Image top = Labelled(4, 2, PixelFormat::Grey8, 'a');
    const VirtualScreenLayout layout = PlanVirtualScreen(monitors, {{4, 2}, {4, 2}});
    const Image bitmap = ComposeVirtualScreen(layout, {&primary, &top}, {'.', '.', '.'});
    // The bitmap spans -2..4 by -2..2, giving 6x4. The top monitor wraps to x 4 (-2 mod 6) and y 2
    // (-2 mod 4). Its first two columns land at the right edge and the other two at the left.
    EXPECT_EQ(bitmap.Dimensions(), (imaging::Size{6, 4}));
    EXPECT_EQ(Drawn(bitmap),
              "ABCD..\n"
              "EFGH..\n"
              "cd..ab\n"
              "gh..ef\n");

    // A monitor at a time, each planned alone, gives the same bitmap.
    Image drawn = BlankVirtualScreen(layout.bitmap, {'.', '.', '.'});
    // Each plan here carries a size only for the monitor being drawn. The bitmap was sized from
    // the full layout, so the two draws add up to the composed one.
    DrawMonitorPieces(drawn, PlanVirtualScreen(monitors, {{}, {4, 2}}), 1, top);
    DrawMonitorPieces(drawn, PlanVirtualScreen(monitors, {{4, 2}}), 0, primary);
    EXPECT_EQ(Drawn(drawn), Drawn(bitmap));
    // An image smaller than the pieces planned for its monitor is refused with ImageError.
    EXPECT_THROW(DrawMonitorPieces(drawn, layout, 0, Labelled(2, 2, PixelFormat::Bgr24, 'A')), imaging::ImageError);
}

TEST(VirtualScreenTest, TiledAndStretchedImagesAreMadeForTheirMonitor) {
    const Image tile = Labelled(2, 2, PixelFormat::Bgr24, 'A');
    // Tile builds a monitor-sized image that repeats the tile from its top-left. The last argument
    // picks a filter, and 14 is refused as no such filter.
    const Image tiled = PlaceOnMonitor(tile, geometry::kStyleTile, {5, 3}, 10);
    // A hand-built layout: one piece from monitor 0 covers the whole 5x3 bitmap.
    const VirtualScreenLayout whole{{5, 3}, {{0, {0, 0, 5, 3}, {0, 0, 5, 3}}}};
    EXPECT_EQ(Drawn(ComposeVirtualScreen(whole, {&tiled}, {})),
              "ABABA\n"
              "CDCDC\n"
              "ABABA\n")
        << "tiles from the monitor's top-left";
    EXPECT_EQ(PlaceOnMonitor(tile, geometry::kStyleStretch, {5, 3}, 7).Dimensions(), (imaging::Size{5, 3}));
    // Centre and automatic keep the image at its own size and leave its placement to the layout.
    for (int style : {geometry::kStyleCenter, geometry::kStyleAutomatic})
        EXPECT_EQ(PlaceOnMonitor(tile, style, {5, 3}, 10).Dimensions(), (imaging::Size{2, 2})) << style;
    EXPECT_THROW(PlaceOnMonitor(tile, geometry::kStyleStretch, {5, 3}, 14), imaging::ImageError) << "no such filter";
}

TEST(VirtualScreenTest, RefusesPiecesOutsideTheirImage) {
    const std::vector<geometry::MonitorInfo> monitors{{0, 0, 4, 2, true, ""}};
    const Image small = Labelled(2, 2, PixelFormat::Bgr24, 'A');
    const VirtualScreenLayout layout = PlanVirtualScreen(monitors, {{4, 2}});
    EXPECT_THROW(ComposeVirtualScreen(layout, {&small}, {}), imaging::ImageError) << "image smaller than planned";
    EXPECT_THROW(ComposeVirtualScreen(layout, {}, {}), imaging::ImageError) << "no image given";
}

}  // namespace
}  // namespace rotapix::core::multimonitor
