// The check of a downloaded executable and the reading of its version:
// bytes from the network, read within their bounds whatever they hold.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/net/executable_check.h"
#include "core/net/version_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto machine = rotapix::core::net::ExecutableMachine(bytes);
    // An executable starts "MZ" and holds its headers after that.
    if (machine && (size < 64 || bytes.substr(0, 2) != "MZ")) __builtin_trap();
    // A version comes only out of an image, and only out of its bytes.
    const std::string version = rotapix::core::net::ExecutableFileVersion(bytes);
    if (!version.empty() && bytes.substr(0, 2) != "MZ") __builtin_trap();
    return 0;
}
