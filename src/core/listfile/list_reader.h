#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/listfile/list_model.h"

namespace rotapix::core::listfile {

enum class ReadStatus {
    Ok,
    WrongSignature,  // not a list file: nothing was read
    Damaged,         // the list holds what could be trusted; keep the file aside
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string reason;  // why the file counts as damaged, for the log and the message
    int version = 0;     // format version from the head, 0 when the head was not read
    bool compressed = false;
    // For a damaged file: every item whose record was read completely before
    // the damage, and the thumbnails read by then.
    ListFile list;
    // Thumbnails that were not well formed; they are remade when needed, so
    // dropping them alone does not make the file damaged. Items that pointed
    // to them have no thumbnail.
    size_t droppedThumbnails = 0;
};

// Turns a path of a version-1 file, stored in the system code page, into UTF-16.
using AnsiDecoder = std::function<std::u16string(std::string_view)>;
std::u16string Latin1ToUtf16(std::string_view text);

// Reads "lista.bin" of versions 1 to 4. Never reads past the bytes, never
// allocates more than the data present can fill, and always ends.
ReadResult ReadListFile(std::string_view bytes, const AnsiDecoder& decodeAnsi = Latin1ToUtf16);

// Upper bound of an inflated body, against decompression bombs.
constexpr uint64_t kMaxBodyBytes = uint64_t{512} << 20;

}  // namespace rotapix::core::listfile
