// The JPEG test: the verdict on a whole file never depends on how the file
// was sliced when fed to the tester.
#include <cstdint>
#include <string_view>

#include "core/listfile/jpeg_check.h"

using namespace rotapix::core::listfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const JpegVerdict whole = PassesJpegTest(bytes) ? JpegVerdict::Pass : JpegVerdict::Fail;

    const size_t slice = size % 61 + 1;
    JpegTester tester;
    JpegVerdict sliced = JpegVerdict::NeedMore;
    for (size_t at = 0; at < size && sliced == JpegVerdict::NeedMore; at += slice) {
        sliced = tester.Feed(bytes.substr(at, slice));
    }
    if (tester.Finish() != whole) __builtin_trap();
    return 0;
}
