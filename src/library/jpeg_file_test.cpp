/*
 * Feeds a file to the JPEG tester one slice at a time until it gives a verdict.
 */
#include "library/jpeg_file_test.h"

#include "core/listfile/jpeg_test.h"

namespace rotapix::library {

bool JpegFileTest(platform::FileSystem& files, const std::string& path) {
    using core::listfile::JpegVerdict;
    core::listfile::JpegTester tester;
    for (uint64_t offset = 0;; offset += core::listfile::kJpegTestSliceBytes) {
        const auto slice = files.ReadFileChunk(path, offset, core::listfile::kJpegTestSliceBytes);
        // No slice means the read failed, and the file fails.
        if (!slice) return false;
        const JpegVerdict verdict = slice->empty() ? tester.Finish() : tester.Feed(*slice);
        if (verdict != JpegVerdict::NeedMore) return verdict == JpegVerdict::Pass;
    }
}

}  // namespace rotapix::library
