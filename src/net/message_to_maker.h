#pragma once

#include <memory>
#include <string>

#include "base/ui_language.h"
#include "net/update_site.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/locale.h"
#include "platform/program_info.h"
#include "ui/text_controls.h"

namespace rotapix::net {

// The services the message to the maker reaches the system through.
struct MessageServices {
    platform::HttpClients& http;
    platform::ProgramInfo& program;
    platform::Clock& clock;
    platform::Locale& locale;
    platform::Dialogs& dialogs;
};

// The contact form of the information page: posts the address and the
// message, with the program's version and the local time, to the form
// handler of the update site (`Url1`). Its client's progress and failures
// go to the update check's handlers, which the window attaches.
struct MessageToMakerControls {
    ui::Edit& emailedit1;
    ui::Memo& mail1;
};

class MessageToMaker {
public:
    MessageToMaker(const MessageToMakerControls& controls, const UpdateSite& site, const MessageServices& services,
                   const base::UiLanguage& language);

    void mailkuldes1Click(ui::Control& sender);
    void uzenethttp1Done(const std::string& contentType, const std::string& body);
    // The empty address field's hint, in the language in force.
    void ShowAddressHint();

    platform::HttpClient& Client() { return *uzenethttp1_; }

private:
    MessageToMakerControls controls_;
    const UpdateSite& site_;
    MessageServices services_;
    const base::UiLanguage& language_;
    std::unique_ptr<platform::HttpClient> uzenethttp1_;
};

}  // namespace rotapix::net
