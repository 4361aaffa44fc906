#include "core/listfile/jpeg_check.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <string>

namespace rotapix::core::listfile {
namespace {

// libjpeg reports errors by calling error_exit, which must not return. It
// jumps back to the trap set around each library call: no C++ exception
// ever crosses libjpeg's C frames.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the trap
    std::jmp_buf jump;
};

void ExitToTrap(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}
void DiscardMessage(j_common_ptr) {}

// Each holds only plain locals, as setjmp requires.
bool CreateTrapped(jpeg_decompress_struct* info, ErrorTrap* trap) {
    if (setjmp(trap->jump)) return false;
    jpeg_create_decompress(info);
    return true;
}

int ReadHeaderTrapped(jpeg_decompress_struct* info, ErrorTrap* trap) {
    if (setjmp(trap->jump)) return -1;
    return jpeg_read_header(info, TRUE);
}

}  // namespace

struct JpegTester::Decoder {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    jpeg_source_mgr source{};
    bool created = false;
    std::string tail;          // bytes fed but not yet consumed by the marker reader
    uint64_t skipPending = 0;  // bytes of a skipped marker segment not yet fed
    JpegVerdict verdict = JpegVerdict::NeedMore;

    static Decoder& Of(j_decompress_ptr info) { return *static_cast<Decoder*>(info->client_data); }

    static void InitSource(j_decompress_ptr) {}
    static void TermSource(j_decompress_ptr) {}
    // No more bytes yet: suspend; jpeg_read_header returns and resumes later.
    static boolean FillInput(j_decompress_ptr) { return FALSE; }
    static void SkipInput(j_decompress_ptr info, long count) {
        if (count <= 0) return;
        jpeg_source_mgr& source = *info->src;
        const auto wanted = static_cast<unsigned long>(count);
        if (wanted <= source.bytes_in_buffer) {
            source.next_input_byte += wanted;
            source.bytes_in_buffer -= wanted;
            return;
        }
        Of(info).skipPending += wanted - source.bytes_in_buffer;
        source.next_input_byte += source.bytes_in_buffer;
        source.bytes_in_buffer = 0;
    }
};

JpegTester::JpegTester() : decoder_(std::make_unique<Decoder>()) {
    Decoder& d = *decoder_;
    d.info.err = jpeg_std_error(&d.trap.manager);
    d.trap.manager.error_exit = ExitToTrap;
    d.trap.manager.output_message = DiscardMessage;
    d.created = CreateTrapped(&d.info, &d.trap);
    if (!d.created) {
        d.verdict = JpegVerdict::Fail;
        return;
    }
    d.info.client_data = &d;
    d.source.init_source = Decoder::InitSource;
    d.source.fill_input_buffer = Decoder::FillInput;
    d.source.skip_input_data = Decoder::SkipInput;
    d.source.resync_to_restart = jpeg_resync_to_restart;
    d.source.term_source = Decoder::TermSource;
    d.info.src = &d.source;
}

JpegTester::~JpegTester() {
    if (decoder_->created) jpeg_destroy_decompress(&decoder_->info);
}

JpegVerdict JpegTester::Feed(std::string_view bytes) {
    Decoder& d = *decoder_;
    if (d.verdict != JpegVerdict::NeedMore) return d.verdict;
    const size_t skipped = static_cast<size_t>(std::min<uint64_t>(d.skipPending, bytes.size()));
    bytes.remove_prefix(skipped);
    d.skipPending -= skipped;
    if (bytes.empty()) return d.verdict;

    // Bytes left over from the last feed come first; without them the
    // caller's slice is read in place.
    if (!d.tail.empty()) {
        d.tail.append(bytes);
        bytes = d.tail;
    }
    d.source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
    d.source.bytes_in_buffer = bytes.size();
    const int rc = ReadHeaderTrapped(&d.info, &d.trap);
    if (rc == JPEG_SUSPENDED) {
        std::string rest(reinterpret_cast<const char*>(d.source.next_input_byte), d.source.bytes_in_buffer);
        d.tail.swap(rest);
        return d.verdict;
    }
    d.tail = std::string();
    d.verdict = rc == JPEG_HEADER_OK ? JpegVerdict::Pass : JpegVerdict::Fail;
    return d.verdict;
}

JpegVerdict JpegTester::Finish() {
    Decoder& d = *decoder_;
    // Ending before the header is complete fails, a file of zero bytes too:
    // it holds no image to show.
    if (d.verdict == JpegVerdict::NeedMore) d.verdict = JpegVerdict::Fail;
    return d.verdict;
}

JpegHeaderSize JpegTester::HeaderSize() const {
    const Decoder& d = *decoder_;
    if (d.verdict != JpegVerdict::Pass) return {};
    return {static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height)};
}

bool PassesJpegTest(std::string_view fileBytes) {
    JpegTester tester;
    tester.Feed(fileBytes);
    return tester.Finish() == JpegVerdict::Pass;
}

}  // namespace rotapix::core::listfile
