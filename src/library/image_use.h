#pragma once

#include "core/imaging/image.h"
#include "platform/file_system.h"

namespace rotapix::library {

// What an attempt to show or apply an image of the list says of its item.
// Only a file that is gone or cannot be decoded gives its item up; one that
// cannot be read now, that is over the pixel limit or that memory ran short
// for keeps it, and is tried again in its next turn.
enum class ImageUse { Done, Kept, Broken };

inline ImageUse UseAfter(core::imaging::ImageErrorKind kind) {
    return kind == core::imaging::ImageErrorKind::Undecodable ? ImageUse::Broken : ImageUse::Kept;
}

inline ImageUse UseAfter(platform::ReadOutcome outcome) {
    switch (outcome) {
        case platform::ReadOutcome::Ok: return ImageUse::Done;
        case platform::ReadOutcome::Missing: return ImageUse::Broken;
        case platform::ReadOutcome::Unavailable: break;
    }
    return ImageUse::Kept;
}

}  // namespace rotapix::library
