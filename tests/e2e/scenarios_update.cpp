// Network services against a small HTTP server of the test suite: the
// update check, the signed self-update and its refusals (also of an older
// signed release), an unreachable site, a check that never ends, and the
// message to the maker.

#include <windows.h>

#include <memory>
#include <regex>
#include <string>

#include "checks.h"
#include "control_actions.h"
#include "http_server.h"
#include "main_window.h"
#include "message_boxes.h"
#include "program_under_test.h"
#include "release_key.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kReactMs = 10000;
// The install script waits for the program's end a second at a time and
// cmd.exe is slow to start under Wine.
constexpr unsigned kInstallMs = 60000;
const std::string kNoNewVersion = "No new version";
const std::string kFailed = "Dowdload error";
const std::string kRefused =
    "The downloaded update is not a complete copy of the program signed with the release key, so it was not "
    "installed. The current version stays.";
const std::string kNotOffered =
    "The downloaded update is not the newer version the update site announced, so it was not installed. The "
    "current version stays.";
constexpr char kNewVersion[] = "9999.12.31.9";
constexpr char kOldVersion[] = "2000.1.1.1";

// The program in its folder with a throwaway release key of the test in
// place of ours, English texts, and a site to point it at.
class UpdateFixture {
public:
    // The program's folder is named after the scenario and `folderSuffix`.
    explicit UpdateFixture(ScenarioRun& run, const std::string& folderSuffix = {})
        : run_(run), app(run.GetOptions().exe, run.Name() + folderSuffix) {
        ReplaceResource(app.Path("Rotapix.exe"), L"UPDATEKEY", key.PublicKeyInfo());
        original = ReadFileBytes(app.Path("Rotapix.exe")).value_or("");
        app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    }

    // Starts the program, points it at the site and shows the update group.
    HWND Start() {
        process = &app.Start();
        HWND main = RequireMainWindow(run_, *process);
        Require(SetText(RequireControl(main, "Url1"), site.BaseUrl()) == Delivery::Handled,
                "cannot point the program at the test site");
        Require(SelectPage(main, "aop1"), "the program settings page does not show");
        return main;
    }

    // Another build of `version`: the program with the test's key, that
    // version in its resources and a marker of its own.
    std::string Release(const std::string& version) const {
        const std::wstring path = app.Folder() + L"release.tmp";
        if (!CopyFileW(app.Path("Rotapix.exe").c_str(), path.c_str(), FALSE)) ThrowLastError("cannot copy the program");
        ReplaceResource(path, L"E2EMARKER", "served at " + std::to_string(GetTickCount()));
        ReplaceVersion(path, version);
        const std::string bytes = ReadFileBytes(path).value_or("");
        DeleteFileW(path.c_str());
        return bytes;
    }

    void Publish(const std::string& version, Reply program, const std::string& signature) {
        site.Serve("/rotapix.txt", Reply::Ok(version));
        site.Serve("/count.php", Reply::Ok("1"));
        site.Serve("/rotapix.new.sig", Reply::Ok(signature));
        site.Serve("/rotapix.new", std::move(program));
    }

    bool ProgramUnchanged() const { return ReadFileBytes(app.Path("Rotapix.exe")) == original; }
    bool NothingInstalled() const {
        return ProgramUnchanged() && !FileExists(app.Path("Rotapix.new")) && !FileExists(app.Path("rotapix.cmd")) &&
               process->Running();
    }

private:
    void Require(bool condition, const std::string& failure) {
        if (condition) return;
        run_.Fail(failure);
        throw ScenarioAborted{};
    }
    ScenarioRun& run_;

public:
    ProgramUnderTest app;
    TestReleaseKey key;
    TestHttpServer site;
    std::string original;
    Process* process = nullptr;
};

std::string Joined(const std::vector<std::string>& paths) {
    std::string joined;
    for (const std::string& path : paths) joined += (joined.empty() ? "" : " ") + path;
    return joined;
}

bool LabelShows(HWND label, const std::string& text) {
    return WaitUntil([&] { return GetText(label) == text; }, kReactMs);
}

// A main window of another process than `not_pid`.
HWND OtherMainWindow(DWORD not_pid, DWORD& pid) {
    for (HWND main : TopLevelWindows(0, kMainWindowClass)) {
        if (GetWindowThreadProcessId(main, &pid) && pid != not_pid && IsVisible(main)) return main;
    }
    return nullptr;
}

std::wstring ImagePath(DWORD pid) {
    UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return {};
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    return QueryFullProcessImageNameW(process.get(), 0, path, &size) ? std::wstring(path, size) : std::wstring();
}

// Closes a program the driver did not start, as a user would; one that
// stays is ended, so that no later scenario meets its window. False when it
// had to be ended.
bool CloseProgram(HWND main, DWORD pid) {
    UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid));
    if (!process) return false;
    PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.get(), kReactMs) == WAIT_OBJECT_0) return true;
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), kReactMs);
    return false;
}

// Ends every copy of the program that the driver did not start itself (the
// one the install script started), whatever became of the scenario.
class StrayPrograms {
public:
    explicit StrayPrograms(DWORD started) : started_(started) {}
    ~StrayPrograms() {
        for (HWND main : TopLevelWindows(0, kMainWindowClass)) {
            DWORD pid = 0;
            if (GetWindowThreadProcessId(main, &pid) && pid != started_) CloseProgram(main, pid);
        }
    }

private:
    DWORD started_;
};

}  // namespace

E2E_SCENARIO(update_same_version) {
    UpdateFixture update(run);
    HWND main = update.Start();
    const std::string version = GetText(RequireControl(main, "Edit1"));
    CHECK_MSG(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+\.\d+)")), "version " + Quote(version));
    update.site.Serve("/rotapix.txt", Reply::Ok(version));

    CHECK_EQ(Click(RequireControl(main, "ellenorzes1")), Delivery::Handled);
    CHECK(LabelShows(RequireControl(main, "Label11"), kNoNewVersion));
    CHECK_EQ(GetText(RequireControl(main, "Edit2")), version);
    CHECK_MSG(IsVisible(RequireControl(main, "aop2")), "the images page does not show");
    CHECK(!IsVisible(RequireControl(main, "letoltes1")));
    CHECK(!FindMessageBox(update.process->Id(), "Rotapix"));

    // One plain GET, fetched from the site itself.
    const auto requests = update.site.Requests();
    REQUIRE(requests.size() == 1u);
    CHECK_EQ(requests[0].method, std::string("GET"));
    CHECK_EQ(requests[0].path, std::string("/rotapix.txt"));
    CHECK_EQ(HeaderValue(requests[0].headers, "Accept"), std::string("text/html, */*"));
    CHECK_EQ(HeaderValue(requests[0].headers, "User-Agent"), std::string("Rotapix"));
    CHECK_EQ(HeaderValue(requests[0].headers, "Pragma"), std::string("no-cache"));
    CHECK_EQ(HeaderValue(requests[0].headers, "Cookie"), std::string());
}

E2E_SCENARIO(update_installs_signed_release) {
    // Blanks and a letter outside most code pages in the program's path. (A
    // "%" is left out: Wine's cmd.exe expands variables again inside the
    // values of %~dp0 and of variables, which Windows' does not.)
    UpdateFixture update(run, " \xC5\x91 x");
    const std::string release = update.Release(kNewVersion);
    REQUIRE(!release.empty() && release != update.original);
    update.Publish(kNewVersion, Reply::Ok(release), update.key.Sign(release));
    // A "ping" of someone else's next to the program: the script waits with
    // the system's own, which it calls by its full path.
    const std::string planted = "@echo planted> \"%~dp0planted.txt\"\r\n";
    update.app.WriteFile("ping.cmd", planted);
    update.app.WriteFile("ping.bat", planted);
    HWND main = update.Start();
    // The old program stays held until well after it has ended, so the
    // script must wait for it at least once.
    const std::wstring exe = update.app.Path("Rotapix.exe");
    const HANDLE holding = CreateFileW(exe.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE_MSG(holding != INVALID_HANDLE_VALUE, LastErrorText("cannot hold Rotapix.exe"));
    UniqueHandle held(holding);

    // Automatic update: no question on the way.
    CHECK_EQ(Click(RequireControl(main, "ocb18")), Delivery::Handled);
    CHECK_EQ(IniValue(update.app.Path("Rotapix.ini"), "Beallitasok", "AutomatikusFrissites"), std::string("1"));
    CHECK(IsChecked(RequireControl(main, "ocb7")));
    CHECK(Click(RequireControl(main, "ellenorzes1")) != Delivery::TimedOut);

    const Process& old = *update.process;
    const StrayPrograms restartedGoes(old.Id());
    CHECK_EQ(old.WaitForExit(kReactMs), std::optional<DWORD>(0));
    CHECK_EQ(Joined(update.site.Paths()), std::string("/rotapix.txt /count.php /rotapix.new.sig /rotapix.new"));
    Sleep(3000);
    CHECK_MSG(ReadFileBytes(exe) == update.original, "the program was replaced while held");
    held.reset();

    // The script moves the download into place, starts it and goes.
    CHECK_MSG(WaitUntil([&] { return ReadFileBytes(exe) == release; }, kInstallMs),
              "Rotapix.exe does not hold the served program");
    CHECK_MSG(WaitUntil([&] { return !FileExists(update.app.Path("Rotapix.new")); }, kInstallMs),
              "Rotapix.new is still there");
    CHECK_MSG(WaitUntil([&] { return !FileExists(update.app.Path("rotapix.cmd")); }, kInstallMs),
              "rotapix.cmd is still there");
    CHECK_MSG(!FileExists(update.app.Path("planted.txt")), "the planted ping ran");
    DWORD pid = 0;
    HWND restarted = nullptr;
    CHECK_MSG(WaitUntil([&] { return (restarted = OtherMainWindow(old.Id(), pid)) != nullptr; }, kInstallMs),
              "the new program did not start");
    if (!restarted) return;
    CHECK(Responds(restarted));
    CHECK_EQ(GetText(RequireControl(restarted, "Edit1")), std::string(kNewVersion));
    run.Screenshot("restarted");
    const std::wstring image = ImagePath(pid);
    CHECK_MSG(lstrcmpiW(image.c_str(), exe.c_str()) == 0, "the new program runs from " + Narrow(image));
    CHECK_MSG(CloseProgram(restarted, pid), "the new program does not end");
}

E2E_SCENARIO(update_refuses_bad_downloads) {
    UpdateFixture update(run);
    const std::string release = update.Release(kNewVersion);
    const std::string signature = update.key.Sign(release);
    HWND main = update.Start();
    CHECK_EQ(Click(RequireControl(main, "ocb18")), Delivery::Handled);
    HWND status = RequireControl(main, "Label11");

    // Cut short on the way: the announced length never arrives.
    update.Publish(kNewVersion, Reply::CutShort(release.substr(0, release.size() / 2), release.size()), signature);
    CHECK_EQ(Click(RequireControl(main, "ellenorzes1")), Delivery::Handled);
    CHECK(LabelShows(status, kFailed));
    CHECK(!FindMessageBox(update.process->Id(), "Rotapix"));
    CHECK(update.NothingInstalled());

    // Whole as served, but not what was signed.
    std::string tampered = release;
    tampered[tampered.size() / 2] ^= 0x20;
    struct Case {
        const char* name;
        Reply program;
    };
    const Case cases[] = {
        {"tampered", Reply::Ok(tampered)},
        {"cut short without a length", Reply::WithoutLength(release.substr(0, release.size() / 2))},
    };
    for (const Case& c : cases) {
        update.Publish(kNewVersion, c.program, signature);
        CHECK_EQ(Click(RequireControl(main, "ellenorzes1")), Delivery::DialogOpened);
        HWND box = WaitForMessageBox(update.process->Id(), "Rotapix", kReactMs);
        if (!CHECK_MSG(box, std::string(c.name) + ": no message box")) continue;
        CHECK_EQ(MessageBoxText(box), kRefused);
        run.Screenshot(std::string("refused-") + c.name, box);
        CHECK(PressButton(box, IDOK));
        CHECK(LabelShows(status, kFailed));
        CHECK(update.NothingInstalled());
    }
}

// An older release signed with the release key rolls nobody back, whether
// the site announces it as what it is or as the newer version it hands out.
E2E_SCENARIO(update_refuses_an_older_release) {
    UpdateFixture update(run);
    const std::string old = update.Release(kOldVersion);
    const std::string signature = update.key.Sign(old);
    HWND main = update.Start();
    CHECK_EQ(Click(RequireControl(main, "ocb18")), Delivery::Handled);
    HWND status = RequireControl(main, "Label11");
    HWND check = RequireControl(main, "ellenorzes1");

    update.Publish(kOldVersion, Reply::Ok(old), signature);
    CHECK_EQ(Click(check), Delivery::Handled);
    CHECK(LabelShows(status, kNoNewVersion));
    CHECK_EQ(Joined(update.site.Paths()), std::string("/rotapix.txt"));
    CHECK(!IsVisible(RequireControl(main, "letoltes1")));
    CHECK(update.NothingInstalled());

    update.Publish(kNewVersion, Reply::Ok(old), signature);
    CHECK_EQ(Click(check), Delivery::DialogOpened);
    HWND box = WaitForMessageBox(update.process->Id(), "Rotapix", kReactMs);
    REQUIRE_MSG(box, "no message box");
    CHECK_EQ(MessageBoxText(box), kNotOffered);
    run.Screenshot("not-offered", box);
    CHECK(PressButton(box, IDOK));
    CHECK(LabelShows(status, kFailed));
    CHECK_EQ(Joined(update.site.Paths()),
             std::string("/rotapix.txt /rotapix.txt /count.php /rotapix.new.sig /rotapix.new"));
    CHECK(update.NothingInstalled());

    // A version text longer than any version: the check fails, and what it
    // showed before stays.
    update.site.Serve("/rotapix.txt", Reply::Ok(std::string(kNewVersion) + std::string(300, ' ')));
    CHECK_EQ(Click(check), Delivery::Handled);
    CHECK(LabelShows(status, kFailed));
    CHECK_EQ(GetText(RequireControl(main, "Edit2")), std::string(kNewVersion));
    CHECK(update.NothingInstalled());
}

E2E_SCENARIO(update_server_down) {
    UpdateFixture update(run);
    HWND main = update.Start();
    HWND status = RequireControl(main, "Label11");
    for (const std::string& site : {ClosedPortUrl(), update.site.BaseUrl() + "missing/"}) {
        CHECK_EQ(SetText(RequireControl(main, "Url1"), site), Delivery::Handled);
        CHECK_EQ(Click(RequireControl(main, "ellenorzes1")), Delivery::Handled);
        CHECK_MSG(LabelShows(status, kFailed), "status " + Quote(GetText(status)) + " for " + site);
        // The spinner has stopped.
        Sleep(1500);
        CHECK_EQ(GetText(status), kFailed);
    }
    CHECK_EQ(Joined(update.site.Paths()), std::string("/missing/rotapix.txt"));
}

E2E_SCENARIO(update_check_ends_with_the_program) {
    UpdateFixture update(run);
    update.site.Serve("/rotapix.txt", Reply{200, "", std::nullopt, true});
    HWND main = update.Start();
    HWND status = RequireControl(main, "Label11");
    // The check waits without limit while the window goes on working.
    CHECK_EQ(Click(RequireControl(main, "ellenorzes1")), Delivery::TimedOut);
    CHECK(Responds(main));
    const std::string first = GetText(status);
    CHECK_MSG(StartsWith(first, "Finding update: "), "status " + Quote(first));
    CHECK_MSG(WaitUntil([&] { return GetText(status) != first; }, 3000), "the spinner does not turn");
    // Closing the program ends the waiting check, and the program.
    PostMessageW(main, WM_CLOSE, 0, 0);
    CHECK_EQ(update.process->WaitForExit(kReactMs), std::optional<DWORD>(0));
}

E2E_SCENARIO(contact_form_posts_encoded_fields) {
    UpdateFixture update(run);
    update.site.Serve("/contact.php", Reply::Ok("<html>Thank you</html>"));
    HWND main = update.Start();
    REQUIRE(SelectPage(main, "aop3"));
    const std::string version = GetText(RequireControl(main, "Edit1"));

    HWND address = RequireControl(main, "emailedit1");
    CHECK_EQ(SetText(address, "a&b=c d@x.hu"), Delivery::Handled);
    // Typed into the box, which reports it as a change.
    HWND text = RequireControl(main, "mail1");
    const std::wstring typed = L"Hi & you=me\r\n\u00c1rv\u00edz \u00e9s t\u00fck\u00f6r";
    SendMessageW(text, EM_SETSEL, 0, -1);
    SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
    CHECK_EQ(Click(RequireControl(main, "mailkuldes1")), Delivery::DialogOpened);
    HWND box = WaitForMessageBox(update.process->Id(), "Rotapix", kReactMs);
    REQUIRE_MSG(box, "no confirmation");
    CHECK_EQ(MessageBoxText(box), std::string("Message sent"));
    CHECK(PressButton(box, IDOK));

    const auto requests = update.site.Requests();
    REQUIRE(requests.size() == 1u);
    CHECK_EQ(requests[0].method, std::string("POST"));
    CHECK_EQ(requests[0].path, std::string("/contact.php"));
    CHECK_EQ(HeaderValue(requests[0].headers, "Content-Type"), std::string("application/x-www-form-urlencoded"));
    // The accented letters go as the bytes of the system's code page.
    std::string ansi(64, '\0');
    const std::wstring accented = L"\u00c1\u00ed\u00e9\u00fc\u00f6";
    ansi.resize(static_cast<size_t>(
        WideCharToMultiByte(CP_ACP, 0, accented.c_str(), -1, ansi.data(), 64, nullptr, nullptr) - 1));
    const auto hex = [&ansi](size_t i) {
        static const char digits[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(ansi[i]);
        return std::string("%") + digits[byte >> 4] + digits[byte & 15];
    };
    const std::string message =
        "Hi+%26+you%3Dme%0D%0A" + hex(0) + "rv" + hex(1) + "z+" + hex(2) + "s+t" + hex(3) + "k" + hex(4) + "r%0D%0A";
    const std::string& body = requests[0].body;
    const std::string name = "op=send&name=Rotapix - " + version + " - ";
    CHECK_MSG(StartsWith(body, name), "body " + Quote(body));
    CHECK_MSG(EndsWith(body, "&email=a%26b%3Dc+d%40x.hu&message=" + message + "&submit=Send+Message"),
              "body " + Quote(body));
    // The date and the time in the user's formats, with nothing between.
    const size_t stamp = name.size(), stampEnd = body.find("&email=");
    CHECK_MSG(stampEnd != std::string::npos &&
                  std::regex_search(body.substr(stamp, stampEnd - stamp), std::regex(R"(\d\d?:\d\d:\d\d)")),
              "no time in " + Quote(body));
    CHECK_EQ(GetText(RequireControl(main, "emailedit1")), std::string("a&b=c d@x.hu"));
}

}  // namespace rotapix::e2e
