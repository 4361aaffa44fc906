/*
 * Sends the contact form's address and memo lines, with the program version and the local time, as
 * one request to the update site's contact.php. It uses a client of its own, and shows catalogue
 * text IDS_22 when that client reports it is done.
 */
#include "net/message_to_maker.h"

#include "core/date_time.h"
#include "core/net/form_encoding.h"

namespace rotapix::net {

MessageToMaker::MessageToMaker(const MessageToMakerControls& controls, const UpdateSite& site,
                               const MessageServices& services, const base::UiLanguage& language)
    : controls_(controls), site_(site), services_(services), language_(language), uzenethttp1_(services.http.Make()) {
    controls_.mail1.SetWordWrap(true);
    ShowAddressHint();
    // Whatever type or body the answer has, the done handler only shows the same message.
    uzenethttp1_->onDone = [this](const std::string& type, const std::string& body) { uzenethttp1Done(type, body); };
}

// The texts go in the system's code page, as the form handler expects them.
// A press while the message is being sent is refused by the busy client.
void MessageToMaker::mailkuldes1Click(ui::Control&) {
    const core::LocalDateTime now = services_.clock.Now();
    const core::DateTimeFormats formats = services_.locale.Formats();
    core::net::ContactMessage message;
    message.version = services_.program.FileVersion();
    // Date and time use the locale's short date and long time formats and are joined with no
    // separator before conversion.
    message.sentAt = services_.locale.Utf8ToAnsi(
        core::FormatDate(now, formats.shortDate, formats.names) +
        core::FormatTime(core::TimeOf(now), formats.longTime, formats.amDesignator, formats.pmDesignator));
    message.address = services_.locale.Utf8ToAnsi(controls_.emailedit1.Text());
    // Each memo line becomes one entry of the message's lines, converted like the rest.
    for (const std::string& line : controls_.mail1.Lines()) message.lines.push_back(services_.locale.Utf8ToAnsi(line));
    uzenethttp1_->Request(site_.SiteAddress() + "contact.php", core::net::ContactFormBody(message));
}

void MessageToMaker::ShowAddressHint() {
    // Any language but Hungarian gets the English hint.
    controls_.emailedit1.SetEmptyText(language_.Current() == core::Language::Hungarian ? "e-mail címed (kötelező)"
                                                                                       : "e-mail (request)");
}

void MessageToMaker::uzenethttp1Done(const std::string&, const std::string&) {
    services_.dialogs.ShowMessage(language_.CatalogueText("IDS_22"), "Rotapix", platform::MessageIcon::Information,
                                  platform::MessageButtons::Ok);
}

}  // namespace rotapix::net
