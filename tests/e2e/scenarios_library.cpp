// The image list: thumbnails made for what is shown (and an undecodable file
// dropped), the save command, and a damaged list file kept aside.

#include <windows.h>

#include <cmath>
#include <string>

#include "checks.h"
#include "control_actions.h"
#include "core/listfile/list_reader.h"
#include "fixtures.h"
#include "main_window.h"
#include "message_boxes.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kReactMs = 5000;

// Parses the list file from the program's folder with the core reader. It returns nullopt only
// when the file cannot be read, so a missing file is told apart from a damaged one, whose status
// the caller checks.
std::optional<core::listfile::ReadResult> ReadList(const ProgramUnderTest& app) {
    const auto bytes = ReadFileBytes(app.Path("lista.bin"));
    if (!bytes) return std::nullopt;
    return core::listfile::ReadListFile(*bytes);
}

}  // namespace

E2E_SCENARIO(image_list_thumbnails) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    // The English texts and the log line checked after the save depend on these settings.
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nNaplo=1\r\n");
    // Six files, one of them undecodable, so five should stay. The others differ in shape: wide,
    // tall, greyscale, smaller than a thumbnail, and very wide.
    WriteImageList(app, {{"landscape.jpg", PhotoJpeg(900, 600, 1)},
                         {"portrait.jpg", PhotoJpeg(480, 720, 2)},
                         {"grey.jpg", PhotoJpeg(640, 480, 3, true)},
                         {"broken.jpg", "this is no picture at all"},
                         {"small.jpg", PhotoJpeg(100, 60, 4)},
                         {"panorama.jpg", PhotoJpeg(1600, 400, 5)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND save = RequireControl(main, "Mentes");

    // The file it cannot decode leaves the list as every removed item does:
    // the count shows it and "lista.bin" is saved without it at once.
    const bool removed = WaitUntil(
        [&] {
            const auto listed = ReadList(app);
            // The file on disk and the count label must both show five at once. This is polled
            // every 300 ms for up to 15 s.
            return listed && listed->list.items.size() == 5 && GetText(RequireControl(main, "Label5")) == "5";
        },
        15000, 300);
    CHECK_MSG(removed, "broken.jpg did not leave lista.bin and the count by itself");

    // The view makes the thumbnails of what it shows; saving writes whatever
    // thumbnails exist by then.
    std::optional<core::listfile::ReadResult> saved;
    const bool complete = WaitUntil(
        [&] {
            // Each poll clicks save again, because thumbnails exist only once the view has made
            // them. A click that is not handled only fails that poll.
            if (Click(save) != Delivery::Handled) return false;
            saved = ReadList(app);
            return saved && saved->list.items.size() == 5 && saved->list.thumbnails.size() == 5;
        },
        15000, 300);
    // Taken before the REQUIRE, so a failing run still leaves a picture.
    run.Screenshot("thumbnails", main);
    REQUIRE_MSG(complete, "the saved list never held 5 items with 5 thumbnails");
    CHECK(saved->status == core::listfile::ReadStatus::Ok);
    CHECK_EQ(saved->version, 4);
    CHECK(saved->compressed);
    for (const auto& item : saved->list.items) CHECK_MSG(!EndsWith(item.PathUtf8(), "broken.jpg"), "broken.jpg kept");
    for (const auto& thumbnail : saved->list.thumbnails) {
        // Each thumbnail fits a 150-pixel box and reaches it on one side. The exception is a
        // thumbnail that kept its source width, as small.jpg (100 x 60) does, being smaller than
        // the box.
        CHECK_MSG(thumbnail.width <= 150 && thumbnail.height <= 150 &&
                      (thumbnail.width == 150 || thumbnail.height == 150 || thumbnail.width == thumbnail.sourceWidth),
                  "thumbnail " + std::to_string(thumbnail.width) + " x " + std::to_string(thumbnail.height));
        // Proportions kept to within a pixel.
        const double source = double(thumbnail.sourceWidth) / thumbnail.sourceHeight;
        // For example, panorama.jpg is 1600 x 400, a ratio of 4.0. A 150 x 37 thumbnail gives
        // 4.05, within the tolerance of 0.2.
        const double made = double(thumbnail.width) / thumbnail.height;
        CHECK_MSG(std::abs(source - made) < 0.05 * source, "proportions changed");
    }
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "5");
    CHECK_EQ(GetText(RequireControl(main, "pb1")), "Image list saved!");
    CHECK_MSG(Contains(Line(GetText(RequireControl(main, "logmemo1")), 0), " - Images saved to list"),
              "no log line for the save");
}

E2E_SCENARIO(damaged_list) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    const std::vector<std::wstring> paths = WriteImageList(
        app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}, {"c.jpg", PhotoJpeg(320, 240, 3)}});
    // The whole three-record list, which is then cut 30 bytes short so that its last record is
    // incomplete.
    const std::string whole = ListFileOf(paths, false);
    const std::string damaged = whole.substr(0, whole.size() - 30);  // the last record cut short
    app.WriteFile("lista.bin", damaged);

    Process& rotapix = app.Start();
    // The damage is reported in a message box titled Rotapix before the main window is looked for.
    // The driver waits up to 10 s for it.
    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 10000);
    REQUIRE_MSG(box, "no message about the damaged list");
    run.Screenshot("message");
    const std::string text = MessageBoxText(box);
    CHECK_MSG(Contains(text, "damaged"), "message " + Quote(text));
    // Only the path prefix is matched, since the suffix after "damaged-" is not predicted.
    CHECK_MSG(Contains(text, Narrow(app.Path("lista.bin.damaged-"))), "message does not name the kept file");
    CHECK(PressButton(box, IDOK));

    HWND main = RequireMainWindow(run, rotapix);
    // The two whole records before the cut survive.
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "2");
    CHECK_MSG(!FileExists(app.Path("lista.bin")), "the damaged file is still in the way of the next save");
    WIN32_FIND_DATAW found;
    // The kept copy is found by wildcard because its suffix is unknown; the first match is used.
    HANDLE search = FindFirstFileW((app.Folder() + L"lista.bin.damaged-*").c_str(), &found);
    REQUIRE_MSG(search != INVALID_HANDLE_VALUE, "no kept copy of the damaged file");
    FindClose(search);
    CHECK_EQ(ReadFileBytes(app.Folder() + found.cFileName), damaged);

    // A save writes a sound list of what was trusted and leaves the copy alone.
    CHECK_EQ(Click(RequireControl(main, "Mentes")), Delivery::Handled);
    // Read right after the click with no polling, so the save must be finished by the time the
    // click is handled.
    const auto saved = ReadList(app);
    REQUIRE(saved.has_value());
    CHECK(saved->status == core::listfile::ReadStatus::Ok);
    CHECK_EQ(saved->list.items.size(), size_t{2});
    // The save leaves the kept copy byte for byte as it was.
    CHECK_EQ(ReadFileBytes(app.Folder() + found.cFileName), damaged);
}

}  // namespace rotapix::e2e
