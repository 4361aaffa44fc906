#pragma once

#include <string>

#include "core/listfile/list_model.h"

namespace rotapix::core::listfile {

// The complete bytes of "lista.bin" in the current format (version 4). The
// body is one zlib stream at the default level when compressed. Thumbnails
// are written as they are; the reader drops those that are not well formed.
std::string WriteListFile(const ListFile& list, bool compressed);

}  // namespace rotapix::core::listfile
