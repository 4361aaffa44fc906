// Prints how long the imaging core takes for wallpapers and thumbnails of
// large photos. Every JPEG is made here (libjpeg's encoder, quality 90, 4:2:0),
// so the figures can be reproduced anywhere. Times are the median of several
// runs, measured as the thread's CPU time so that other work on the machine
// does not inflate them (everything runs on one core).
//
//   rotapix_imaging_bench [--quick] [--save DIR]
//
// --quick: the landscape photo only, one run each. --save: also write the
// test JPEGs to DIR (for bench/compare.sh, which times other tools on them).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/decode.h"
#include "core/imaging/resample.h"
#include "core/imaging/thumbnail.h"
#include "test_images.h"

namespace {

using namespace rotapix::core::imaging;
namespace test_images = rotapix::test_images;
double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median wall time of `runs` calls, in ms.
double Median(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = CpuMilliseconds();
        work();
        times.push_back(CpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The wallpaper size of the automatic placement: the image scaled to cover
// the monitor, ratios rounded to nearest with ties to even.
Size CoverSize(Size image, Size monitor) {
    auto ratio = [](int a, int b, int c) { return static_cast<int>(std::nearbyint(double(a) * b / c)); };
    if (monitor.width > ratio(monitor.height, image.width, image.height)) {
        return {monitor.width, ratio(image.height, monitor.width, image.width)};
    }
    return {ratio(image.width, monitor.height, image.height), monitor.height};
}

struct Source {
    const char* name;
    std::string jpeg;
    Size size;
};

Source MakeSource(const char* name, int width, int height, uint32_t seed) {
    const rotapix::core::imaging::Image photo = test_images::PhotoLike(width, height, seed);
    return {name, test_images::EncodeJpeg(photo), {width, height}};
}

void PrintDecodeTable(const std::vector<Source>& sources, int runs) {
    std::printf("\nDecode only, ms\n");
    std::printf("%-10s %10s %10s %10s %10s %10s\n", "image", "full", "full fast", "1/2", "1/4", "1/8");
    for (const Source& s : sources) {
        auto decode = [&](bool fast, int divisor) {
            DecodeOptions options;
            options.fast = fast;
            // A target just reachable at this scale.
            if (divisor > 1) options.shrink_target = Size{static_cast<int>(s.size.width / divisor / kShrinkHeadroom), 0};
            return Median(runs, [&] { DecodeJpeg(s.jpeg, options); });
        };
        std::printf("%-10s %10.1f %10.1f %10.1f %10.1f %10.1f\n", s.name, decode(false, 1), decode(true, 1),
                    decode(false, 2), decode(false, 4), decode(false, 8));
    }
}

void PrintWallpaperTable(const std::vector<Source>& sources, int runs) {
    const std::pair<const char*, Filter> filters[] = {
        {"Bilinear", Filter::Bilinear}, {"Lanczos3", Filter::Lanczos3}, {"Mitchell", Filter::Mitchell}, {"Nearest", Filter::Nearest}};
    const Size monitors[] = {{1920, 1080}, {3840, 2160}};
    std::printf("\nWallpaper (automatic placement): decode + cover-resample + BMP write, ms\n");
    std::printf("  decode with DCT scaling where it applies; full-dec: the whole pipeline with a full-size decode;\n");
    std::printf("  psnr: the DCT-scaled result against the full-size one (same: DCT scaling did not apply)\n");
    std::printf("%-10s %-10s %-11s %-10s %8s %8s %8s %8s %9s %8s\n", "image", "monitor", "target", "filter", "decode",
                "resample", "bmp", "total", "full-dec", "psnr");
    for (const Source& s : sources) {
        for (Size monitor : monitors) {
            const Size target = CoverSize(s.size, monitor);
            const DecodeOptions options = WallpaperDecodeOptions(5, monitor);
            for (const auto& [name, filter] : filters) {
                DecodedImage decoded;
                Image resampled;
                std::string bmp;
                const double decode = Median(runs, [&] { decoded = DecodeJpeg(s.jpeg, options); });
                const double resample = Median(runs, [&] { resampled = Resample(decoded.image, target.width, target.height, filter); });
                const double write = Median(runs, [&] { bmp = EncodeBmp24(resampled); });
                // The same without DCT scaling, end to end, and how far apart the two results are.
                Image reference;
                const double plain = Median(runs, [&] {
                    const DecodedImage full = DecodeJpeg(s.jpeg);
                    reference = Resample(full.image, target.width, target.height, filter);
                    bmp = EncodeBmp24(reference);
                });
                char size_text[32], monitor_text[32];
                std::snprintf(size_text, sizeof size_text, "%dx%d", target.width, target.height);
                std::snprintf(monitor_text, sizeof monitor_text, "%dx%d", monitor.width, monitor.height);
                const double psnr = test_images::Psnr(reference, resampled);
                std::printf("%-10s %-10s %-11s %-10s %8.1f %8.1f %8.1f %8.1f %9.1f %8s\n", s.name, monitor_text, size_text,
                            name, decode, resample, write, decode + resample + write, plain,
                            std::isinf(psnr) ? "same" : std::to_string(static_cast<int>(psnr)).append(" dB").c_str());
            }
        }
    }
}

void Save(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    if (file) std::fclose(file);
}

void PrintThumbnailFigures(int count, int distinct, const std::string& save_dir) {
    std::printf("\nThumbnails (fit in 150 x 150): %d large JPEGs (%d distinct, 4000..12000 px wide)\n", count, distinct);
    std::vector<std::string> files;
    const Size sizes[] = {{6000, 4000}, {4000, 6000}, {12000, 3000}, {5184, 3456}, {4000, 3000}};
    for (int i = 0; i < distinct; ++i) {
        const Size size = sizes[i % 5];
        files.push_back(test_images::EncodeJpeg(test_images::PhotoLike(size.width, size.height, 100 + i)));
        if (!save_dir.empty()) Save(save_dir + "/thumb" + std::to_string(i) + ".jpg", files.back());
    }
    auto measure = [&](const char* label, const std::function<void(const std::string&)>& make) {
        const double start = CpuMilliseconds();
        for (int i = 0; i < count; ++i) make(files[i % files.size()]);
        const double ms = CpuMilliseconds() - start;
        std::printf("  %-44s %8.1f thumbnails/s  (%.1f ms each)\n", label, count * 1000.0 / ms, ms / count);
    };
    measure("DCT-scaled fast decode + Lanczos 3", [](const std::string& f) { MakeThumbnail(f); });
    measure("full decode + Lanczos 3 (for comparison)", [](const std::string& f) {
        const DecodedImage d = DecodeJpeg(f);
        const Size fit = FitWithin(d.image.width, d.image.height, 150, 150);
        Resample(d.image, fit.width, fit.height, Filter::Lanczos3);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // show progress when redirected to a file
    bool quick = false;
    std::string save_dir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            save_dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--quick] [--save DIR]\n", argv[0]);
            return 2;
        }
    }
    const int runs = quick ? 1 : 5;

    std::printf("Making the test JPEGs...\n");
    std::vector<Source> sources;
    sources.push_back(MakeSource("landscape", 6000, 4000, 1));
    if (!quick) {
        sources.push_back(MakeSource("portrait", 4000, 6000, 2));
        sources.push_back(MakeSource("panorama", 12000, 3000, 3));
    }
    for (const Source& s : sources) {
        std::printf("  %-10s %5d x %-5d %6.2f MB\n", s.name, s.size.width, s.size.height, s.jpeg.size() / 1e6);
        if (!save_dir.empty()) Save(save_dir + "/" + s.name + ".jpg", s.jpeg);
    }

    PrintDecodeTable(sources, runs);
    PrintWallpaperTable(sources, runs);
    PrintThumbnailFigures(quick ? 20 : 200, quick ? 2 : 10, save_dir);
    return 0;
}
