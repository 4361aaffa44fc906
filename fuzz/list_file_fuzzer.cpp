// "lista.bin" reader. Besides the sanitizers, two properties must hold for
// any input: whatever the reader trusted writes and reads back unchanged,
// and a stored body reads exactly as the same body compressed.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"

using namespace rotapix::core::listfile;

namespace {

// The header is copied verbatim. Its last byte is 0 in the inputs chosen for the stored-body
// check, and it is set to 1 when the same body is appended compressed.
constexpr size_t kHeadBytes = 19;

// Compresses into a buffer of compressBound size, then shrinks it to the size zlib reports. A
// failure here is the harness's own, so it traps.
std::string Compress(std::string_view raw) {
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  raw.size(), Z_DEFAULT_COMPRESSION) != Z_OK) {
        __builtin_trap();
    }
    packed.resize(size);
    return packed;
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult read = ReadListFile(bytes);
    Require(read.status != ReadStatus::Damaged || !read.reason.empty());
    // Only a wrong signature stops here. A damaged file's salvaged list must still write and read
    // back as Ok, stored and compressed alike, with no thumbnails dropped.
    if (read.status == ReadStatus::WrongSignature) return 0;

    for (bool compressed : {false, true}) {
        const ReadResult again = ReadListFile(WriteListFile(read.list, compressed));
        Require(again.status == ReadStatus::Ok && again.droppedThumbnails == 0 && again.list == read.list);
    }

    // The body after the 19-byte head is compressed, and the result must give the same status,
    // reason and list as the stored original.
    if (size >= kHeadBytes && data[kHeadBytes - 1] == 0) {
        std::string packed(bytes.substr(0, kHeadBytes));
        packed.back() = 1;
        packed += Compress(bytes.substr(kHeadBytes));
        const ReadResult inflated = ReadListFile(packed);
        Require(inflated.status == read.status && inflated.reason == read.reason && inflated.list == read.list);
    }
    return 0;
}
