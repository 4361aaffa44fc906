#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Constants of the "lista.bin" layout shared by its reader and writer.
namespace rotapix::core::listfile::format {

constexpr std::string_view kSignature = "MVIEWSNAPSHOT";
constexpr std::string_view kStoreSignature = "VIRTUALIMAGELIST";
constexpr uint8_t kWrittenVersion = 4;
constexpr uint8_t kOldestVersion = 1;
constexpr uint8_t kStoreVersion = 1;
constexpr uint8_t kCaptionVersion = 1;
constexpr size_t kDescriptorBytes = 56;
// Signature length field, signature, version byte, compression flag.
constexpr size_t kHeadBytes = 4 + kSignature.size() + 1 + 1;

// Field offsets inside a thumbnail descriptor.
namespace descriptor {
constexpr size_t kOffset = 0;
constexpr size_t kDataSize = 8;
constexpr size_t kSourceWidth = 24;
constexpr size_t kSourceHeight = 28;
constexpr size_t kHasAlpha = 32;
constexpr size_t kWidth = 36;
constexpr size_t kHeight = 40;
constexpr size_t kBitsPerPixel = 44;
constexpr size_t kPixelFormat = 48;
}  // namespace descriptor

}  // namespace rotapix::core::listfile::format
