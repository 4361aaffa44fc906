#pragma once

#include <optional>
#include <string>

#include "core/catalogue.h"

namespace rotapix::core::geometry {

// Placement styles, the item indexes of `org2` and the stored "Elhelyezes".
inline constexpr int kStyleCenter = 0;
inline constexpr int kStyleTile = 1;
inline constexpr int kStyleStretch = 2;
inline constexpr int kStyleFitHeight = 3;
inline constexpr int kStyleFitWidth = 4;
inline constexpr int kStyleAutomatic = 5;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize a, PixelSize b) { return a.width == b.width && a.height == b.height; }
    friend bool operator!=(PixelSize a, PixelSize b) { return !(a == b); }
};

// Target size of the pre-scaling styles 3 to 5, or nothing for any other
// style and when the arithmetic fails (a zero width or height to divide by).
// `source` is the decoded image, `picture` the same file as the image control
// shows it (its aspect decides style 5), `target` the monitor.
std::optional<PixelSize> StyleScaledSize(int style, PixelSize source, PixelSize picture, PixelSize target);

// What the renderer does to the decoded copy before saving it.
struct WallpaperResample {
    enum class Action {
        Keep,      // saved as decoded: styles 0 to 2, or already at the target size
        Resample,  // resample to `size`
        Fail,      // the guarded resample reports its error; the unscaled copy is saved
    };
    Action action = Action::Keep;
    PixelSize size;
};
WallpaperResample PlanWallpaperResample(int style, PixelSize source, PixelSize picture, PixelSize monitor);

// The string values "WallpaperStyle" and "TileWallpaper" of
// "\Control Panel\Desktop" for a placement style.
struct WallpaperRegistryValues {
    std::string wallpaperStyle;
    std::string tileWallpaper;
};
WallpaperRegistryValues RegistryValuesForStyle(int style);

// Text of the new-size preview `Label12` ("New: 1920 x 1080"): the size
// styles 3 to 5 give a picture on the primary screen. Nothing when the label
// keeps its text (styles 0 to 2, or a picture without size).
std::optional<std::string> NewSizePreviewText(int style, PixelSize picture, PixelSize primaryScreen, Language language);

}  // namespace rotapix::core::geometry
