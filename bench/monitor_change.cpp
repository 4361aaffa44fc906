// The wallpaper change for every monitor, as the engine makes it, on one,
// two and three monitors: time per change and the peak memory of one change
// (each in a fresh process), with per-monitor files (the shell's desktop
// wallpaper interface) and with the one bitmap over the virtual screen.
//
//   rotapix_imaging_bench --monitors [--quick]
//   rotapix_imaging_bench --monitors-peak COUNT files|bitmap LANDSCAPE.jpg PORTRAIT.jpg

#include "monitor_change.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "test_images.h"
#include "wallpaper/monitor_wallpapers.h"

namespace rotapix::bench {
namespace {

using platform::WallpaperMonitor;

// Changer takes the first N entries of this array, so their order sets each run: two monitors add
// the 1080 x 1920 one at x 1920, to the right; three add a 1920 x 1080 one at x -1920, so the
// virtual screen then spans x -1920 to 3000.
const WallpaperMonitor kMonitorSets[] = {
    {{0, 0, 1920, 1080, true, "\\\\.\\DISPLAY1"}, "\\\\?\\DISPLAY#1", ""},
    {{1920, 0, 1080, 1920, false, "\\\\.\\DISPLAY2"}, "\\\\?\\DISPLAY#2", ""},
    {{-1920, 0, 1920, 1080, false, "\\\\.\\DISPLAY3"}, "\\\\?\\DISPLAY#3", ""},
};
// Indexed by monitor count minus one, each name describes the set after that entry is added, so it
// must stay in step with kMonitorSets.
const char* const kMonitorNames[] = {"1920x1080", "+ 1080x1920 right", "+ 1920x1080 left"};
// Handed unchanged to MonitorChangeOptions::filter in every Changer.
constexpr int kLanczos3 = 5;

// Milliseconds on the given clock, as tv_sec * 1000 plus tv_nsec / 1e6; for example, 2 s and
// 500000000 ns give 2500. Only differences between two readings on the same clock are used.
double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Reads the photos from memory and writes the bitmaps to a real file, as
// the program's change does, but keeps none of them.
class BenchFiles : public platform::FileSystem {
public:
    // Photos are served only from the in-memory map, keyed by the names BenchList gives; any other
    // path gets a default-constructed FileRead.
    platform::FileRead Read(const std::string& path) override {
        const auto it = photos.find(path);
        if (it == photos.end()) return {};
        return {platform::ReadOutcome::Ok, it->second};
    }
    // Each writer gets its own std::tmpfile, so a change pays for real file output, and the
    // standard library deletes the file when it is closed.
    std::unique_ptr<platform::FileWriter> OpenForWriting(const std::string&) override {
        return std::make_unique<Writer>();
    }
    // The remaining calls are stubs: nothing is found on disk, and renames and removals report
    // success without touching anything.
    platform::FileRead ReadFileChunk(const std::string&, uint64_t, size_t) override { return {}; }
    bool FileExists(const std::string&) override { return false; }
    bool RenameFile(const std::string&, const std::string&) override { return true; }
    bool RemoveFile(const std::string&) override { return true; }

    // Filled by BenchList's constructor, which must run after this object exists.
    std::map<std::string, std::string> photos;

private:
    class Writer : public platform::FileWriter {
    public:
        // std::tmpfile can return null; Write and Commit then both report failure.
        Writer() : file_(std::tmpfile()) {}
        ~Writer() override {
            if (file_) std::fclose(file_);
        }
        // Succeeds only when fwrite took every byte.
        bool Write(const void* data, size_t size) override {
            return file_ && std::fwrite(data, 1, size, file_) == size;
        }
        // Flushing moves the bytes from the stdio buffer into the file, so the cost of writing is
        // counted in the change.
        bool Commit() override { return file_ && std::fflush(file_) == 0; }

    private:
        std::FILE* file_;
    };
};

// Landscape and portrait photos in turn.
class BenchList : public wallpaper::MonitorImageList {
public:
    // Six positions alternate: even ones are the 6000 x 4000 landscape photo and odd ones the 4000
    // x 6000 portrait. Their sizes are declared here to match the test JPEGs, and every file name
    // of a kind maps to the same bytes.
    BenchList(BenchFiles& files, const std::string& landscape, const std::string& portrait) {
        for (int i = 0; i < 6; ++i) {
            order_.push_back(i);
            sizes_.push_back(i % 2 ? core::geometry::PixelSize{4000, 6000} : core::geometry::PixelSize{6000, 4000});
            files.photos[FileName(i)] = i % 2 ? portrait : landscape;
        }
    }
    // The play order is simply 0 to 5.
    std::vector<int> PlayOrder() override { return order_; }
    const std::vector<core::geometry::PixelSize>& ImageSizes() override { return sizes_; }
    // Never measures; ImageSizes already holds every size.
    bool MeasureImage(int) override { return false; }
    std::string FileName(int position) override { return "photo" + std::to_string(position) + ".jpg"; }

private:
    std::vector<int> order_;
    std::vector<core::geometry::PixelSize> sizes_;
};

// One change as the program makes it: with the lead monitor's colour and
// its 185 x 152 picture.
class Changer {
public:
    // The member order below matters: files_ is built before list_, whose constructor fills
    // files_.photos. wallpapers_ binds to the four members declared above it, so it must stay
    // after them. The perMonitorFiles flag chooses between a file per monitor and the one bitmap
    // over the virtual screen.
    Changer(int monitors, bool perMonitorFiles, const std::string& landscape, const std::string& portrait)
        : list_(files_, landscape, portrait) {
        desktop_.monitors.assign(kMonitorSets, kMonitorSets + monitors);
        desktop_.monitorWallpapers = perMonitorFiles;
        options_.filter = kLanczos3;
        options_.leadColour = true;
        options_.previewBox = {185, 152};
    }
    // A failed render returns false without applying anything. The fake desktop's recorded calls
    // are cleared after each change, so repeated runs don't pile them up in the measured process.
    bool Change() {
        std::optional<wallpaper::PreparedWallpapers> change = wallpapers_.Render(options_);
        if (!change) return false;
        wallpapers_.Apply(*change);
        desktop_.monitorWallpaperCalls.clear();
        desktop_.tiledCalls.clear();
        return true;
    }

private:
    platform::fake::FakeDesktop desktop_;
    BenchFiles files_;
    platform::fake::FakeRegistry registry_;
    BenchList list_;
    wallpaper::MonitorWallpapers wallpapers_{desktop_, files_, registry_, list_};
    wallpaper::MonitorChangeOptions options_;
};

// A file that can't be opened gives an empty string, because the iterators start at end-of-stream.
std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The second field of /proc/self/statm is the resident page count, converted to KiB through the
// page size; for example, 1000 pages of 4096 bytes give 4000. If the read fails, the result is 0.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs this same program with --monitors-peak and reads the first number it prints. The result is
// -1 if popen fails or the child prints nothing that parses, as when it exits with 1 or 2 before
// printing.
double PeakInFreshProcess(const char* self, int monitors, bool perMonitorFiles, const std::string& landscape,
                          const std::string& portrait) {
    const std::string command = std::string(self) + " --monitors-peak " + std::to_string(monitors) +
                                (perMonitorFiles ? " files " : " bitmap ") + landscape + " " + portrait;
    double peak = -1;
    if (std::FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%lf", &peak) != 1) peak = -1;
        pclose(child);
    }
    return peak;
}

// The child process can't see this process's memory, so the photos go to uniquely named files made
// by mkstemp. The result is an empty path if creation fails or the write is short; the caller
// removes the files.
std::string SavedPhoto(const std::string& jpeg) {
    char path[] = "/tmp/rotapix_bench_monitor_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    const bool written = write(fd, jpeg.data(), jpeg.size()) == static_cast<ssize_t>(jpeg.size());
    close(fd);
    return written ? path : "";
}

}  // namespace

// There must be exactly six arguments (program, flag, count, mode and two paths), and the count
// can be 1 to 3, as kMonitorSets holds three; either failure returns 2. Any mode other than
// "files" means the one bitmap.
int PrintMonitorPeak(int argc, char** argv) {
    if (argc != 6) return 2;
    const int monitors = std::atoi(argv[2]);
    if (monitors < 1 || monitors > 3) return 2;
    // glibc keeps a freed large block in its heap once its mmap threshold
    // has risen past it, so one monitor's freed buffers would count again at
    // the next; the Windows heap gives such blocks back at once. A fixed
    // threshold shows what the change itself holds.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Changer changer(monitors, std::strcmp(argv[3], "files") == 0, ReadFile(argv[4]), ReadFile(argv[5]));
    // The photos are already read and the Changer is built, so only the change counts. On Linux
    // ru_maxrss is the high-water mark in KiB; for example, 50000 before and 260000 at the peak
    // print 205.1 (MiB).
    const long before = ResidentKilobytes();
    // Exits with 1 and prints nothing, which PeakInFreshProcess turns into -1.
    if (!changer.Change()) return 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f\n", (usage.ru_maxrss - before) / 1024.0);
    return 0;
}

// A quick run makes one change per case, and the full run makes five and takes the median. The
// photos are encoded once, used in memory here, and saved to files for the child processes.
int PrintMonitorFigures(bool quick, const char* self) {
    const int runs = quick ? 1 : 5;
    std::printf("Making the test JPEGs (6000 x 4000 and 4000 x 6000)...\n");
    const std::string landscape = test_images::EncodeJpeg(test_images::PhotoLike(6000, 4000, 1));
    const std::string portrait = test_images::EncodeJpeg(test_images::PhotoLike(4000, 6000, 2));
    const std::string landscapeFile = SavedPhoto(landscape), portraitFile = SavedPhoto(portrait);
    std::printf(
        "\nA change for every monitor (automatic placement, Lanczos 3, %u workers, landscape and portrait photos in "
        "turn,\nwith the lead monitor's colour and picture): wall and CPU ms per change (median of %d), and the peak "
        "memory\nof one change in a fresh process above the idle one\n",
        std::max(1u, std::thread::hardware_concurrency()), runs);
    std::printf("%-28s | %28s | %28s\n", "", "a file per monitor", "one bitmap over the screen");
    std::printf("%-28s | %8s %8s %10s | %8s %8s %10s\n", "monitors", "wall", "cpu", "peak MiB", "wall", "cpu",
                "peak MiB");
    // figures[0] holds the per-monitor-files row and figures[1] the bitmap row, each with wall,
    // CPU and peak columns.
    for (int count = 1; count <= 3; ++count) {
        double figures[2][3];
        for (bool perMonitorFiles : {true, false}) {
            // A new Changer for each count and mode starts from a fresh fake desktop.
            Changer changer(count, perMonitorFiles, landscape, portrait);
            std::vector<double> walls, cpus;
            for (int run = 0; run < runs; ++run) {
                // The process CPU clock sums every thread, so with several workers the CPU figure
                // can exceed the wall figure.
                const double wall = Now(CLOCK_MONOTONIC), cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
                if (!changer.Change()) return 1;
                walls.push_back(Now(CLOCK_MONOTONIC) - wall);
                cpus.push_back(Now(CLOCK_PROCESS_CPUTIME_ID) - cpu);
            }
            std::sort(walls.begin(), walls.end());
            std::sort(cpus.begin(), cpus.end());
            double* row = figures[perMonitorFiles ? 0 : 1];
            // The median after sorting: with five runs this is index 2, and with one run index 0.
            row[0] = walls[walls.size() / 2];
            row[1] = cpus[cpus.size() / 2];
            // The peak comes from a fresh process, so the heap left by the timed runs above
            // doesn't enter it.
            row[2] = PeakInFreshProcess(self, count, perMonitorFiles, landscapeFile, portraitFile);
        }
        std::printf("%d: %-25s | %8.1f %8.1f %10.1f | %8.1f %8.1f %10.1f\n", count, kMonitorNames[count - 1],
                    figures[0][0], figures[0][1], figures[0][2], figures[1][0], figures[1][1], figures[1][2]);
    }
    // The saved photos are removed once every row is printed.
    std::remove(landscapeFile.c_str());
    std::remove(portraitFile.c_str());
    return 0;
}

}  // namespace rotapix::bench
