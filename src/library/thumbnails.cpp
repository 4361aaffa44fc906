/*
 * Turns a decoded thumbnail image into the list file's stored form, and builds one from a file's
 * bytes. Each failure is sorted into CannotDecode or TryLater for the thumbnail view.
 */
#include "library/thumbnails.h"

#include <cstring>
#include <new>

#include "core/imaging/thumbnail.h"

namespace rotapix::library {

core::listfile::Thumbnail ToStoredThumbnail(const core::imaging::Image& image, core::imaging::Size sourceSize) {
    core::listfile::Thumbnail thumbnail;
    const bool grey = image.format == core::imaging::PixelFormat::Grey8;
    thumbnail.sourceWidth = sourceSize.width;
    thumbnail.sourceHeight = sourceSize.height;
    thumbnail.width = image.width;
    thumbnail.height = image.height;
    // Any pixel format other than Grey8 is stored as 24-bit colour.
    thumbnail.bitsPerPixel = grey ? 8 : 24;
    thumbnail.pixelFormat = grey ? core::listfile::kGrey8 : core::listfile::kColour24;
    const auto rowBytes = static_cast<size_t>(core::listfile::RowBytes(image.width, thumbnail.bitsPerPixel));
    // Image row y lands at stored row height-1-y. For a height of 3, row 0 goes last, at row 2,
    // and row 2 goes first.
    thumbnail.rows.resize(rowBytes * static_cast<size_t>(image.height));
    // Both pad rows to four bytes; only the order of the rows differs.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(thumbnail.rows.data() + rowBytes * static_cast<size_t>(image.height - 1 - y), image.Row(y),
                    rowBytes);
    return thumbnail;
}

ui::ThumbnailAttempt MakeThumbnailOfFile(platform::FileSystem& files, const std::string& path) {
    using ui::ThumbnailOutcome;
    try {
        const platform::FileRead read = files.Read(path);
        // A missing file is final; every other failed read is left to try again.
        if (read.outcome == platform::ReadOutcome::Missing) return {ThumbnailOutcome::CannotDecode, {}};
        if (read.outcome != platform::ReadOutcome::Ok) return {ThumbnailOutcome::TryLater, {}};
        const core::imaging::DecodedImage decoded = core::imaging::MakeThumbnail(read.bytes);
        return {ThumbnailOutcome::Made, ToStoredThumbnail(decoded.image, decoded.source_size)};
    } catch (const core::imaging::ImageError& error) {
        // Only the Undecodable kind is final; any other image error is retried.
        if (error.kind() == core::imaging::ImageErrorKind::Undecodable) return {ThumbnailOutcome::CannotDecode, {}};
        return {ThumbnailOutcome::TryLater, {}};
    } catch (const std::bad_alloc&) {
        return {ThumbnailOutcome::TryLater, {}};
    }
}

}  // namespace rotapix::library
