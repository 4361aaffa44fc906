// Building the collection: a folder tree added through the browser, its
// thumbnails and its row in the folder table, a file deleted after the
// confirmation, and the list emptied.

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

constexpr unsigned kReactMs = 10000;
constexpr unsigned kAnswerMs = 5000;

std::optional<core::listfile::ReadResult> ReadList(const ProgramUnderTest& app) {
    const auto bytes = ReadFileBytes(app.Path("lista.bin"));
    if (!bytes) return std::nullopt;
    return core::listfile::ReadListFile(*bytes);
}

std::vector<std::string> ListItems(HWND list) {
    DWORD_PTR count = 0;
    SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &count);
    std::vector<std::string> items;
    for (WPARAM i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length);
        std::wstring text(length + 1, L'\0');
        SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kAnswerMs,
                            &length);
        text.resize(length);
        text.erase(0, text.find_first_not_of(L' '));  // the folder list indents by level
        items.push_back(Narrow(text));
    }
    return items;
}

// A double click on an entry of the folder list, as the list box reports it.
bool OpenFolderEntry(HWND folderList, const std::string& name) {
    const std::vector<std::string> items = ListItems(folderList);
    const auto found = std::find(items.begin(), items.end(), name);
    if (found == items.end()) return false;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(folderList, LB_SETCURSEL, static_cast<WPARAM>(found - items.begin()), 0, SMTO_ABORTIFHUNG,
                        kAnswerMs, &ignored);
    return SendMessageTimeoutW(GetParent(folderList), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(folderList), LBN_DBLCLK),
                               reinterpret_cast<LPARAM>(folderList), SMTO_ABORTIFHUNG, kAnswerMs, &ignored) != 0;
}

void MakeFolder(const ProgramUnderTest& app, const std::string& name) {
    CreateDirectoryW(app.Path(name).c_str(), nullptr);
}

// Lines joined by " | ", so a failure shows them on one line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? " | " : "") + lines[i];
    return text;
}

// The table as its window text shows it: lines of tab-separated cells.
std::string TableText(HWND grid) {
    std::string text = GetText(grid);
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, " | ");
    return text;
}

}  // namespace

E2E_SCENARIO(folder_tree_add_and_delete) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nNaplo=1\r\n");
    MakeFolder(app, "pics");
    MakeFolder(app, "pics\\sub");
    MakeFolder(app, "pics\\.cache");
    app.WriteFile("pics\\a.jpg", PhotoJpeg(640, 480, 1));
    app.WriteFile("pics\\b.JPG", PhotoJpeg(480, 640, 2));
    app.WriteFile("pics\\notes.png", "not an image we take");
    app.WriteFile("pics\\.cache\\c.jpg", PhotoJpeg(64, 64, 3));
    app.WriteFile("pics\\sub\\d.jpg", PhotoJpeg(800, 400, 4));
    // A name outside every single-byte code page.
    const std::string japanese = "pics\\sub\\\xE6\x97\xA5\xE6\x9C\xAC.jpg";
    app.WriteFile(japanese, PhotoJpeg(300, 300, 5));

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND folders = RequireControl(main, "dlb1");
    REQUIRE_MSG(OpenFolderEntry(folders, "pics"), "no entry \"pics\" in the folder list");
    CHECK_EQ(Joined(ListItems(RequireControl(main, "flb1"))), "a.jpg | b.JPG");

    CHECK_EQ(Click(RequireControl(main, "Hozzaad")), Delivery::Handled);
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "4");
    const std::string folder = Narrow(app.Path("pics\\"));
    HWND grid = RequireControl(main, "KonyvtarGrid1");
    CHECK_EQ(TableText(grid), "\tFolder\t4 | [x]\t" + folder + "\t4");
    const auto table = ReadFileBytes(app.Path("listak.bin"));
    REQUIRE_MSG(table.has_value(), "no listak.bin");
    const auto read = core::listfile::ReadFolderTableFile(*table);
    CHECK(read.status == core::listfile::TableReadStatus::Ok);
    CHECK_EQ(read.table.At(1, 1).text, folder);

    // Thumbnails of every file, the one with the Japanese name too.
    std::optional<core::listfile::ReadResult> saved;
    const bool complete = WaitUntil(
        [&] {
            if (Click(RequireControl(main, "Mentes")) != Delivery::Handled) return false;
            saved = ReadList(app);
            return saved && saved->list.items.size() == 4 && saved->list.thumbnails.size() == 4;
        },
        15000, 300);
    run.Screenshot("added", main);
    REQUIRE_MSG(complete, "the saved list never held 4 items with 4 thumbnails");
    std::vector<std::string> paths;
    for (const auto& item : saved->list.items) paths.push_back(item.PathUtf8());
    // The folder's files (in the order the file system lists them) before its subfolder's.
    std::vector<std::string> first(paths.begin(), paths.begin() + 2);
    std::sort(first.begin(), first.end());
    CHECK_EQ(Joined(first), folder + "a.jpg | " + folder + "b.JPG");
    CHECK_MSG(std::count(paths.begin(), paths.end(), Narrow(app.Path(japanese))) == 1, "the Japanese name is missing");

    // The first image is the next one and the one selected: delete it.
    const std::string doomed = paths[0];
    CHECK_EQ(Click(RequireControl(main, "DeleteImage1")), Delivery::DialogOpened);
    HWND box = WaitForMessageBox(rotapix.Id(), "Figyelmezet\xC3\xA9s", kReactMs);
    REQUIRE_MSG(box, "no confirmation");
    CHECK_EQ(MessageBoxText(box), "Are you sure, it permanently deletes the selected file:\n" + doomed);
    REQUIRE(PressButton(box, IDYES));
    CHECK_MSG(WaitUntil([&] { return GetText(RequireControl(main, "Label5")) == "3"; }, kReactMs),
              "the count did not go down");
    CHECK_MSG(!FileExists(Widen(doomed)), "the file is still on disk");
    CHECK_EQ(TableText(grid), "\tFolder\t3 | [x]\t" + folder + "\t3");
    saved = ReadList(app);
    REQUIRE(saved.has_value());
    CHECK_EQ(saved->list.items.size(), size_t{3});
    CHECK_MSG(Contains(GetText(RequireControl(main, "logmemo1")), " - File was deleted: " + doomed),
              "no log line for the deletion");
    CHECK(IsWindowEnabled(main));
}

E2E_SCENARIO(clear_list) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    core::listfile::TableContent table;
    table.cells.resize(9);
    table.At(2, 0).text = "2";
    for (int row = 1; row <= 2; ++row) {
        table.At(0, row) = {"", true, row == 1};
        table.At(1, row).text = "C:\\folder" + std::to_string(row) + "\\";
        table.At(2, row).text = "1";
    }
    app.WriteFile("listak.bin", core::listfile::WriteFolderTableFile(table, 0));

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND grid = RequireControl(main, "KonyvtarGrid1");
    CHECK_EQ(TableText(grid), "\tFolder\t2 | [x]\tC:\\folder1\\\t1 | [ ]\tC:\\folder2\\\t1");

    // The big preview slides in over the window on a double click on the
    // list, and goes on a click on itself.
    HWND preview = RequireControl(main, "Nagykep1");
    PostMessageW(RequireControl(main, "iemv1"), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 40));
    CHECK_MSG(WaitUntil([&] { return IsVisible(preview); }, kReactMs), "the big preview does not show");
    CHECK(Responds(main));  // the slide has ended
    run.Screenshot("preview", main);
    PostMessageW(preview, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    CHECK_MSG(WaitUntil([&] { return !IsVisible(preview); }, kReactMs), "the big preview does not go");

    CHECK_EQ(Click(RequireControl(main, "RemoveAll")), Delivery::Handled);
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "0");
    CHECK_EQ(TableText(grid), "\t\t | \t\t");
    CHECK_MSG(!FileExists(app.Path("listak.bin")), "listak.bin is still there");
    const auto saved = ReadList(app);
    REQUIRE(saved.has_value());
    CHECK(saved->list.items.empty());
    CHECK(FileExists(app.Path("a.jpg")));
}

}  // namespace rotapix::e2e
