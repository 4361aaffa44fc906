/*
 * Runs the JPEG header test on a file slice by slice until the tester decides. A missing file
 * fails, and a file that cannot be read now is Unavailable.
 */
#include "library/jpeg_file_check.h"

namespace rotapix::library {

JpegFileVerdict TestJpegFile(platform::FileSystem& files, const std::string& path,
                             core::listfile::JpegHeaderSize* size) {
    using core::listfile::JpegVerdict;
    core::listfile::JpegTester tester;
    for (uint64_t offset = 0;; offset += core::listfile::kJpegTestSliceBytes) {
        const platform::FileRead slice = files.ReadFileChunk(path, offset, core::listfile::kJpegTestSliceBytes);
        if (slice.outcome == platform::ReadOutcome::Missing) return JpegFileVerdict::Fail;
        if (slice.outcome == platform::ReadOutcome::Unavailable) return JpegFileVerdict::Unavailable;
        // An empty slice marks the end of the file, so the tester finishes with what it has.
        const JpegVerdict verdict = slice.bytes.empty() ? tester.Finish() : tester.Feed(slice.bytes);
        if (verdict == JpegVerdict::NeedMore) continue;
        if (verdict != JpegVerdict::Pass) return JpegFileVerdict::Fail;
        if (size) *size = tester.HeaderSize();
        return JpegFileVerdict::Pass;
    }
}

}  // namespace rotapix::library
