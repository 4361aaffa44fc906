#pragma once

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
};

}  // namespace rotapix::companion
