#pragma once

#include <optional>
#include <string>

#include "core/imaging/decode.h"
#include "library/image_outcome.h"
#include "platform/file_system.h"
#include "ui/picture.h"

namespace rotapix::library {

struct FullWindowPictureControls {
    // Its size is the picture's.
    const ui::Control& mainWindow;
    ui::Picture& Nagykep1;
};

// The picture over the whole main window (`Nagykep1`), on glass: the list
// view's big preview and the general options' logo slide in and out there.
class FullWindowPicture {
public:
    explicit FullWindowPicture(const FullWindowPictureControls& controls);

    bool Shown() const { return controls_.Nagykep1.Visible(); }
    void Hide() { controls_.Nagykep1.SetVisible(false); }
    // Slides the image file in; unless Done, nothing shows.
    ImageOutcome SlideIn(platform::FileSystem& files, const std::string& path);
    // Slides in (with this picture, when there is one), or out when a
    // picture shows.
    void Toggle(std::optional<core::imaging::DecodedImage> picture);

private:
    void CoverWindow();
    // From the picture hidden to the picture shown.
    void Slide();

    FullWindowPictureControls controls_;
};

}  // namespace rotapix::library
