#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace rotapix::core::listfile {

enum class JpegVerdict { Pass, Fail, NeedMore };

// Width and height as a JPEG's header gives them.
struct JpegHeaderSize {
    int width = 0;
    int height = 0;
    friend bool operator==(JpegHeaderSize a, JpegHeaderSize b) { return a.width == b.width && a.height == b.height; }
};

// The JPEG test, fed with a file from its start in slices, so the caller
// reads no more of the file than its header needs: the markers from the
// start of the image up to the first scan must parse. The image data after
// them is never looked at, so a file cut short after its header passes. A
// file that ends inside its header fails, and so does a file of zero bytes.
class JpegTester {
public:
    JpegTester();
    ~JpegTester();
    JpegTester(const JpegTester&) = delete;
    JpegTester& operator=(const JpegTester&) = delete;

    // The next bytes of the file; NeedMore until the header is decided.
    JpegVerdict Feed(std::string_view bytes);
    // The file ends here: decides a verdict still open.
    JpegVerdict Finish();
    // The image's size, known once the verdict is Pass (zero until then):
    // what the header test reads anyway, so the list gets image shapes
    // without a decode.
    JpegHeaderSize HeaderSize() const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

// A convenient slice size for feeding a tester from a file.
constexpr size_t kJpegTestSliceBytes = 64 * 1024;

// The JPEG test over bytes already in memory.
bool PassesJpegTest(std::string_view fileBytes);

}  // namespace rotapix::core::listfile
