/*
 * Tests the main window's network side through WindowFixture: whether the update check runs at
 * start, the spinner timer and status during a check, and the contact form's outcome shown in the
 * update group's label and progress bar.
 */
#include "window_fixture.h"

namespace rotapix {
namespace {

class NetWindowTest : public WindowFixture {
protected:
    std::vector<std::string> Requested() {
        std::vector<std::string> urls;
        for (const auto& sent : fake.http.sent) urls.push_back(sent.url);
        return urls;
    }
    std::string Status() { return window.Get<ui::Control>("Label11").Caption(); }
};

TEST(NetWindowStartTest, ChecksAtStartWhenEitherOptionSaysSo) {
    const struct {
        const char* settings;
        bool checks;
    } cases[] = {{"", false}, {"Frissites=1\r\n", true}, {"AutomatikusFrissites=1\r\n", true}};
    // Each case builds a new window over a settings file with one option or none; either option
    // set to 1 makes the firing of StartTimer1 request the update file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        platform::fake::FakePlatform fake;
        shell::TRotapix1 window{fake.platform};
        fake.files.files["C:\\Rotapix\\Rotapix.ini"] = std::string("[Beallitasok]\r\n") + c.settings;
        window.FormCreate();
        window.Get<ui::Timer>("StartTimer1").Fire();
        ASSERT_EQ(fake.http.sent.size(), c.checks ? 1u : 0u);
        for (const auto& sent : fake.http.sent) EXPECT_EQ(sent.url, "https://rotapix.example/update/rotapix.txt");
    }
}

TEST_F(NetWindowTest, SpinnerTimerAndTheContactFormsFailuresGoToTheUpdateGroup) {
    Start();
    std::string spinning;
    // Firing ToltTimer1 during the request puts '-' after the status text; with no answer the
    // check fails, stops the timer and shows the error caption.
    fake.http.whileBusy = [&](const platform::fake::FakeHttpClients::Sent&) {
        window.Get<ui::Timer>("ToltTimer1").Fire();
        spinning = Status();
    };
    window.Get<ui::Button>("ellenorzes1").Click();
    EXPECT_EQ(spinning, "Finding update: -");
    EXPECT_EQ(Requested().back(), "https://rotapix.example/update/rotapix.txt");
    EXPECT_FALSE(window.Get<ui::Timer>("ToltTimer1").Enabled());
    EXPECT_EQ(Status(), "Dowdload error");

    fake.http.whileBusy = nullptr;
    window.Get<ui::Control>("Label11").SetCaption("");
    // The contact form posts to contact.php under the address typed in Url1; a 503 puts the same
    // error caption in Label11, leaves pb2 at 0 and shows no box.
    window.Get<ui::Edit>("Url1").UserSetText("http://127.0.0.1:9/");
    fake.http.answers["http://127.0.0.1:9/contact.php"] = platform::fake::FakeHttpClients::Status(503);
    window.Get<ui::Button>("mailkuldes1").Click();
    EXPECT_EQ(Requested().back(), "http://127.0.0.1:9/contact.php");
    EXPECT_EQ(Status(), "Dowdload error");
    EXPECT_EQ(window.Get<ui::ProgressBar>("pb2").Position(), 0);
    EXPECT_TRUE(fake.dialogs.shown.empty());

    // The address field's hint follows the language.
    window.Get<ui::ComboBox>("cbnyelv1").Select(0);
    // Selecting index 0 gives the Hungarian hint, and index 1 below gives the English one.
    EXPECT_EQ(window.Get<ui::Edit>("emailedit1").EmptyText(), "e-mail címed (kötelező)");
    window.Get<ui::ComboBox>("cbnyelv1").Select(1);
    EXPECT_EQ(window.Get<ui::Edit>("emailedit1").EmptyText(), "e-mail (request)");

    fake.http.answers["http://127.0.0.1:9/contact.php"] = platform::fake::FakeHttpClients::Ok("sent");
    window.Get<ui::Button>("mailkuldes1").Click();
    EXPECT_EQ(window.Get<ui::ProgressBar>("pb2").Position(), 100);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Message sent");
}

}  // namespace
}  // namespace rotapix
