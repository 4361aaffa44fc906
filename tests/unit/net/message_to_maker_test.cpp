/*
 * Tests MessageToMaker, which posts a form built from the address edit, the memo and the program's
 * name, version and time to the contact page under Url1's address, then shows a confirmation box.
 * A fake HTTP client records each request and its answer decides success. A press made while a
 * request is in flight sends nothing.
 */
#include "net/message_to_maker.h"

#include <gtest/gtest.h>

#include "part_form.h"

namespace rotapix {
namespace {

using platform::fake::FakeHttpClients;

// Url1's text, set in SetUp, with contact.php appended.
constexpr const char* kForm = "http://site.test/up/contact.php";

class MessageToMakerTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"Url1", "emailedit1", "mail1", "mailkuldes1"}};
    PartFacts facts{form};
    net::MessageToMaker message{shell::MessageToMakerControlsIn(form), facts,
                                net::MessageServices{services.fake.http, services.fake.program, services.fake.clock,
                                                     services.fake.locale, services.fake.dialogs},
                                services.language};
    FakeHttpClients& site = services.fake.http;

    // SetUp switches to English only after the message object was made, and answers kForm with
    // success.
    void SetUp() override {
        services.language.Set(core::Language::English);
        form.Get<ui::Edit>("Url1").SetText("http://site.test/up/");
        site.answers[kForm] = FakeHttpClients::Ok("<html>Thanks</html>");
    }
    void Send() { message.mailkuldes1Click(form.Get<ui::Button>("mailkuldes1")); }
    ui::Memo& Text() { return form.Get<ui::Memo>("mail1"); }
};

TEST_F(MessageToMakerTest, PostsTheFieldsInOrderWithAddressAndMessageEncoded) {
    // &, =, space and @ become %26, %3D, + and %40; the accented letters go as their UTF-8 bytes,
    // and each line ends in %0D%0A.
    form.Get<ui::Edit>("emailedit1").UserSetText("a&b=c d@x.hu");
    Text().UserSetText("Hi & hello=yes\r\nÁrvíztűrő\r\n");  // the trailing break starts no line
    Send();
    ASSERT_EQ(site.sent.size(), 1u);
    EXPECT_EQ(site.sent[0].url, kForm);
    // Hungarian formats: the hour follows the date's full stop directly.
    EXPECT_EQ(site.sent[0].formData,
              "op=send&name=Rotapix - 2026.12.12.1 - 2026. 12. 12.13:45:30"
              "&email=a%26b%3Dc+d%40x.hu"
              "&message=Hi+%26+hello%3Dyes%0D%0A%C3%81rv%C3%ADzt%C5%B1r%C5%91%0D%0A"
              "&submit=Send+Message");
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.fake.dialogs.shown[0].text, "Message sent");
    EXPECT_EQ(services.fake.dialogs.shown[0].caption, "Rotapix");
    EXPECT_EQ(services.fake.dialogs.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(form.Get<ui::Edit>("emailedit1").Text(), "a&b=c d@x.hu");
    EXPECT_EQ(Text().Lines().size(), 2u);
}

TEST_F(MessageToMakerTest, EmptyFieldsAreSentAndAFailureShowsNoBox) {
    // US-style formats, yet the time still follows the date with no gap.
    services.fake.locale.formats = {"M/d/yyyy", "h:mm:ss tt", "AM", "PM", {}};
    // No answer for kForm, so the post fails.
    site.answers.clear();
    Send();
    ASSERT_EQ(site.sent.size(), 1u);
    EXPECT_EQ(site.sent[0].formData,
              "op=send&name=Rotapix - 2026.12.12.1 - 12/12/20261:45:30 PM&email=&message=&submit=Send+Message");
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(MessageToMakerTest, APressWhileSendingSendsNothingMore) {
    Text().UserSetText("first");
    // A second press during the request is ignored: only first goes, with %0D%0A appended though
    // none was typed, and one box appears.
    site.whileBusy = [&](const FakeHttpClients::Sent&) {
        Text().UserSetText("second");
        Send();
    };
    Send();
    ASSERT_EQ(site.sent.size(), 1u);
    EXPECT_NE(site.sent[0].formData.find("&message=first%0D%0A&"), std::string::npos);
    EXPECT_EQ(services.fake.dialogs.shown.size(), 1u);

    // After the confirmation the same message goes again.
    site.whileBusy = nullptr;
    Send();
    EXPECT_EQ(site.sent.size(), 2u);
}

TEST_F(MessageToMakerTest, TheEmptyAddressFieldHintsInTheLanguageInForce) {
    auto& address = form.Get<ui::Edit>("emailedit1");
    EXPECT_EQ(address.EmptyText(), "e-mail címed (kötelező)");  // made in Hungarian
    // The hint was made at construction, before SetUp chose English, so it changes only when
    // ShowAddressHint runs.
    message.ShowAddressHint();
    EXPECT_EQ(address.EmptyText(), "e-mail (request)");
}

}  // namespace
}  // namespace rotapix
