#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/net/version_number.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/program_info.h"
#include "platform/self_update.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/text_controls.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::net {

// The services the update check reaches the system through.
struct UpdateServices {
    platform::HttpClients& http;
    platform::FileSystem& files;
    platform::Dialogs& dialogs;
    platform::ProgramInfo& program;
    platform::Application& application;
    platform::SelfUpdate& selfUpdate;
};

// The update group of the program settings page: the version check against
// the update site, the download, the replacement of the program by it, and
// the options `ocb7` and `ocb18`. Only a version newer than the running one
// is offered, and a download replaces the program only when it is a whole
// executable for this machine signed with the release key (its detached
// signature "rotapix.new.sig" is fetched before it) whose own version is the
// one offered. What the site sends is read up to a size fitting each file.
// The progress and failure handlers serve every HTTP client of the window.
class UpdateCheck {
public:
    // The update site's base address, in `Url1` until changed.
    static constexpr const char* kDefaultSite = "https://rotapix.example/update/";

    UpdateCheck(const ui::Form& form, const UpdateServices& services, shell::Settings& settings,
                const shell::UiLanguage& language);

    void ellenorzes1Click(ui::Control& sender);
    void ToltTimer1Timer(ui::Control& sender);
    void letoltes1Click(ui::Control& sender);
    void ocb7Click(ui::Control& sender);
    void ocb18Click(ui::Control& sender);

    void FrissHttp1Done(const std::string& contentType, const std::string& body);
    void letolthttp1Done(const std::string& contentType, const std::string& body);
    void FrissHttp1Progress(int percent);
    void FrissHttp1HTTPError(int status, const std::string& body);
    void FrissHttp1HostUnreachable();
    void FrissHttp1WaitTimeoutExpired();
    void FrissHttp1AnyError();

    // Gives another client the shared progress and failure handlers.
    void ShareHandlersWith(platform::HttpClient& client);

private:
    std::string NextSpinnerText();
    void ShowPage(int index) { opc1_.SetActiveIndex(index); }
    std::optional<core::VersionNumber> NewerThanRunning(const std::string& text);
    bool IsGenuineRelease(const std::string& download);
    bool IsOfferedVersion(const std::string& download);
    void RefuseDownload(const char* reason);
    void Install();

    ui::Edit& Url1_;
    ui::Edit& Edit1_;
    ui::Edit& Edit2_;
    ui::Control& Label11_;
    ui::Button& letoltes1_;
    ui::ProgressBar& pb2_;
    ui::CheckBox& ocb7_;
    ui::CheckBox& ocb18_;
    ui::PageControl& opc1_;
    ui::Timer& ToltTimer1_;
    UpdateServices services_;
    shell::Settings& settings_;
    const shell::UiLanguage& language_;
    std::unique_ptr<platform::HttpClient> FrissHttp1_;
    std::unique_ptr<platform::HttpClient> letolthttp1_;

    char spinner_ = '\0';
    std::optional<core::VersionNumber> offered_;  // by the last check
    std::optional<std::string> signature_;        // of the download under way
};

}  // namespace rotapix::net
