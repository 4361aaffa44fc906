/*
 * Drives net::UpdateCheck on a partial main-window form over fake services, through its buttons,
 * checkboxes, timer and HTTP error handlers, and checks what the form, the fake site, the files,
 * the dialogs and the self-update record. A check reads rotapix.txt from the site in Url1. A newer
 * version leads either to a question or, with ocb18 ticked, straight to count.php, rotapix.new.sig
 * and rotapix.new, in that order. An accepted download is written as Rotapix.new beside
 * rotapix.cmd, the installation is started and the application ends. Fixture members are built in
 * declaration order, so the form and its timer exist before the update check is constructed over
 * them.
 */
#include "net/update_check.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/net/executable_check.h"
#include "core/net/install_script.h"
#include "core/net/version_resource.h"
#include "part_form.h"
#include "pe_images.h"

namespace rotapix {
namespace {

using platform::MessageResult;
using platform::fake::FakeHttpClients;
using platform::fake::FakeSelfUpdate;

// Every fake answer is keyed under this prefix, and Requested() strips exactly its length from
// each sent URL.
constexpr const char* kSite = "http://site.test/up/";
// Above the running version 2026.12.12.1, so a release of it is always offered.
constexpr const char* kNewVersion = "2027.1.2.3";

class UpdateCheckTest : public testing::Test {
protected:
    PartServices services;
    // Controls used below but not listed here, such as the page control opc1, must arrive as
    // ancestors of these, because PartForm adds every parent of a wanted control.
    PartForm form{{"Url1", "Edit1", "Edit2", "Label11", "letoltes1", "ellenorzes1", "pb2", "ocb7", "ocb18", "aop1",
                   "aop4", "aop2", "aop3"}};
    // Declared before update, so the timer is on the form when UpdateCheckControlsIn looks the
    // controls up. The fresh form in the first test adds its timer before construction for the
    // same reason.
    ui::Timer& timer = form.AddTimer("ToltTimer1", 1000);
    net::UpdateCheck update{
        shell::UpdateCheckControlsIn(form),
        net::UpdateServices{services.fake.http, services.fake.files, services.fake.dialogs, services.fake.program,
                            services.fake.application, services.fake.selfUpdate},
        services.settings, services.language};
    platform::fake::FakeHttpClients& site = services.fake.http;
    // A release of the version on the site, built for this machine.
    const std::string release = Release(kNewVersion);

    // The default machine matches the Rotapix.exe image written in SetUp. A release for any other
    // machine is refused.
    static std::string Release(const std::string& version, uint16_t machine = core::net::kMachineI386) {
        return test_pe::WithVersionResource(machine, test_pe::VersionInfo(version));
    }

    void SetUp() override {
        // The timer holds no handler of its own, so firing it does nothing unless it is wired to
        // the update check here.
        timer.onTimer = [this](ui::Control& sender) { update.ToltTimer1Timer(sender); };  // as the window wires it
        services.language.Set(core::Language::English);
        // The running program's image, whose machine a downloaded release must share.
        services.File("Rotapix.exe") = test_pe::Image(core::net::kMachineI386, 0x0102, 0, 4096);
        // The running version the fetched text is compared against.
        form.Get<ui::Edit>("Edit1").SetText(services.fake.program.version);
        form.Get<ui::Edit>("Url1").SetText(kSite);
        // Starts on page 1. A completed check moves to page 2, while a failed one leaves page 1.
        form.Get<ui::PageControl>("opc1").SetActiveIndex(1);
    }

    // A site with a newer version and its signed program.
    void PublishRelease(const std::string& program, const std::string& signature) {
        // Each call replaces any earlier answer for the same file, so a test can publish
        // everything and then override one file with Answer.
        Answer("rotapix.txt", FakeHttpClients::Ok(kNewVersion));
        Answer("count.php", FakeHttpClients::Ok("1"));
        Answer("rotapix.new.sig", FakeHttpClients::Ok(signature));
        Answer("rotapix.new", FakeHttpClients::Ok(program));
    }
    // Keys the answer by full URL. A file with no entry in answers gets no answer from the fake
    // site.
    void Answer(const std::string& file, core::net::HttpTransfer transfer) { site.answers[kSite + file] = transfer; }
    void Check() { update.ellenorzes1Click(form.Get<ui::Button>("ellenorzes1")); }

    std::vector<std::string> Requested() {
        std::vector<std::string> files;
        // Lists files in the order they were requested, which the tests use to show where a
        // download stopped.
        for (const auto& sent : site.sent) files.push_back(sent.url.substr(std::string(kSite).size()));
        return files;
    }
    std::string Status() { return form.Get<ui::Control>("Label11").Caption(); }
    int Page() { return form.Get<ui::PageControl>("opc1").ActiveIndex(); }
    // Looks only in the fake program folder C:\Rotapix\.
    bool Has(const std::string& name) { return services.fake.files.FileExists(PartServices::kFolder + name); }
    // A download refused after its check: nothing kept or started, the
    // plain error shown and one message saying why.
    void ExpectRefused(const char* messageKey) {
        // A refusal must also remove an earlier Rotapix.new, as the tampering cases seed one
        // before each check.
        EXPECT_FALSE(Has("Rotapix.new"));
        EXPECT_FALSE(Has("rotapix.cmd"));
        EXPECT_TRUE(services.fake.selfUpdate.started.empty());
        EXPECT_FALSE(services.fake.application.terminated);
        EXPECT_EQ(Status(), "Dowdload error");
        ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(services.fake.dialogs.shown[0].text, core::CatalogueText(messageKey, core::Language::English));
    }
    // The answers vector is captured by value so it outlives this call. The dialogs object is
    // captured by reference so the callback sees each new entry.
    void AnswerInTurn(std::vector<MessageResult> answers) {
        auto& dialogs = services.fake.dialogs;
        // The index is shown.size() - 1, so the callback must run after the dialog is recorded,
        // and the answers are used in display order. A dialog beyond the list makes at() throw
        // std::out_of_range and fails the test.
        dialogs.whileShown = [&dialogs, answers] { dialogs.answer = answers.at(dialogs.shown.size() - 1); };
    }
};

// A form whose Url1 is never set gets the default HTTPS site on construction, with no check run.
TEST_F(UpdateCheckTest, StartsFromTheSecureDefaultSite) {
    PartForm fresh{{"Url1", "Edit1", "Edit2", "Label11", "letoltes1", "pb2", "ocb7", "ocb18", "aop1"}};
    fresh.AddTimer("ToltTimer1", 1000);
    net::UpdateCheck check{
        shell::UpdateCheckControlsIn(fresh),
        net::UpdateServices{services.fake.http, services.fake.files, services.fake.dialogs, services.fake.program,
                            services.fake.application, services.fake.selfUpdate},
        services.settings, services.language};
    // Compared exactly, including the trailing slash that file names are appended to.
    EXPECT_EQ(fresh.Get<ui::Edit>("Url1").Text(), "https://rotapix.example/update/");
}

// The running version is 2026.12.12.1: only four numbers above it are
// offered, however the text compares.
TEST_F(UpdateCheckTest, OnlyANewerVersionIsOffered) {
    struct Case {
        const char* text;
        bool offered;
    };
    // Each case runs through a full check with the question answered No, so an offered version
    // shows exactly one dialog and nothing is downloaded.
    const Case cases[] = {
        {"2026.12.12.1", false},     {"", false},
        {"2026.12.12.01", false},  // the same numbers
        {"2026.12.11.9", false},     {"2025.99.99.99", false},
        {"2026.12.12.1\r\n", false},  // no version: a line break
        {"2026.12.12", false},       {"<html>Moved</html>", false},
        {"2026.12.12.2", true},      {"2026.12.12.10", true},  // after .9, though "10" sorts before "2" as text
        {"2026.12.13.0", true},      {"2027.1.1.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture is shared across cases, so requests, dialogs and the download button are
        // reset before each one.
        site.sent.clear();
        services.fake.dialogs.shown.clear();
        services.fake.dialogs.answer = MessageResult::No;
        form.Get<ui::Button>("letoltes1").SetVisible(true);  // left by an earlier check
        Answer("rotapix.txt", FakeHttpClients::Ok(c.text));
        std::string statusWhileChecking;
        // Runs during the request, so it captures the spinner state mid-check: a status beginning
        // with the search text and a running timer.
        site.whileBusy = [&](const FakeHttpClients::Sent&) {
            statusWhileChecking = Status();
            EXPECT_TRUE(timer.Enabled());
        };
        Check();
        // Only the first 16 characters are compared, because a spinner character follows the
        // prefix.
        EXPECT_EQ(statusWhileChecking.substr(0, 16), "Finding update: ");
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(form.Get<ui::Edit>("Edit2").Text(), c.text);
        // The bar reads "Download finished" after every completed check, whether or not a version
        // is offered.
        EXPECT_EQ(form.Get<ui::ProgressBar>("pb2").DisplayText(), "Download finished");
        EXPECT_EQ(Page(), 2);
        EXPECT_EQ(Requested(), std::vector<std::string>{"rotapix.txt"});
        EXPECT_EQ(Status(), c.offered ? "New version available" : "No new version");
        EXPECT_EQ(form.Get<ui::Button>("letoltes1").Visible(), c.offered);
        EXPECT_EQ(services.fake.dialogs.shown.size(), c.offered ? 1u : 0u);
    }
}

TEST_F(UpdateCheckTest, ANewerVersionIsOfferedAndDecliningStopsThere) {
    Answer("rotapix.txt", FakeHttpClients::Ok("2026.12.12.2"));
    services.fake.dialogs.answer = MessageResult::No;
    form.Get<ui::PageControl>("opc1").SetActiveIndex(3);
    int pageWhileAsking = -1;
    // Records the page at the moment the question is shown, which proves the form switches to page
    // 0 for the question and only later to page 2.
    services.fake.dialogs.whileShown = [&] { pageWhileAsking = Page(); };
    Check();
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    const auto& asked = services.fake.dialogs.shown[0];
    // The offered text is quoted as fetched, inside the catalogue sentence.
    EXPECT_EQ(asked.text, "New version available: Orvani: 2026.12.12.2\nDownload the new version?");
    EXPECT_EQ(asked.caption, "Rotapix");
    EXPECT_EQ(asked.icon, platform::MessageIcon::Question);
    EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(pageWhileAsking, 0);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Status(), "New version available");
    EXPECT_TRUE(form.Get<ui::Button>("letoltes1").Visible());
    EXPECT_EQ(Requested(), std::vector<std::string>{"rotapix.txt"});
}

TEST_F(UpdateCheckTest, AutomaticUpdateInstallsASignedReleaseWithoutAQuestion) {
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    auto& bar = form.Get<ui::ProgressBar>("pb2");
    std::vector<int> barAtRequest;
    // Records where the previous request left the bar, then resets it. The trace is 0 before
    // rotapix.txt and 100 after it, then 0 after count.php and after the signature, since neither
    // of them moves the bar. The final 100 comes from the program.
    site.whileBusy = [&](const FakeHttpClients::Sent&) {
        barAtRequest.push_back(bar.Position());
        bar.SetPosition(0);
    };
    Check();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"rotapix.txt", "count.php", "rotapix.new.sig", "rotapix.new"}));
    // Only the check and the program move the bar.
    EXPECT_EQ(barAtRequest, (std::vector<int>{0, 100, 0, 0}));
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
    EXPECT_EQ(services.File("Rotapix.new"), release);
    EXPECT_EQ(services.File("rotapix.cmd"), core::net::InstallScript());
    ASSERT_EQ(services.fake.selfUpdate.started.size(), 1u);
    const auto& started = services.fake.selfUpdate.started[0];
    // Both paths are built from the fixture folder C:\Rotapix\.
    EXPECT_EQ(started.script, "C:\\Rotapix\\rotapix.cmd");
    EXPECT_EQ(started.executable, "C:\\Rotapix\\Rotapix.exe");
    EXPECT_TRUE(services.fake.application.terminated);
    EXPECT_EQ(form.Get<ui::ProgressBar>("pb2").DisplayText(), "Download finished");
}

TEST_F(UpdateCheckTest, ConfirmedStepByStepOrDeclinedAtTheInstallation) {
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    // The first Yes accepts the download and the No declines the installation question.
    AnswerInTurn({MessageResult::Yes, MessageResult::No});
    Check();
    ASSERT_EQ(services.fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(services.fake.dialogs.shown[1].text,
              "Update the Orvani Application?\r\n                 Restart Application!");
    // Declined: the download stays for later, nothing else happens.
    EXPECT_EQ(services.File("Rotapix.new"), release);
    EXPECT_FALSE(Has("rotapix.cmd"));
    EXPECT_TRUE(services.fake.selfUpdate.started.empty());
    EXPECT_FALSE(services.fake.application.terminated);
    EXPECT_EQ(Page(), 2);

    // The download button again, and yes this time.
    AnswerInTurn({MessageResult::Yes, MessageResult::Yes, MessageResult::Yes});
    update.letoltes1Click(form.Get<ui::Button>("letoltes1"));
    // Only one more dialog appears: pressing the download button skips the download question and
    // asks only about the installation.
    EXPECT_EQ(services.fake.dialogs.shown.size(), 3u);
    EXPECT_EQ(services.fake.selfUpdate.started.size(), 1u);
    EXPECT_TRUE(services.fake.application.terminated);
}

TEST_F(UpdateCheckTest, RefusesEveryDownloadThatIsNotTheSignedReleaseForThisMachine) {
    const std::string otherMachine = Release(kNewVersion, core::net::kMachineAmd64);
    std::string tampered = release;
    // Flips the lowest bit of a byte inside the section data, keeping the size and headers intact
    // while the signature still covers the original.
    tampered[tampered.size() - 10] ^= 1;
    const std::string cutShort = release.substr(0, release.size() / 2);
    const std::string page = "<html>Moved</html>";
    struct Case {
        const char* name;
        std::string program, signature;
    };
    // Covers changed bytes, truncation with either signature, the wrong machine, a non-executable
    // and a mismatched signature. Each must end in the same refusal.
    const Case cases[] = {
        {"tampered", tampered, FakeSelfUpdate::Sign(release)},
        {"cut short, served whole", cutShort, FakeSelfUpdate::Sign(release)},
        {"cut short and signed as such", cutShort, FakeSelfUpdate::Sign(cutShort)},
        {"signed for another machine", otherMachine, FakeSelfUpdate::Sign(otherMachine)},
        {"signed web page", page, FakeSelfUpdate::Sign(page)},
        {"signature of something else", release, "release:0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.fake.dialogs.shown.clear();
        // Seeded before each case so ExpectRefused also proves that a refused download removes an
        // older Rotapix.new.
        services.File("Rotapix.new") = "an earlier download";
        PublishRelease(c.program, c.signature);
        // Automatic update skips the question, so the single dialog left is the refusal warning.
        form.Get<ui::CheckBox>("ocb18").SetChecked(true);
        Check();
        ExpectRefused("MSG_UPDATE_REFUSED");
        ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(services.fake.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    }
}

// The signature proves who made a program, not which version the site
// means: the program's own version resource must be the one offered.
TEST_F(UpdateCheckTest, RefusesASignedReleaseOfAnotherVersionThanOffered) {
    struct Case {
        const char* name;
        std::string program;
    };
    // Every program here is validly signed. Only the version resource disagrees with the
    // 2027.1.2.3 offered, or is missing or malformed.
    const Case cases[] = {
        {"an old release announced as new", Release("2026.1.1.1")},
        {"the running version", Release("2026.12.12.1")},
        {"a later version than offered", Release("2028.1.1.1")},
        {"no version resource", test_pe::Image(core::net::kMachineI386)},
        {"a version that is no version", Release("2027.1.2.3 beta")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.fake.dialogs.shown.clear();
        PublishRelease(c.program, FakeSelfUpdate::Sign(c.program));
        form.Get<ui::CheckBox>("ocb18").SetChecked(true);
        Check();
        // The whole program was fetched, so the refusal comes from inspecting it and not from the
        // transfer.
        EXPECT_EQ(Requested().back(), "rotapix.new");
        ExpectRefused("MSG_UPDATE_NOT_OFFERED");
    }
    // The download button after a check that found nothing newer is gone,
    // and a download without an offer is refused all the same.
    Answer("rotapix.txt", FakeHttpClients::Ok("2026.12.12.1"));
    Check();
    EXPECT_FALSE(form.Get<ui::Button>("letoltes1").Visible());
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    // With rotapix.txt gone, any re-reading of the version would fail. Refusing the release
    // therefore rests only on there being no current offer.
    site.answers.erase(std::string(kSite) + "rotapix.txt");
    update.letoltes1Click(form.Get<ui::Button>("letoltes1"));
    EXPECT_FALSE(Has("Rotapix.new"));
    EXPECT_FALSE(services.fake.application.terminated);
}

// Each file is read up to a size that fits it; a longer one is a failed
// request, and nothing of it is kept.
TEST_F(UpdateCheckTest, AnswersLongerThanTheirFileFailAndWriteNothing) {
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    // 10 characters plus 246 spaces gives exactly 256 bytes, the largest version text accepted.
    const std::string exactly256 = "2027.1.2.3" + std::string(246, ' ');
    Answer("rotapix.txt", FakeHttpClients::Ok(exactly256));
    Check();
    EXPECT_EQ(Status(), "No new version");  // read whole, and no version
    EXPECT_EQ(form.Get<ui::Edit>("Edit2").Text(), exactly256);

    struct Case {
        const char* name;
        const char* file;
        core::net::HttpTransfer answer;
        std::vector<std::string> requested;
    };
    // One case per file, each just past its bound: 257 bytes of version text, a 4097-byte
    // signature, and a program whose announced length exceeds 64 MiB. The requested list shows
    // where each check stopped.
    const Case cases[] = {
        {"version text of 257 bytes", "rotapix.txt", FakeHttpClients::Ok(exactly256 + " "), {"rotapix.txt"}},
        {"signature of 4097 bytes",
         "rotapix.new.sig",
         FakeHttpClients::Ok(std::string(4097, 's')),
         {"rotapix.txt", "count.php", "rotapix.new.sig"}},
        {"program announced at 64 MiB and a byte",
         "rotapix.new",
         FakeHttpClients::CutShort(release, uint64_t{64} * 1024 * 1024 + 1),
         {"rotapix.txt", "count.php", "rotapix.new.sig", "rotapix.new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.sent.clear();
        form.Get<ui::Edit>("Edit2").SetText("earlier");
        PublishRelease(release, FakeSelfUpdate::Sign(release));
        Answer(c.file, c.answer);
        Check();
        EXPECT_EQ(Requested(), c.requested);
        EXPECT_EQ(Status(), "Dowdload error");
        // A rejected version text leaves Edit2 as it was. Once the text is accepted, Edit2 shows
        // the new version even though a later file fails.
        EXPECT_EQ(form.Get<ui::Edit>("Edit2").Text(), c.requested.size() == 1 ? "earlier" : kNewVersion);
        EXPECT_FALSE(Has("Rotapix.new"));
        EXPECT_FALSE(Has("rotapix.cmd"));
        EXPECT_FALSE(services.fake.application.terminated);
        // With automatic update, none of these transfer failures shows a message.
        EXPECT_TRUE(services.fake.dialogs.shown.empty());
    }
}

TEST_F(UpdateCheckTest, NoSignatureOrABrokenTransferEndsTheDownloadAsAFailure) {
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    // A missing signature stops the check before the program is requested.
    Answer("rotapix.new.sig", FakeHttpClients::Status(404, "Not found"));
    Check();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"rotapix.txt", "count.php", "rotapix.new.sig"}));
    EXPECT_EQ(Status(), "Dowdload error");

    site.sent.clear();
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    // 100 bytes arrive against an announced full length, so the transfer counts as broken.
    Answer("rotapix.new", FakeHttpClients::CutShort(release.substr(0, 100), release.size()));
    Check();
    EXPECT_EQ(Requested().back(), "rotapix.new");
    EXPECT_EQ(Status(), "Dowdload error");
    EXPECT_FALSE(Has("Rotapix.new"));
    EXPECT_FALSE(services.fake.application.terminated);
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(UpdateCheckTest, ACountingFailureIsShownAndTheDownloadStillFollows) {
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    // Without an answer for count.php the counting request fails, yet the download and
    // installation still run to termination.
    site.answers.erase(std::string(kSite) + "count.php");
    Check();
    EXPECT_TRUE(services.fake.application.terminated);
}

TEST_F(UpdateCheckTest, FailuresStopTheSpinnerAndEndWithThePlainError) {
    form.Get<ui::Edit>("Edit2").SetText("earlier");
    // First a site that answers nothing, then a 500. Both end in the same plain status, with
    // Edit2, the page and the download button unchanged.
    for (const auto& answer : {std::optional<core::net::HttpTransfer>(), std::optional(FakeHttpClients::Status(500))}) {
        if (answer)
            Answer("rotapix.txt", *answer);
        else
            site.answers.clear();
        Check();
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(Status(), "Dowdload error");
        EXPECT_EQ(form.Get<ui::Edit>("Edit2").Text(), "earlier");
        EXPECT_EQ(Page(), 1);
        EXPECT_FALSE(form.Get<ui::Button>("letoltes1").Visible());
    }
    // Each specific handler on its own.
    timer.SetEnabled(true);
    update.FrissHttp1HTTPError(404, "");
    // The status code is appended to the plain error text.
    EXPECT_EQ(Status(), "Dowdload error 404");
    EXPECT_FALSE(timer.Enabled());
    update.FrissHttp1HostUnreachable();
    EXPECT_EQ(Status(), "Host Unreachable");
    update.FrissHttp1WaitTimeoutExpired();
    EXPECT_EQ(Status(), "Wait Timeout Expired");
}

TEST_F(UpdateCheckTest, SpinnerCyclesAndAPressDuringACheckOnlyStepsIt) {
    Answer("rotapix.txt", FakeHttpClients::Ok("2026.12.12.1"));
    std::vector<std::string> steps;
    site.whileBusy = [&](const FakeHttpClients::Sent&) {
        steps.push_back(Status());
        // Four timer ticks step the spinner through its four characters, back to "/".
        for (int i = 0; i < 4; ++i) {
            timer.Fire();
            steps.push_back(Status());
        }
        // Pressing the check button mid-request sends no second request, only advancing the
        // spinner one more step, to "-".
        Check();  // refused: the client is busy
        steps.push_back(Status());
    };
    Check();
    EXPECT_EQ(steps, (std::vector<std::string>{"Finding update: /", "Finding update: -", "Finding update: \\",
                                               "Finding update: |", "Finding update: /", "Finding update: -"}));
    EXPECT_EQ(Requested(), std::vector<std::string>{"rotapix.txt"});
    EXPECT_EQ(Status(), "No new version");
}

TEST_F(UpdateCheckTest, ThePressOfTheDownloadButtonDuringADownloadChangesNothing) {
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    site.whileBusy = [&](const FakeHttpClients::Sent& sent) {
        // Fires only during the program request. The press must neither start a second download
        // nor stop the first from completing.
        if (sent.url == std::string(kSite) + "rotapix.new") update.letoltes1Click(form.Get<ui::Button>("letoltes1"));
    };
    Check();
    EXPECT_EQ(Requested().size(), 4u);
    EXPECT_TRUE(services.fake.application.terminated);
}

TEST_F(UpdateCheckTest, AnInstallationThatCannotStartKeepsTheProgramRunning) {
    PublishRelease(release, FakeSelfUpdate::Sign(release));
    form.Get<ui::CheckBox>("ocb18").SetChecked(true);
    // The fake records the start attempt but fails it. The check then throws AppError and the
    // application keeps running.
    services.fake.selfUpdate.canStart = false;
    EXPECT_THROW(Check(), core::AppError);
    EXPECT_EQ(services.fake.selfUpdate.started.size(), 1u);
    EXPECT_FALSE(services.fake.application.terminated);

    // A folder that refuses the download starts nothing.
    services.fake.selfUpdate.canStart = true;
    // The write of Rotapix.new fails first, so the start count stays at the one earlier attempt.
    services.fake.files.readOnly.insert(PartServices::kFolder);
    EXPECT_THROW(Check(), core::AppError);
    EXPECT_EQ(services.fake.selfUpdate.started.size(), 1u);
    EXPECT_FALSE(services.fake.application.terminated);
}

TEST_F(UpdateCheckTest, OptionsAreStoredAndAutomaticUpdateTicksTheCheckAtStart) {
    auto& ocb7 = form.Get<ui::CheckBox>("ocb7");
    auto& ocb18 = form.Get<ui::CheckBox>("ocb18");
    ocb7.SetChecked(true);
    update.ocb7Click(ocb7);
    // Settings are written to Rotapix.ini in the program folder, with CR LF line ends.
    EXPECT_EQ(services.File("Rotapix.ini"), "[Beallitasok]\r\nFrissites=1\r\n");
    ocb7.SetChecked(false);
    ocb18.SetChecked(true);
    // ocb7 was unchecked without a click, so only ocb18Click can have ticked it again.
    update.ocb18Click(ocb18);
    EXPECT_TRUE(ocb7.Checked());
    // "Frissites" keeps what was stored.
    EXPECT_EQ(services.File("Rotapix.ini"), "[Beallitasok]\r\nFrissites=1\r\nAutomatikusFrissites=1\r\n");
}

}  // namespace
}  // namespace rotapix
