// "listakep.bin" reader: what it returns writes and reads back unchanged.
#include <cstdint>
#include <string_view>

#include "core/listfile/play_order_file.h"

using namespace rotapix::core::listfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool damaged = false;
    const auto entries = ReadPlayOrder(std::string_view(reinterpret_cast<const char*>(data), size), &damaged);
    bool again = true;
    if (ReadPlayOrder(WritePlayOrder(entries), &again) != entries || again) __builtin_trap();
    return 0;
}
