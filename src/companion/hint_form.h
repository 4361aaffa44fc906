#pragma once

#include "core/themes.h"
#include "ui/form.h"

namespace rotapix::companion {

// The small always-on-top companion window near the tray. It follows the
// main window's language.
class THintForm1 : public ui::Form {
public:
    static constexpr const char* kClassName = "THintForm1";
    static constexpr int kClientWidth = 210;
    static constexpr int kClientHeight = 176;

    THintForm1();

    // The theme step: the window and its button bar, title strip and
    // countdown bar in the pages' end colour, the slider in the pages'.
    void ApplyTheme(core::ThemePreset preset);
};

}  // namespace rotapix::companion
