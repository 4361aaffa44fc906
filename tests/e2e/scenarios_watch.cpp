// Keeping the collection honest: new files in a watched folder join the
// list after the quiet time, and the verification removes a broken image
// and reports it.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks.h"
#include "control_actions.h"
#include "core/listfile/folder_table_file.h"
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

// Ten seconds: how long the verification scenario gives a message box to appear or close, and the
// saved list to shrink.
constexpr unsigned kReactMs = 10000;

// Decodes the saved lista.bin and returns each item's UTF-8 path in list order; an unreadable file
// gives an empty vector, so a missing list shows as size 0.
std::vector<std::string> SavedPaths(const ProgramUnderTest& app) {
    std::vector<std::string> paths;
    const auto bytes = ReadFileBytes(app.Path("lista.bin"));
    if (!bytes) return paths;
    for (const auto& item : core::listfile::ReadListFile(*bytes).list.items) paths.push_back(item.PathUtf8());
    return paths;
}

// An exact, case-sensitive match, so callers build the expected path as the folder, trailing
// backslash included, followed by the name.
bool Holds(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The table as its window text shows it: lines of tab-separated cells.
std::string TableText(HWND grid) {
    std::string text = GetText(grid);
    // Each CR LF pair becomes " | ", so a grid with lines a and b reads "a | b"; the search
    // resumes at the replacement, which holds no CR LF, so the loop ends.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, " | ");
    return text;
}

}  // namespace

E2E_SCENARIO(watched_folder_takes_new_jpegs) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nNaplo=1\r\n");
    CreateDirectoryW(app.Path("watched").c_str(), nullptr);
    CreateDirectoryW(app.Path("source").c_str(), nullptr);
    // One image is listed from the start, inside the watched folder; with a, b, c and sub\e.jpg
    // arriving later, the count should reach 5.
    WriteImageList(app, {{"watched\\first.jpg", PhotoJpeg(320, 240, 1)}});
    const std::string folder = Narrow(app.Path("watched\\"));
    // The folder path keeps its trailing backslash, so folder + name equals the paths the list
    // saves.
    app.WriteFile("listak.bin", FolderTableOf(folder, 1));
    // All four JPEGs have the same bytes, yet each is expected in the list under its own name.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "e.jpg"})
        app.WriteFile(std::string("source\\") + name, PhotoJpeg(200, 150, 2));
    app.WriteFile("source\\d.png", "not a JPEG");
    // Present before watching starts; renaming it to .jpg while watching must not add it.
    app.WriteFile("watched\\renamed.bin", PhotoJpeg(200, 150, 3));

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    // The ini names no Konyvtarfigyeles, so the box starts unchecked; the click turns watching on
    // and saves 1.
    HWND watching = RequireControl(main, "ocb16");
    CHECK(!IsChecked(watching));
    // Watching on: the monitors are in place once the click is handled.
    CHECK_EQ(Click(watching), Delivery::Handled);
    CHECK(IsChecked(watching));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Konyvtarfigyeles"), std::string("1"));

    const auto copy = [&](const std::string& from, const std::string& to) {
        // With fail-if-exists set, a target already present fails the check instead of being
        // overwritten.
        CHECK_MSG(CopyFileW(app.Path("source\\" + from).c_str(), app.Path("watched\\" + to).c_str(), TRUE),
                  "cannot copy " + from);
    };
    copy("a.jpg", "a.jpg");
    copy("d.png", "d.png");
    copy("b.jpg", "b.jpg");
    CHECK(MoveFileW(app.Path("watched\\renamed.bin").c_str(), app.Path("watched\\renamed.jpg").c_str()));
    // A subfolder made while watching: Wine sees into those only, where
    // Windows sees the whole tree.
    CHECK(CreateDirectoryW(app.Path("watched\\sub").c_str(), nullptr));
    copy("e.jpg", "sub\\e.jpg");
    copy("c.jpg", "c.jpg");
    // The quiet time is measured from this last copy; the unsigned subtraction below stays right
    // across a GetTickCount wrap.
    const DWORD lastCopy = GetTickCount();

    HWND count = RequireControl(main, "Label5");
    // Label5 shows the list's size, polled every 100 ms for up to 25 s, room enough for the 9 s
    // minimum checked below.
    const bool added = WaitUntil([&] { return GetText(count) == "5"; }, 25000, 100);
    const DWORD waited = GetTickCount() - lastCopy;
    run.Screenshot("added", main);
    REQUIRE_MSG(added, "the list never held 5 items; it shows " + GetText(count));
    CHECK_MSG(waited >= 9000, "added after " + std::to_string(waited) + " ms, before the quiet time");

    const std::vector<std::string> paths = SavedPaths(app);
    CHECK_EQ(paths.size(), size_t{5});
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "sub\\e.jpg"})
        CHECK_MSG(Holds(paths, folder + name), std::string("the list lacks ") + name);
    CHECK_MSG(!Holds(paths, folder + "renamed.jpg"), "the renamed file was added");
    CHECK_EQ(TableText(RequireControl(main, "KonyvtarGrid1")), "\tFolder\t5 | [x]\t" + folder + "\t5");
    const auto table = ReadFileBytes(app.Path("listak.bin"));
    REQUIRE(table.has_value());
    // The saved table must carry the same 5 in cell At(2, 1), so the count reaches disk and not
    // only the grid.
    CHECK_EQ(core::listfile::ReadFolderTableFile(*table).table.At(2, 1).text, std::string("5"));
    // "4 db" counts the four JPEGs; d.png and the renamed file are not among them.
    CHECK_MSG(Contains(GetText(RequireControl(main, "logmemo1")), " - New files are detected: DirTimer1 - 4 db"),
              "no log line for the new files");
}

E2E_SCENARIO(verification_removes_a_broken_image) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    // listed[1] is b.jpg, the image damaged below and the path the error file must hold.
    const std::vector<std::wstring> listed = WriteImageList(
        app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}, {"c.jpg", PhotoJpeg(320, 240, 3)}});

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE(SelectPage(main, "aop2"));
    // Damaged behind the program's back once the view holds its thumbnail,
    // so the view keeps the item and only the verification finds it.
    REQUIRE_MSG(WaitUntil(
                    [&] {
                        // Each attempt saves with Mentes and reads lista.bin back; a click that is
                        // not handled counts as a failed attempt.
                        if (Click(RequireControl(main, "Mentes")) != Delivery::Handled) return false;
                        const auto bytes = ReadFileBytes(app.Path("lista.bin"));
                        return bytes && core::listfile::ReadListFile(*bytes).list.thumbnails.size() == 3;
                    },
                    15000, 300),
                "the view never made the 3 thumbnails");
    app.WriteFile("b.jpg", "broken");
    CHECK_EQ(Click(RequireControl(main, "Ellenorzes")), Delivery::Handled);

    // No folder is listed: the recount finds fewer files than items and asks.
    HWND question = WaitForMessageBox(rotapix.Id(), "Rotapix", kReactMs);
    REQUIRE_MSG(question, "no recount question");
    CHECK_MSG(Contains(MessageBoxText(question), "After recalculating the images difference in the number.") &&
                  Contains(MessageBoxText(question), "Re-read the list of directories?"),
              "question text: " + MessageBoxText(question));
    // No declines re-reading the folder list; the report of the broken image should follow.
    REQUIRE(PressButton(question, IDNO));
    // Waiting for the question to close keeps the next search from finding the same box again.
    REQUIRE(WaitUntil([&] { return !IsWindow(question); }, kReactMs));

    HWND report = WaitForMessageBox(rotapix.Id(), "Rotapix", kReactMs);
    REQUIRE_MSG(report, "no report of the broken image");
    const std::string reportPath = Narrow(app.Path("rotapix_error.txt"));
    CHECK_MSG(Contains(MessageBoxText(report), "The following pictures are incorrect and were removed from the list:"),
              "report text: " + MessageBoxText(report));
    CHECK_MSG(Contains(MessageBoxText(report), reportPath), "report text: " + MessageBoxText(report));
    run.Screenshot("report", main);
    REQUIRE(PressButton(report, IDOK));

    // The error file holds exactly b.jpg's path and one CR LF.
    CHECK_EQ(ReadAnsiText(app.Path("rotapix_error.txt")), Narrow(listed[1]) + "\r\n");
    CHECK_MSG(Contains(GetText(RequireControl(main, "hibaskepmemo")), Narrow(listed[1])), "the memo lacks the file");
    // Polled, since the shorter list is not read back until it reaches disk.
    CHECK_MSG(WaitUntil([&] { return SavedPaths(app).size() == 2; }, kReactMs), "the list was not saved with 2 items");
    // The report left the image settings page in front.
    CHECK(IsVisible(RequireControl(main, "hibaskepmemo")));
    REQUIRE(SelectPage(main, "aop2"));
    // With the verification over, the page is expected to offer Ellenorzes and hide Megszakit.
    CHECK(IsVisible(RequireControl(main, "Ellenorzes")));
    CHECK(!IsVisible(RequireControl(main, "Megszakit")));
}

}  // namespace rotapix::e2e
