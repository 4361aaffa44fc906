// A benchmark, not a test: how long the real program takes from a request
// to change the wallpaper to the new bitmap on disk and to the registry
// value naming it, for a 24-megapixel photo and two 1920 x 1280 ones, asked
// for by the Change button, the companion window's Change button and the
// hotkey. It prints figures and checks only that each change applied the
// right image at the right size. scripts/bench-change.sh runs it at
// 1920 x 1080 and 3840 x 2160 next to the native benchmark and vipsthumbnail.
//
// The images come from the folder named by ROTAPIX_BENCH_IMAGES (the
// benchmark's own "landscape.jpg", "photo1920a.jpg" and "photo1920b.jpg"),
// so that every tool of a run reads the same files; without it they are
// made here the same way. ROTAPIX_BENCH_ROUNDS sets the rounds counted
// (five unless set). With ROTAPIX_TRACE set the program traces each
// change into that file, and the driver adds its own moments to it.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "checks.h"
#include "control_actions.h"
#include "core/geometry/placement.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

const std::string kDesktop = "Control Panel\\Desktop";
constexpr unsigned kChangeTimeoutMs = 60000;
// Between two changes the program finishes what it does after one.
constexpr unsigned kSettleMs = 700;

double NowMs() {
    LARGE_INTEGER frequency{}, now{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

std::wstring WindowsFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

uint64_t LastWrite(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// Width and height from a BMP's header; the pixels are not read.
std::optional<std::pair<int, int>> BitmapHeaderSize(const std::wstring& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes || bytes->size() < 26 || bytes->compare(0, 2, "BM") != 0) return std::nullopt;
    const auto at = [&](size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, bytes->data() + offset, 4);
        return value;
    };
    return std::make_pair(at(18), std::abs(at(22)));
}

void SetDesktopValue(const char* name, const std::wstring& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(kDesktop).c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegSetValueExW(key, Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

void AppendToFile(const std::wstring& path, const std::string& text) {
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

struct BenchImage {
    const char* name;
    int width;
    int height;
    unsigned seed;  // as the native benchmark makes it
};
const BenchImage kImages[] = {
    {"landscape.jpg", 6000, 4000, 1}, {"photo1920a.jpg", 1920, 1280, 21}, {"photo1920b.jpg", 1920, 1280, 22}};
// What each change of the cycle applies, and the image after it.
const char* const kCases[] = {"24 MP photo (next: 1920 x 1280)", "1920 x 1280 (next: 1920 x 1280)",
                              "1920 x 1280 (next: 24 MP photo)"};

std::string ImageBytes(const BenchImage& image) {
    const std::wstring folder = Environment(L"ROTAPIX_BENCH_IMAGES");
    if (!folder.empty()) {
        if (auto bytes = ReadFileBytes(folder + L"\\" + Widen(image.name))) return *bytes;
    }
    return PhotoJpeg(image.width, image.height, image.seed);
}

// Milliseconds from the request to each moment; -1 when not seen.
struct ChangeTimes {
    double bitmap = -1;
    double registry = -1;
    double handled = -1;
};

double Median(std::vector<double> values) {
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "-" for a moment not seen (a posted request has no moment it was handled).
std::string Ms(double value) {
    return value < 0 ? "-" : std::to_string(static_cast<int>(value + 0.5));
}

class ChangeBench {
public:
    ChangeBench(ScenarioRun& run, HWND main, std::vector<std::wstring> images, std::wstring trace)
        : run(run), main_(main), images_(std::move(images)), trace_(std::move(trace)) {
        const auto plan = [](const BenchImage& image) {
            const core::geometry::WallpaperResample resample =
                core::geometry::PlanWallpaperResample(5, {image.width, image.height}, {image.width, image.height},
                                                      {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
            return std::make_pair(resample.size.width, resample.size.height);
        };
        for (const BenchImage& image : kImages) sizes_.push_back(plan(image));
    }

    // One change asked for by `request`, which returns once the program has
    // taken it (a sent click: handled) or at once (a posted message).
    ChangeTimes Time(const std::string& label, const std::function<void()>& request, bool waits) {
        const int applied = next_;
        next_ = (next_ + 1) % static_cast<int>(images_.size());
        const uint64_t before = LastWrite(ours_);
        // The program writes the same value each time; emptied, its write shows.
        SetDesktopValue("Wallpaper", L"");
        std::atomic<double> handled{-1};
        const double start = NowMs();
        std::thread requester([&] {
            request();
            if (waits) handled = NowMs() - start;
        });
        ChangeTimes times;
        WaitUntil(
            [&] {
                const double now = NowMs() - start;
                // While the change moves the bitmaps there is a moment with none.
                if (times.bitmap < 0) {
                    const uint64_t written = LastWrite(ours_);
                    if (written != 0 && written != before) times.bitmap = now;
                }
                if (times.registry < 0 && RegistryString(HKEY_CURRENT_USER, kDesktop, "Wallpaper") == Narrow(ours_))
                    times.registry = now;
                return times.bitmap >= 0 && times.registry >= 0 && (!waits || handled >= 0);
            },
            kChangeTimeoutMs, 1);
        requester.join();
        times.handled = handled;
        Check(label, applied, times);
        Note(label, applied, start, times);
        Sleep(kSettleMs);
        return times;
    }

private:
    void Check(const std::string& label, int applied, const ChangeTimes& times) {
        CHECK_MSG(times.bitmap >= 0 && times.registry >= 0, label + ": no new bitmap or registry value");
        CHECK_MSG(WaitUntil([&] { return Responds(main_); }, kChangeTimeoutMs), label + ": the program hangs");
        CHECK_EQ(GetText(RequireControl(main_, "Edit1e")), Narrow(images_[applied]));
        const auto size = BitmapHeaderSize(ours_);
        CHECK_MSG(size == sizes_[applied], label + ": the bitmap has the wrong size");
    }

    // The driver's moments, on the trace's clock, after the program's lines.
    void Note(const std::string& label, int applied, double start, const ChangeTimes& times) {
        if (trace_.empty()) return;
        char line[512];
        std::snprintf(line, sizeof line,
                      "%12.3f driver: %s applies %s; bitmap at +%s ms, registry at +%s ms, handled at +%s ms\n\n",
                      start, label.c_str(), kImages[applied].name, Ms(times.bitmap).c_str(), Ms(times.registry).c_str(),
                      Ms(times.handled).c_str());
        AppendToFile(trace_, line);
    }

    ScenarioRun& run;
    HWND main_;
    std::vector<std::wstring> images_;
    std::wstring trace_;
    std::vector<std::pair<int, int>> sizes_;
    const std::wstring ours_ = WindowsFile(L"OrvaniWall.bmp");
    int next_ = 0;
};

}  // namespace

E2E_SCENARIO(bench_change) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    // No transition, Lanczos 3 as the other tools use it, the hotkey Ctrl+Alt+W.
    app.WriteFile("Rotapix.ini",
                  "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nSzuro=5\r\nBillentyu=1\r\nBillentyuParancs=49239\r\n");
    std::vector<FixtureImage> fixtures;
    for (const BenchImage& image : kImages) fixtures.push_back({image.name, ImageBytes(image)});
    const std::vector<std::wstring> images = WriteImageList(app, fixtures);
    Process& rotapix = app.Start();
    // A busy machine may take its time to start it.
    HWND main = RequireMainWindow(run, rotapix, 60000);
    REQUIRE(WaitUntil([&] { return IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Nyelv").has_value(); }, 60000));
    HWND companion = FindTopLevelWindow(rotapix.Id(), kCompanionWindowClass);
    REQUIRE_MSG(companion, "no companion window");
    HWND button = RequireControl(main, "ValtKovetkezo1");
    HWND companionButton = RequireControl(companion, "HintValt1");
    const ATOM hotkey = GlobalFindAtomW(L"MyHotKey_1");
    REQUIRE_MSG(hotkey != 0, "the hotkey is not registered");

    const int asked = _wtoi(Environment(L"ROTAPIX_BENCH_ROUNDS").c_str());
    const int rounds = asked > 0 ? asked : 5;
    ChangeBench bench(run, main, images, Environment(L"ROTAPIX_TRACE"));
    struct Way {
        const char* name;
        std::function<void()> request;
        bool waits;
    };
    const Way ways[] = {
        {"Change button", [button] { SendMessageW(button, BM_CLICK, 0, 0); }, true},
        {"companion's Change", [companionButton] { SendMessageW(companionButton, BM_CLICK, 0, 0); }, true},
        {"hotkey", [main, hotkey] { PostMessageW(main, WM_HOTKEY, hotkey, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'W')); },
         false},
    };
    std::printf(
        "bench_change: %d x %d screen, no transition, Lanczos 3; ms from the request, median of %d after one "
        "round not counted\n",
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), rounds);
    std::printf("  %-20s %-34s %8s %8s %8s   %s\n", "request", "image applied", "bitmap", "registry", "handled",
                "bitmap each time");
    double buttonBitmaps[std::size(kCases)] = {};
    for (const Way& way : ways) {
        std::vector<ChangeTimes> times[std::size(kCases)];
        for (int round = 0; round <= rounds; ++round) {
            for (size_t i = 0; i < std::size(kCases); ++i) {
                const ChangeTimes t = bench.Time(std::string(way.name) + ", " + kCases[i], way.request, way.waits);
                if (round > 0) times[i].push_back(t);
            }
        }
        for (size_t i = 0; i < std::size(kCases); ++i) {
            std::vector<double> bitmap, registry, handled;
            std::string each;
            for (const ChangeTimes& t : times[i]) {
                bitmap.push_back(t.bitmap);
                registry.push_back(t.registry);
                handled.push_back(t.handled);
                char value[16];
                std::snprintf(value, sizeof value, " %.0f", t.bitmap);
                each += value;
            }
            std::printf("  %-20s %-34s %8s %8s %8s  %s\n", way.name, kCases[i], Ms(Median(bitmap)).c_str(),
                        Ms(Median(registry)).c_str(), Ms(Median(handled)).c_str(), each.c_str());
            if (&way == &ways[0]) buttonBitmaps[i] = Median(bitmap);
        }
    }
    // For scripts/bench-change.sh: the Change button's click to bitmap.
    std::printf("bench_change bitmap ms: big=%.0f small=%.0f small_before_big=%.0f\n", buttonBitmaps[0],
                buttonBitmaps[1], buttonBitmaps[2]);
    std::fflush(stdout);
}

}  // namespace rotapix::e2e
