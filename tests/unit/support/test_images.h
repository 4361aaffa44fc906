// Test images made on the spot: photo-like pixel buffers and JPEGs written
// with libjpeg's encoder, so no binary fixtures are needed. Shared by the
// tests, the benchmarks and the fuzz seed writer.
#pragma once

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/imaging/image.h"

namespace rotapix::test_images {

using core::imaging::Image;
using core::imaging::PixelFormat;

struct JpegSettings {
    JpegSettings(int quality_ = 90, bool progressive_ = false, bool full_chroma_ = false)
        : quality(quality_), progressive(progressive_), full_chroma(full_chroma_) {}
    int quality;
    bool progressive;
    bool full_chroma;                   // 4:4:4 instead of the usual 4:2:0
    std::vector<jpeg_scan_info> scans;  // a progressive scan script of one's own
    // Extra markers (code, contents), written after JFIF's APP0.
    std::vector<std::pair<int, std::string>> markers;
};

// Compresses one image kind; `rows` gives each row's bytes in `space`.
template <typename RowFn>
std::string Compress(int width, int height, int components, J_COLOR_SPACE space, J_COLOR_SPACE stored,
                     const JpegSettings& settings, RowFn rows) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, settings.quality, TRUE);
    if (settings.full_chroma && components == 3) {
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    }
    if (settings.progressive) jpeg_simple_progression(&info);
    if (!settings.scans.empty()) {
        info.scan_info = settings.scans.data();
        info.num_scans = static_cast<int>(settings.scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    for (const auto& [code, contents] : settings.markers) {
        jpeg_write_marker(&info, code, reinterpret_cast<const JOCTET*>(contents.data()),
                          static_cast<unsigned>(contents.size()));
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

// A Bgr24 image as a colour JPEG, a Grey8 image as a greyscale one.
inline std::string EncodeJpeg(const Image& image, const JpegSettings& settings = {}) {
    const bool grey = image.format == PixelFormat::Grey8;
    return Compress(image.width, image.height, grey ? 1 : 3, grey ? JCS_GRAYSCALE : JCS_EXT_BGR,
                    grey ? JCS_GRAYSCALE : JCS_YCbCr, settings, [&](int y) { return image.Row(y); });
}

// RGB rows (3 components) or grey ones (1) to a JPEG; `rows(y)` gives row
// y, and is called once per row, top to bottom.
template <typename RowFn>
std::string EncodeJpegRows(int width, int height, int components, const JpegSettings& settings, RowFn rows) {
    const bool grey = components == 1;
    return Compress(width, height, components, grey ? JCS_GRAYSCALE : JCS_RGB, grey ? JCS_GRAYSCALE : JCS_YCbCr,
                    settings, rows);
}

// CMYK samples (4 bytes per pixel, as stored) to a four-component JPEG;
// `ycck` stores it transformed, as Photoshop does. libjpeg marks both with
// Adobe's marker, so a reader takes the values as inverted (0 = full ink).
inline std::string EncodeCmykJpeg(int width, int height, const std::vector<uint8_t>& cmyk, bool ycck) {
    return Compress(width, height, 4, JCS_CMYK, ycck ? JCS_YCCK : JCS_CMYK, JpegSettings{95, false, true},
                    [&](int y) { return cmyk.data() + static_cast<size_t>(y) * width * 4; });
}

inline Image Filled(int width, int height, PixelFormat format, uint8_t b, uint8_t g = 0, uint8_t r = 0) {
    Image image = core::imaging::AllocateImage(width, height, format);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = image.Row(y);
        for (int x = 0; x < width; ++x) {
            if (format == PixelFormat::Grey8) {
                p[x] = b;
            } else {
                p[3 * x] = b, p[3 * x + 1] = g, p[3 * x + 2] = r;
            }
        }
    }
    return image;
}

// Something a camera might take: soft light gradients, cloud-like shapes of
// several sizes, hard-edged objects and a little sensor noise. Deterministic.
inline Image PhotoLike(int width, int height, uint32_t seed = 1, PixelFormat format = PixelFormat::Bgr24) {
    Image image = core::imaging::AllocateImage(width, height, format);
    uint32_t state = seed * 2654435761u + 12345;
    auto next = [&state] {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return state;
    };
    // Cloud shapes: a coarse random grid, bilinearly interpolated.
    const int cell = std::max(8, std::min(width, height) / 12);
    const int grid_w = width / cell + 2, grid_h = height / cell + 2;
    std::vector<float> grid(static_cast<size_t>(grid_w) * grid_h * 3);
    for (float& v : grid) v = static_cast<float>(next() % 160) - 80;
    std::vector<float> light_x(width), light_y(height);
    for (int x = 0; x < width; ++x) light_x[x] = 60 * std::sin(3.0f * x / width + seed);
    for (int y = 0; y < height; ++y) light_y[y] = 50 * std::cos(2.0f * y / height + seed);
    const int block_w = std::max(1, width / 7), block_h = std::max(1, height / 5);

    for (int y = 0; y < height; ++y) {
        uint8_t* row = image.Row(y);
        const int gy = y / cell;
        const float fy = static_cast<float>(y % cell) / cell;
        for (int x = 0; x < width; ++x) {
            const int gx = x / cell;
            const float fx = static_cast<float>(x % cell) / cell;
            const bool object = ((x / block_w) * 3 + (y / block_h) * 5 + static_cast<int>(seed)) % 7 == 0;
            const int noise = static_cast<int>(next() % 17) - 8;
            auto cloud = [&](int c) {
                auto at = [&](int i, int j) { return grid[(static_cast<size_t>(j) * grid_w + i) * 3 + c]; };
                return (at(gx, gy) * (1 - fx) + at(gx + 1, gy) * fx) * (1 - fy) +
                       (at(gx, gy + 1) * (1 - fx) + at(gx + 1, gy + 1) * fx) * fy;
            };
            // Channels mostly move together, as in real scenes; colour varies less than light.
            const float shared = cloud(0);
            int channel[3];
            for (int c = 0; c < 3; ++c) {
                const float base = 110 + 25 * c + light_x[x] + light_y[y] + shared + 0.5f * cloud((c + 1) % 3);
                channel[c] =
                    static_cast<int>(object ? 255 - base * 0.8f : base) + noise + static_cast<int>(next() % 5) - 2;
            }
            if (format == PixelFormat::Grey8) {
                row[x] = static_cast<uint8_t>(std::clamp((channel[0] + 2 * channel[1] + channel[2]) / 4, 0, 255));
            } else {
                for (int c = 0; c < 3; ++c) row[3 * x + c] = static_cast<uint8_t>(std::clamp(channel[c], 0, 255));
            }
        }
    }
    return image;
}

// Peak signal-to-noise ratio in dB over all samples; infinite when equal.
inline double Psnr(const Image& a, const Image& b) {
    const int samples = a.width * core::imaging::BytesPerPixel(a.format);
    double squares = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int i = 0; i < samples; ++i) {
            const double d = static_cast<double>(a.Row(y)[i]) - b.Row(y)[i];
            squares += d * d;
        }
    }
    if (squares == 0) return INFINITY;
    return 10 * std::log10(255.0 * 255.0 / (squares / (static_cast<double>(samples) * a.height)));
}

// A JPEG whose header parses (it passes the JPEG test) but which cannot be
// decoded: its quantisation tables (DQT segments) are left out, which a
// decoder only misses once it starts on the image data.
inline std::string Undecodable(const std::string& jpeg) {
    std::string out = jpeg.substr(0, 2);
    size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        const size_t length = (static_cast<uint8_t>(jpeg[at + 2]) << 8) | static_cast<uint8_t>(jpeg[at + 3]);
        if (marker == 0xDA) break;  // the scan: the rest is image data
        if (marker != 0xDB) out.append(jpeg, at, 2 + length);
        at += 2 + length;
    }
    return out + jpeg.substr(at);
}

// The same JPEG with another width and height written into its frame
// header: a file of a few hundred bytes that claims a huge image (decoders
// fill in what the data does not give).
inline std::string WithFrameSize(std::string bytes, int width, int height) {
    const size_t sof = std::min(bytes.find("\xFF\xC0"), bytes.find("\xFF\xC2"));
    bytes[sof + 5] = static_cast<char>(height >> 8), bytes[sof + 6] = static_cast<char>(height);
    bytes[sof + 7] = static_cast<char>(width >> 8), bytes[sof + 8] = static_cast<char>(width);
    return bytes;
}

}  // namespace rotapix::test_images
