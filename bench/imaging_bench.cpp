// Prints how long the imaging core takes for wallpaper changes and thumbnails
// of large photos, how close the DCT-scaled change comes to the full-size one
// and how much memory one change takes. Every JPEG is made here (libjpeg's
// encoder, quality 90, 4:2:0), so the figures can be reproduced anywhere.
// Times are the median of several runs: wall time, and the CPU time of the
// whole process (the change spreads its resample over every core).
//
//   rotapix_imaging_bench [--quick] [--save DIR]
//   rotapix_imaging_bench --make DIR
//   rotapix_imaging_bench --change IN.jpg MONITORWxH OUT.bmp
//   rotapix_imaging_bench --peak IN.jpg MONITORWxH
//   rotapix_imaging_bench --monitors [--quick]
//
// --quick: the landscape photo only, one run each. --save: also write the
// test JPEGs to DIR (and, with --make, two 1920 x 1280 photos for
// scripts/bench-change.sh). --make: only write them. --change: one wallpaper
// change as the program makes it (automatic placement, Lanczos 3, every
// core), from reading the file to writing the bitmap; bench/compare.sh and
// scripts/bench-change.sh time it against other tools. With ROTAPIX_TRACE
// set in the environment it prints the steps of the change with their
// times to stderr. --peak: the peak memory of one such change (used by the
// run itself, each in a fresh process). --monitors: the change for every
// monitor on one, two and three monitors (monitor_change.cpp).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/geometry/placement.h"
#include "core/imaging/box_decode.h"
#include "core/imaging/decode.h"
#include "core/imaging/resample.h"
#include "core/imaging/thumbnail.h"
#include "core/imaging/wallpaper_change.h"
#include "core/trace.h"
#include "monitor_change.h"
#include "test_images.h"

namespace {

using namespace rotapix::core::imaging;
namespace test_images = rotapix::test_images;

constexpr int kAutomatic = 5;  // the placement that covers the monitor

double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Median wall and CPU time of `runs` calls, in ms.
Timing Median(int runs, const std::function<void()>& work) {
    std::vector<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        const double wall = WallMilliseconds(), cpu = CpuMilliseconds();
        work();
        walls.push_back(WallMilliseconds() - wall);
        cpus.push_back(CpuMilliseconds() - cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

Size CoverSize(Size image, Size monitor) {
    const auto plan = rotapix::core::geometry::PlanWallpaperResample(
        kAutomatic, {image.width, image.height}, {image.width, image.height}, {monitor.width, monitor.height});
    return {plan.size.width, plan.size.height};
}

std::string SizeText(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

struct Source {
    const char* name;
    std::string jpeg;
    Size size;
};

Source MakeSource(const char* name, int width, int height, uint32_t seed) {
    return {name, test_images::EncodeJpeg(test_images::PhotoLike(width, height, seed)), {width, height}};
}

// A file-backed sink, as the program writes its bitmap.
class FileSink {
public:
    FileSink() : file_(std::tmpfile()) {}
    ~FileSink() {
        if (file_) std::fclose(file_);
    }
    ByteSink Sink() {
        std::rewind(file_);
        return [this](const uint8_t* data, size_t size) { return std::fwrite(data, 1, size, file_) == size; };
    }

private:
    std::FILE* file_;
};

const Size kMonitors[] = {{1920, 1080}, {3840, 2160}};

void PrintDecodeScales(const Source& s, int runs) {
    std::printf("\nDecode alone at each DCT scale, %s %s, one thread, ms\n", s.name, SizeText(s.size).c_str());
    for (int eighths = 1; eighths <= 8; ++eighths) {
        DecodeOptions options;
        options.shrink_target = Size{(s.size.width * eighths + 7) / 8, 0};
        const Timing t = Median(runs, [&] { DecodeImage(s.jpeg, options); });
        std::printf("  %d/8 %-11s %8.1f\n", eighths,
                    SizeText({(s.size.width * eighths + 7) / 8, (s.size.height * eighths + 7) / 8}).c_str(), t.wall);
    }
}

void PrintChangeTable(const std::vector<Source>& sources, int runs) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf(
        "\nWallpaper change (automatic placement, Lanczos 3, %u workers): decode at the chosen scale alone, and\n"
        "the whole change (decode + resample + BMP written to a file), wall and CPU ms; ratio = change / decode\n",
        cores);
    std::printf("%-10s %-10s %-11s %5s %10s %10s %10s %10s %7s %7s\n", "image", "monitor", "target", "scale",
                "dec wall", "dec cpu", "chg wall", "chg cpu", "wall x", "cpu x");
    FileSink file;
    for (const Source& s : sources) {
        for (Size monitor : kMonitors) {
            const Size target = CoverSize(s.size, monitor);
            const int eighths = DctScaleFor(s.size, target);
            DecodeOptions options;
            options.shrink_target = target;
            const Timing decode = Median(runs, [&] { DecodeImage(s.jpeg, options); });
            const WallpaperRequest request{kAutomatic, static_cast<int>(Filter::Lanczos3), monitor, 0};
            const Timing change = Median(runs, [&] { RenderWallpaper(s.jpeg, request, file.Sink()); });
            std::printf("%-10s %-10s %-11s %3d/8 %10.1f %10.1f %10.1f %10.1f %7.2f %7.2f\n", s.name,
                        SizeText(monitor).c_str(), SizeText(target).c_str(), eighths, decode.wall, decode.cpu,
                        change.wall, change.cpu, change.wall / decode.wall, change.cpu / decode.cpu);
        }
    }
}

const char* const kFilterNames[kFilterCount] = {"None",     "Triangle", "Hermite",   "Bell",     "BSpline",
                                                "Lanczos3", "Mitchell", "Nearest",   "Linear",   "FastLinear",
                                                "Bilinear", "Bicubic",  "ProjectBW", "ProjectWB"};

// PSNR of each filter's change against the same resample from a full-size decode.
void PrintQualityTable(const std::vector<Source>& sources) {
    std::printf("\nDCT-scaled change against the full-size decode path, PSNR dB per filter (inf: identical)\n");
    std::printf("%-10s %-10s %5s", "image", "monitor", "scale");
    for (const char* name : kFilterNames) std::printf(" %9.9s", name);
    std::printf("\n");
    const auto discard = [](const uint8_t*, size_t) { return true; };
    for (const Source& s : sources) {
        const DecodedImage full = DecodeImage(s.jpeg);
        for (Size monitor : kMonitors) {
            const Size target = CoverSize(s.size, monitor);
            std::printf("%-10s %-10s %3d/8", s.name, SizeText(monitor).c_str(), DctScaleFor(s.size, target));
            for (int filter = 0; filter < kFilterCount; ++filter) {
                const Image reference = Resample(full.image, target.width, target.height, *FilterFromIndex(filter));
                const WallpaperRender render = RenderWallpaper(s.jpeg, {kAutomatic, filter, monitor, 0}, discard);
                std::printf(" %9.1f", test_images::Psnr(reference, render.image));
            }
            std::printf("\n");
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

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// --peak: one change in this fresh process as the program makes it (with
// the preview of its 185 x 152 picture from the same pass), printing the
// peak resident set it reached above what the process held with the file
// read.
int PrintOwnPeak(const char* in, const char* monitor_text) {
    Size monitor;
    if (std::sscanf(monitor_text, "%dx%d", &monitor.width, &monitor.height) != 2) return 2;
    const std::string bytes = ReadFile(in);
    const long before = ResidentKilobytes();
    const WallpaperRender render = RenderWallpaper(bytes, {kAutomatic, static_cast<int>(Filter::Lanczos3), monitor, 0},
                                                   [](const uint8_t*, size_t) { return true; });
    WallpaperPreview(bytes, render, {185, 152});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f\n", (usage.ru_maxrss - before) / 1024.0);
    return 0;
}

// Peak memory of one change, each in a process of its own: a process that
// already ran other work keeps freed memory resident and would hide it.
void PrintPeakMemory(const Source& s, const char* self) {
    std::printf(
        "\nPeak memory of one change as the program makes it (%s %s, automatic placement, Lanczos 3, with its "
        "preview), above the idle process\n",
        s.name, SizeText(s.size).c_str());
    char path[] = "/tmp/rotapix_bench_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return;
    close(fd);
    Save(path, s.jpeg);
    for (Size monitor : kMonitors) {
        const std::string command = std::string(self) + " --peak " + path + " " + SizeText(monitor);
        double peak = -1;
        if (std::FILE* child = popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%lf", &peak) != 1) peak = -1;
            pclose(child);
        }
        const Size target = CoverSize(s.size, monitor);
        std::printf("  %-10s -> %-11s %7.1f MiB  (the result alone: %.1f MiB)\n", SizeText(monitor).c_str(),
                    SizeText(target).c_str(), peak,
                    RowStride(target.width, PixelFormat::Bgr24) * double(target.height) / (1 << 20));
    }
    std::remove(path);
}

std::vector<Source> MakeSources(bool all) {
    std::vector<Source> sources;
    sources.push_back(MakeSource("landscape", 6000, 4000, 1));
    if (all) {
        sources.push_back(MakeSource("portrait", 4000, 6000, 2));
        sources.push_back(MakeSource("panorama", 12000, 3000, 3));
    }
    return sources;
}

void MakeThumbnailSources(int distinct, const std::string& save_dir, std::vector<std::string>* files) {
    const Size sizes[] = {{6000, 4000}, {4000, 6000}, {12000, 3000}, {5184, 3456}, {4000, 3000}};
    for (int i = 0; i < distinct; ++i) {
        const Size size = sizes[i % 5];
        std::string jpeg = test_images::EncodeJpeg(test_images::PhotoLike(size.width, size.height, 100 + i));
        if (!save_dir.empty()) Save(save_dir + "/thumb" + std::to_string(i) + ".jpg", jpeg);
        if (files) files->push_back(std::move(jpeg));
    }
}

void PrintThumbnailFigures(int count, int distinct, const std::string& save_dir) {
    std::printf("\nThumbnails (fit in 150 x 150): %d large JPEGs (%d distinct, 4000..12000 px wide)\n", count,
                distinct);
    std::vector<std::string> files;
    MakeThumbnailSources(distinct, save_dir, &files);
    // Like the thumbnail loader: `threads` threads taking files from one counter.
    auto per_second = [&](int threads) {
        std::atomic<int> next{0};
        const double start = WallMilliseconds();
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&] {
                for (int i; (i = next++) < count;) MakeThumbnail(files[i % files.size()]);
            });
        }
        for (std::thread& thread : pool) thread.join();
        return count * 1000.0 / (WallMilliseconds() - start);
    };
    std::printf("  %-44s %8.1f thumbnails/s\n", "DCT-scaled fast decode + Lanczos 3, 1 thread", per_second(1));
    std::printf("  %-44s %8.1f thumbnails/s\n", "the same, 2 threads (as the loader runs)", per_second(2));
}

// The steps of a change on stderr, for --change.
class StderrTrace : public rotapix::core::TraceSink {
public:
    double NowMs() override { return WallMilliseconds() - start_; }
    void Write(const std::string& text) override { std::fputs(text.c_str(), stderr); }

private:
    double start_ = WallMilliseconds();
};

int Change(const char* in, const char* monitor_text, const char* out) {
    StderrTrace trace;
    if (std::getenv("ROTAPIX_TRACE")) rotapix::core::SetTraceSink(&trace);
    const rotapix::core::TraceStep step("--change");
    Size monitor;
    if (std::sscanf(monitor_text, "%dx%d", &monitor.width, &monitor.height) != 2) return 2;
    const std::string bytes = [in] {
        const rotapix::core::TraceStep reading("read the file");
        return ReadFile(in);
    }();
    std::FILE* bmp = std::fopen(out, "wb");
    if (bytes.empty() || !bmp) return 1;
    const WallpaperRender render =
        RenderWallpaper(bytes, {kAutomatic, static_cast<int>(Filter::Lanczos3), monitor, 0},
                        [bmp](const uint8_t* data, size_t size) { return std::fwrite(data, 1, size, bmp) == size; });
    const rotapix::core::TraceStep closing("close the bitmap");
    return std::fclose(bmp) == 0 && render.written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // show progress when redirected to a file
    bool quick = false;
    std::string save_dir;
    if (argc == 5 && std::strcmp(argv[1], "--change") == 0) return Change(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return PrintOwnPeak(argv[2], argv[3]);
    if (argc >= 2 && std::strcmp(argv[1], "--monitors-peak") == 0) return rotapix::bench::PrintMonitorPeak(argc, argv);
    if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "--monitors") == 0) {
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
        return rotapix::bench::PrintMonitorFigures(argc == 3 && std::strcmp(argv[2], "--quick") == 0, self);
    }
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0) {
        std::vector<Source> sources = MakeSources(true);
        // Photos that need no resampling on a 1920-wide screen, for scripts/bench-change.sh.
        sources.push_back(MakeSource("photo1920a", 1920, 1280, 21));
        sources.push_back(MakeSource("photo1920b", 1920, 1280, 22));
        for (const Source& s : sources) Save(std::string(argv[2]) + "/" + s.name + ".jpg", s.jpeg);
        MakeThumbnailSources(10, argv[2], nullptr);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            save_dir = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--quick] [--save DIR] | --make DIR | --change IN MONITORWxH OUT | --monitors [--quick]\n",
                argv[0]);
            return 2;
        }
    }
    const int runs = quick ? 1 : 5;

    std::printf("Making the test JPEGs...\n");
    const std::vector<Source> sources = MakeSources(!quick);
    for (const Source& s : sources) {
        std::printf("  %-10s %5d x %-5d %6.2f MB\n", s.name, s.size.width, s.size.height, s.jpeg.size() / 1e6);
        if (!save_dir.empty()) Save(save_dir + "/" + s.name + ".jpg", s.jpeg);
    }

    PrintDecodeScales(sources[0], runs);
    PrintChangeTable(sources, runs);
    PrintQualityTable(sources);
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) PrintPeakMemory(sources[0], self);
    PrintThumbnailFigures(quick ? 20 : 200, quick ? 2 : 10, save_dir);
    return 0;
}
