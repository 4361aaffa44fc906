#pragma once

#include "core/imaging/image.h"
#include "platform/file_system.h"

namespace rotapix::library {

// What an attempt to show or apply an image of the list says of its item.
// Only a file that is gone or cannot be decoded gives its item up; one that
// cannot be read now, that is over the pixel limit or that memory ran short
// for keeps it, and is tried again in its next turn.
enum class ImageOutcome { Done, Kept, Broken };

inline ImageOutcome OutcomeAfter(core::imaging::ImageErrorKind kind) {
    return kind == core::imaging::ImageErrorKind::Undecodable ? ImageOutcome::Broken : ImageOutcome::Kept;
}

inline ImageOutcome OutcomeAfter(platform::ReadOutcome outcome) {
    switch (outcome) {
        case platform::ReadOutcome::Ok: return ImageOutcome::Done;
        case platform::ReadOutcome::Missing: return ImageOutcome::Broken;
        case platform::ReadOutcome::Unavailable: break;
    }
    return ImageOutcome::Kept;
}

}  // namespace rotapix::library
