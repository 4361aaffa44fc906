#pragma once

#include <string>

namespace rotapix::ui {

// The small pictures of the picture-only buttons, by the button's component
// name (the taskbar's buttons borrow those of the companion window). Each
// command has a picture of its own: Delete and Exit sit side by side in
// both bars, and with the tips off their pictures alone tell them apart.
enum class Glyph {
    Play,
    Stop,
    Plus,
    Minus,
    Refresh,
    Save,
    Download,
    Shuffle,
    Mail,
    Key,
    Cross,
    Bin,
    Left,
    Right,
    Gear,
    Check
};

Glyph GlyphFor(const std::string& componentName);

}  // namespace rotapix::ui
