// The command a second start hands the running copy through WM_COPYDATA,
// which any program may send: only the exact encoding of a command decodes.
#include <cstdint>
#include <string_view>

#include "core/command_payload.h"

using namespace rotapix::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto command = DecodeCommandPayload(bytes); command && EncodeCommandPayload(*command) != bytes)
        __builtin_trap();
    return 0;
}
