// Building the collection: a folder tree added through the browser, its
// thumbnails and its row in the folder table, a file deleted after the
// confirmation, and the list emptied; a folder table another program holds
// at start, and the verification after a folder of the list was deleted.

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
#include "win32.h"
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

// The whole file through a handle that is open already.
std::string ReadThrough(HANDLE file) {
    std::string bytes;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD done = 0;
    while (ReadFile(file, buffer, sizeof buffer, &done, nullptr) && done > 0) bytes.append(buffer, done);
    return bytes;
}

// Presses OK on the next message box "Rotapix" and returns its text; empty
// when none comes.
std::string AcknowledgeMessage(ScenarioRun& run, const Process& process, const std::string& label) {
    HWND box = WaitForMessageBox(process.Id(), "Rotapix", kReactMs);
    if (!CHECK_MSG(box, "no message box: " + label)) return {};
    run.Screenshot(label);
    const std::string text = MessageBoxText(box);
    CHECK(PressButton(box, IDOK));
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

// Another program holds "listak.bin" at start (opened sharing nothing): the
// user is told, a folder added shows in the window but is not kept, and
// neither the table nor the list file changes by a byte.
E2E_SCENARIO(held_folder_table) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    app.WriteFile("listak.bin", FolderTableOf("C:\\elsewhere\\", 2));
    MakeFolder(app, "pics");
    app.WriteFile("pics\\c.jpg", PhotoJpeg(320, 240, 3));
    const auto list = ReadFileBytes(app.Path("lista.bin"));
    const auto table = ReadFileBytes(app.Path("listak.bin"));
    const HANDLE opened =
        CreateFileW(app.Path("listak.bin").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE_MSG(opened != INVALID_HANDLE_VALUE, LastErrorText("holding listak.bin"));
    const UniqueHandle held(opened);

    Process& rotapix = app.Start();
    const std::string path = Narrow(app.Path("listak.bin"));
    const std::string atStart = AcknowledgeMessage(run, rotapix, "at-start");
    CHECK_MSG(Contains(atStart, "folder table file is there but cannot be read") && Contains(atStart, path),
              "message " + Quote(atStart));
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "2");

    REQUIRE_MSG(OpenFolderEntry(RequireControl(main, "dlb1"), "pics"), "no entry \"pics\" in the folder list");
    CHECK_EQ(Click(RequireControl(main, "Hozzaad")), Delivery::DialogOpened);
    const std::string added = AcknowledgeMessage(run, rotapix, "added");
    CHECK_MSG(Contains(added, "This change is not saved") && Contains(added, path), "message " + Quote(added));
    CHECK_MSG(WaitUntil([&] { return GetText(RequireControl(main, "Label5")) == "3"; }, kReactMs),
              "the added image does not show");
    // Told once: emptying the list says nothing more and deletes nothing.
    CHECK_EQ(Click(RequireControl(main, "RemoveAll")), Delivery::Handled);
    CHECK(Responds(main));

    CHECK_EQ(ReadThrough(held.get()), table.value_or(""));
    CHECK_EQ(ReadFileBytes(app.Path("lista.bin")), list);
}

// A folder of the list deleted while the program was not running: the
// verification removes its images and reports them. An image on a drive
// that is not there stays: the drive may be plugged in again.
E2E_SCENARIO(verification_deleted_folder) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    // Enough images before the doomed ones that the view never shows those,
    // so only the verification meets them.
    std::vector<std::wstring> paths;
    MakeFolder(app, "pics");
    const std::string photo = PhotoJpeg(160, 120, 1);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "pics\\" + std::to_string(10 + i) + ".jpg";
        app.WriteFile(name, photo);
        paths.push_back(app.Path(name));
    }
    paths.push_back(app.Path("gone\\sub\\x.jpg"));
    paths.push_back(app.Path("gone\\y.jpg"));
    // Wine knows no drive Q: unless one was set up; then that case is left out.
    const bool driveAbsent = GetFileAttributesW(L"Q:\\") == INVALID_FILE_ATTRIBUTES;
    if (driveAbsent) paths.push_back(L"Q:\\photos\\z.jpg");
    app.WriteFile("lista.bin", ListFileOf(paths, true));

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_EQ(Click(RequireControl(main, "Ellenorzes")), Delivery::Handled);
    // The recount finds fewer files than items (the table lists no folder) and asks.
    HWND question = WaitForMessageBox(rotapix.Id(), "Rotapix", 20000);
    REQUIRE_MSG(question, "the verification never ended");
    CHECK_MSG(Contains(MessageBoxText(question), "Re-read"), "message " + Quote(MessageBoxText(question)));
    CHECK(PressButton(question, IDNO));
    const std::string report = AcknowledgeMessage(run, rotapix, "report");
    const std::wstring errors = app.Path("rotapix_error.txt");
    CHECK_MSG(Contains(report, "were removed from the list") && Contains(report, Narrow(errors)),
              "message " + Quote(report));

    CHECK_EQ(ReadFileBytes(errors),
             Narrow(app.Path("gone\\y.jpg")) + "\r\n" + Narrow(app.Path("gone\\sub\\x.jpg")) + "\r\n");
    const size_t kept = driveAbsent ? 13 : 12;
    CHECK_MSG(WaitUntil([&] { return GetText(RequireControl(main, "Label5")) == std::to_string(kept); }, kReactMs),
              "count " + Quote(GetText(RequireControl(main, "Label5"))));
    const auto saved = ReadList(app);
    REQUIRE(saved.has_value());
    CHECK_EQ(saved->list.items.size(), kept);
    for (const auto& item : saved->list.items)
        CHECK_MSG(!Contains(item.PathUtf8(), "\\gone\\"), "still listed: " + item.PathUtf8());
    if (driveAbsent) CHECK_EQ(saved->list.items.back().PathUtf8(), std::string("Q:\\photos\\z.jpg"));
}

}  // namespace rotapix::e2e
