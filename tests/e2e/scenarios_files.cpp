// Files the program finds in a state it did not leave them in: a settings
// file it cannot read, a "lista.bin" that is no list file, an image that is
// locked while its thumbnail is wanted.

#include <windows.h>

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
#include "win32.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kReactMs = 5000;
const std::string kIni = "Rotapix.ini";

// Opens the file as another program would; `share` says what it still
// allows the others.
UniqueHandle HoldOpen(const std::wstring& path, DWORD share) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Cuts the file or extends it with a hole (no disk space taken).
bool SetFileLength(const std::wstring& path, int64_t length) {
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    const UniqueHandle file(opened);
    LARGE_INTEGER end{};
    end.QuadPart = length;
    return SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get());
}

std::optional<core::listfile::ReadResult> ReadList(const ProgramUnderTest& app) {
    const auto bytes = ReadFileBytes(app.Path("lista.bin"));
    if (!bytes) return std::nullopt;
    return core::listfile::ReadListFile(*bytes);
}

}  // namespace

// A write starts from the file as it is; one that is there but cannot be
// read must not be replaced by a file holding the one key being written.
E2E_SCENARIO(settings_file_unreadable) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNyelv=2\r\nNaplo=0\r\nLogo=3\r\nKisablak sebesseg=1020\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND logging = RequireControl(main, "ocb17");
    const std::string before = ReadFileBytes(app.Path(kIni)).value_or("");
    const auto expectRefusedWrite = [&](const std::string& how) {
        CHECK_EQ(Click(logging), Delivery::DialogOpened);
        HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", kReactMs);
        if (!CHECK_MSG(box, how + ": no message box \"Rotapix\" after the click")) return;
        run.Screenshot(how);
        const std::string text = MessageBoxText(box);
        const std::string expected = "Unable to write to " + Narrow(app.Path(kIni));
        CHECK_MSG(Contains(text, expected), how + ": message " + Quote(text) + " does not contain " + Quote(expected));
        CHECK(PressButton(box, IDOK));
    };

    // Another program holds it and lets nobody read it.
    {
        const UniqueHandle held = HoldOpen(app.Path(kIni), 0);
        REQUIRE_MSG(held != nullptr, LastErrorText("holding the settings file"));
        expectRefusedWrite("held");
    }
    CHECK_EQ(ReadFileBytes(app.Path(kIni)), before);
    // Too large for the program to read, with nothing holding it: only the
    // failed read stands between the write and a file replaced.
    REQUIRE(SetFileLength(app.Path(kIni), int64_t{3} << 30));
    expectRefusedWrite("too-large");
    CHECK(SetFileLength(app.Path(kIni), static_cast<int64_t>(before.size())));
    CHECK_EQ(ReadFileBytes(app.Path(kIni)), before);
    CHECK(Responds(main));

    // Readable again: the next change is written next to every other key.
    CHECK(!IsChecked(logging));
    CHECK_EQ(Click(logging), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path(kIni), "Beallitasok", "Naplo"), "1");
    CHECK_EQ(IniValue(app.Path(kIni), "Beallitasok", "Logo"), "3");
    CHECK_EQ(IniValue(app.Path(kIni), "Beallitasok", "Kisablak sebesseg"), "1020");
}

// Another program's file under the list's name is kept aside under a name
// and with a message that say what it is, not that a list is damaged.
E2E_SCENARIO(foreign_list_file) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNyelv=2\r\n");
    const std::string foreign = std::string("PK\x03\x04", 4) + "an archive, not an image list";
    app.WriteFile("lista.bin", foreign);

    Process& rotapix = app.Start();
    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 10000);
    REQUIRE_MSG(box, "no message about the list file");
    run.Screenshot("message");
    const std::string text = MessageBoxText(box);
    CHECK_MSG(Contains(text, "not an image list file") || Contains(text, "nem képlista"), "message " + Quote(text));
    CHECK_MSG(!Contains(text, "damaged") && !Contains(text, "sérült"), "message " + Quote(text));
    CHECK_MSG(Contains(text, Narrow(app.Path("lista.bin.not-a-list-"))), "message does not name the kept file");
    CHECK(PressButton(box, IDOK));
    // The loading goes on as for an empty list, which says so too.
    if (HWND empty = WaitForMessageBox(rotapix.Id(), "Rotapix", kReactMs)) CHECK(PressButton(empty, IDOK));

    HWND main = RequireMainWindow(run, rotapix);
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "0");
    CHECK_MSG(!FileExists(app.Path("lista.bin")), "the foreign file is still in the way of the next save");
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((app.Folder() + L"lista.bin.not-a-list-*").c_str(), &found);
    REQUIRE_MSG(search != INVALID_HANDLE_VALUE, "no kept copy of the foreign file");
    FindClose(search);
    CHECK_EQ(ReadFileBytes(app.Folder() + found.cFileName), foreign);
}

// An image that another program holds locked is not a broken image: its
// item stays, and its thumbnail is made once the file can be read.
E2E_SCENARIO(locked_image_keeps_its_item) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNyelv=2\r\n");
    const std::vector<std::wstring> paths = WriteImageList(
        app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}, {"c.jpg", PhotoJpeg(320, 240, 3)}});
    UniqueHandle held = HoldOpen(paths[1], 0);
    REQUIRE_MSG(held != nullptr, LastErrorText("locking b.jpg"));

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND save = RequireControl(main, "Mentes");
    std::optional<core::listfile::ReadResult> saved;
    const auto savedHas = [&](size_t thumbnails) {
        if (Click(save) != Delivery::Handled) return false;
        saved = ReadList(app);
        return saved && saved->list.thumbnails.size() == thumbnails;
    };
    REQUIRE_MSG(WaitUntil([&] { return savedHas(2); }, 15000, 300), "the thumbnails of a.jpg and c.jpg never came");
    CHECK_EQ(saved->list.items.size(), size_t{3});

    held.reset();
    const bool made = WaitUntil([&] { return savedHas(3); }, 15000, 300);
    run.Screenshot("thumbnails", main);
    REQUIRE_MSG(made, "the thumbnail of b.jpg was never made once it could be read");
    CHECK_EQ(saved->list.items.size(), size_t{3});
    CHECK_EQ(saved->list.items[1].PathUtf8(), Narrow(paths[1]));
}

}  // namespace rotapix::e2e
