#pragma once

#include <memory>
#include <string_view>

#include "core/imaging/decode.h"
#include "core/imaging/row_pipeline.h"

namespace rotapix::core::imaging {

// A decoder that gives its rows top-down, in order, so that a resample can
// start on them before the image is complete.
class ImageReader : public RowProducer {
public:
    virtual Size SourceSize() const = 0;
    virtual PixelFormat Format() const = 0;
    // The decoded size at a scale of eighths/8: JPEG's DCT scaling; other
    // formats always decode at their own size.
    virtual Size ScaledSize(int eighths) const = 0;
    // Before the first ReadRows. `fast`: a quicker, slightly less exact
    // decode. Whoever holds the rows checks their size against the limits.
    virtual void Start(int eighths, bool fast) = 0;
    // Corrupt or missing data was filled in; the image is still usable.
    virtual bool Damaged() const = 0;
    // Whether another reader of the same bytes that skips to a later row
    // decodes the rest at the same cost per row: no whole-image buffer to
    // fill before the first row (as a progressive JPEG has).
    virtual bool CanStartPartWay() const = 0;
    // After Start: passes over `count` rows; the next ReadRows gives the row
    // after them, the same bytes as a reader that read every row.
    virtual void SkipRows(int count) = 0;
};

// The reader for the bytes' format, chosen by content (JPEG or BMP); the
// bytes must outlive it. ImageError(Undecodable) for anything else.
std::unique_ptr<ImageReader> OpenImage(std::string_view bytes);

// A JPEG's DCT scale (eighths) or 8 for other readers, then every row.
DecodedImage ReadWholeImage(ImageReader& reader, int eighths, bool fast);

}  // namespace rotapix::core::imaging
