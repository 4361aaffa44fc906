#include "library/jpeg_file_check.h"

#include "core/listfile/jpeg_check.h"

namespace rotapix::library {

JpegFileVerdict TestJpegFile(platform::FileSystem& files, const std::string& path) {
    using core::listfile::JpegVerdict;
    core::listfile::JpegTester tester;
    for (uint64_t offset = 0;; offset += core::listfile::kJpegTestSliceBytes) {
        const platform::FileRead slice = files.ReadFileChunk(path, offset, core::listfile::kJpegTestSliceBytes);
        if (slice.outcome == platform::ReadOutcome::Missing) return JpegFileVerdict::Fail;
        if (slice.outcome == platform::ReadOutcome::Unavailable) return JpegFileVerdict::Unavailable;
        const JpegVerdict verdict = slice.bytes.empty() ? tester.Finish() : tester.Feed(slice.bytes);
        if (verdict != JpegVerdict::NeedMore)
            return verdict == JpegVerdict::Pass ? JpegFileVerdict::Pass : JpegFileVerdict::Fail;
    }
}

}  // namespace rotapix::library
