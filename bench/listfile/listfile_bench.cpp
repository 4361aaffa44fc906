// Figures for the list files and the JPEG test:
//  - save and load of "lista.bin" with 100 000 items and 20 thumbnails,
//    compressed and stored: best time of several runs, and the peak memory
//    the operation adds (measured in a forked child, so runs do not mask
//    each other's high-water marks);
//  - JPEG tests per second over 2000 generated files read from disk in
//    slices, the way the program reads them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/listfile/jpeg_check.h"
#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"
#include "test_images.h"

namespace {

using namespace rotapix::core::listfile;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kItems = 100000;
constexpr size_t kThumbnails = 20;
constexpr size_t kJpegFiles = 2000;
// Five runs per figure: Measure keeps the best time of five inside its child, and each JPEG test
// pass keeps its fastest of five.
constexpr int kRuns = 5;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Resident set in KiB: the second field of /proc/self/statm (resident pages) times the page size;
// if the file cannot be opened or read, it gives 0.
long CurrentRssKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the operation in a child: best time of kRuns, and peak memory above
// what the child started with.
void Measure(const char* label, const std::function<void()>& operation) {
    // Flushed before fork, so text still waiting in the stdout buffer is not printed a second time
    // by the child.
    std::fflush(stdout);
    const pid_t child = fork();
    // Only the child runs the operation. ru_maxrss is its high-water mark (in KiB on Linux), and
    // subtracting the resident set it held at the start leaves what the runs added.
    if (child == 0) {
        const long startKiB = CurrentRssKiB();
        double best = 1e300;
        for (int run = 0; run < kRuns; ++run) {
            const auto begin = Clock::now();
            operation();
            best = std::min(best, Ms(Clock::now() - begin));
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("  %-22s %9.1f ms   peak memory +%.1f MiB\n", label, best, (usage.ru_maxrss - startKiB) / 1024.0);
        std::fflush(stdout);
        // _exit ends the child without returning into main, so only the parent goes on to the next
        // measurement.
        _exit(0);
    }
    int status = 0;
    // Waits for the child so its line is printed before the next measurement starts; the exit
    // status is not looked at.
    waitpid(child, &status, 0);
}

// A 150 x 113 thumbnail of a 4000 x 3000 source (150 * 3000 / 4000 = 112.5, given as 113). Only
// the first width * 3 bytes of each RowBytes row are filled with a gradient plus noise below 24;
// any rest of the row stays zero.
Thumbnail MakeThumbnail(std::mt19937& random) {
    Thumbnail t;
    t.sourceWidth = 4000;
    t.sourceHeight = 3000;
    t.width = 150;
    t.height = 113;
    const size_t row = RowBytes(t.width, 24);
    t.rows.assign(row * t.height, 0);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width * 3; ++x) t.rows[y * row + x] = static_cast<uint8_t>(x + y + random() % 24);
    }
    return t;
}

ListFile MakeList() {
    // A fixed seed gives the same list, and so the same file, on every run.
    std::mt19937 random(7);
    ListFile list;
    for (size_t i = 0; i < kThumbnails; ++i) list.thumbnails.push_back(MakeThumbnail(random));
    list.items.reserve(kItems);
    for (size_t i = 0; i < kItems; ++i) {
        ListItem item;
        const std::string name = "IMG_" + std::to_string(100000 + random() % 900000) + ".jpg";
        // The folder year changes every 5000 items, 2000 to 2019 for the 100 000 items (99 999 /
        // 5000 = 19). The names are IMG_ plus six digits.
        item.SetPathUtf8("C:\\Users\\Someone\\Pictures\\Holiday " + std::to_string(2000 + i / 5000) + "\\" + name);
        item.bottom.text = std::u16string(name.begin(), name.end());
        // Only the first kThumbnails items point at a thumbnail and carry the yellow info text.
        if (i < kThumbnails) {
            item.thumbnailIndex = static_cast<int32_t>(i);
            const std::string info = "4000 x 3000 x 24 - " + std::to_string(i);
            item.info.text = std::u16string(info.begin(), info.end());
            item.info.background = kColourYellow;
            item.info.transparent = 0;
        }
        list.items.push_back(std::move(item));
    }
    return list;
}

void BenchListFile() {
    std::printf("lista.bin: %zu items, %zu thumbnails of 150 x 113\n", kItems, kThumbnails);
    const ListFile list = MakeList();
    for (const bool compressed : {true, false}) {
        // Written once outside Measure, so each save run checks its size against it and each load
        // run reads it. A mismatch aborts the child, and that line is then not printed.
        const std::string bytes = WriteListFile(list, compressed);
        std::printf(" %s: file %.1f MiB\n", compressed ? "compressed" : "stored", bytes.size() / 1048576.0);
        Measure("save", [&] {
            if (WriteListFile(list, compressed).size() != bytes.size()) std::abort();
        });
        Measure("load", [&] {
            if (ReadListFile(bytes).list.items.size() != kItems) std::abort();
        });
    }
}

// Random RGB rows, so the files are as large as photos of their size.
std::string EncodeJpeg(int width, int height, size_t app1Bytes, std::mt19937& random) {
    // Quality 75. Any APP1 block is filled with 'x', and one row buffer is refilled with fresh
    // random bytes for every row.
    rotapix::test_images::JpegSettings settings(75);
    if (app1Bytes > 0) {  // in the place and of the size of a camera's metadata block
        settings.markers.emplace_back(JPEG_APP0 + 1, std::string(app1Bytes, 'x'));
    }
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    return rotapix::test_images::EncodeJpegRows(width, height, 3, settings, [&](int) {
        for (uint8_t& sample : row) sample = static_cast<uint8_t>(random());
        return row.data();
    });
}

// Feeds the file slice by slice until the tester gives a verdict other than NeedMore; at end of
// file, or on an empty file, Finish decides. The caller's slice buffer is reused for every file.
bool TestFile(const fs::path& path, std::vector<char>& slice) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    JpegTester tester;
    for (;;) {
        file.read(slice.data(), static_cast<std::streamsize>(slice.size()));
        const auto got = static_cast<size_t>(file.gcount());
        if (got == 0) return tester.Finish() == JpegVerdict::Pass;
        const JpegVerdict verdict = tester.Feed(std::string_view(slice.data(), got));
        if (verdict != JpegVerdict::NeedMore) return verdict == JpegVerdict::Pass;
    }
}

void BenchJpegTest() {
    // The process id in the folder name keeps two runs at once from sharing files.
    const fs::path folder = fs::temp_directory_path() / ("rotapix-jpeg-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::mt19937 random(11);
    std::vector<fs::path> paths;
    size_t totalBytes = 0;
    for (size_t i = 0; i < kJpegFiles; ++i) {
        // Every tenth file is cut short and every fiftieth is not a JPEG at all.
        std::string bytes = EncodeJpeg(320 + static_cast<int>(i % 7) * 16, 240, i % 2 ? 20000 : 0, random);
        if (i % 10 == 3) bytes.resize(bytes.size() / 2);
        if (i % 50 == 7) bytes.assign(4096, 'z');
        totalBytes += bytes.size();
        paths.push_back(folder / ("image" + std::to_string(i) + ".jpg"));
        std::ofstream(paths.back(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<char> slice(kJpegTestSliceBytes);
    double best = 1e300;
    size_t passed = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Reset on each run, so the printed count comes from one pass over the files.
        passed = 0;
        const auto begin = Clock::now();
        for (const fs::path& path : paths) passed += TestFile(path, slice) ? 1 : 0;
        best = std::min(best, Ms(Clock::now() - begin));
    }
    // Tests per second are the files over the best time in seconds; microseconds each are the best
    // ms * 1000 over the files.
    std::printf("JPEG test: %zu files (%.1f MiB, %zu pass), %.0f tests/s (%.1f us each), 64 KiB slices from disk\n",
                paths.size(), totalBytes / 1048576.0, passed, paths.size() / (best / 1000.0),
                best * 1000.0 / paths.size());

    // The same files read whole into memory, so the second figure leaves out the disk reads and
    // the slicing.
    std::vector<std::string> inMemory;
    for (const fs::path& path : paths) {
        std::ifstream file(path, std::ios::binary);
        inMemory.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto begin = Clock::now();
        for (const std::string& bytes : inMemory) passed += PassesJpegTest(bytes) ? 1 : 0;
        best = std::min(best, Ms(Clock::now() - begin));
    }
    std::printf("JPEG test: %.0f tests/s over the same files already in memory\n", inMemory.size() / (best / 1000.0));
    fs::remove_all(folder);
}

}  // namespace

int main() {
    BenchListFile();
    BenchJpegTest();
    return 0;
}
