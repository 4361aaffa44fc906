#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/settings.h"
#include "base/ui_language.h"
#include "core/net/version_number.h"
#include "net/update_site.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/program_info.h"
#include "platform/self_update.h"
#include "ui/choice_controls.h"
#include "ui/page_control.h"
#include "ui/text_controls.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::net {

struct UpdateCheckControls {
    ui::Edit& Url1;
    ui::Edit& Edit1;
    ui::Edit& Edit2;
    ui::Control& Label11;
    ui::Button& letoltes1;
    ui::ProgressBar& pb2;
    ui::CheckBox& ocb7;
    ui::CheckBox& ocb18;
    ui::Timer& ToltTimer1;
    // The window's pages, to show the images page or this group's.
    ui::PageControl& opc1;
};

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
class UpdateCheck : public UpdateSite {
public:
    // The update site's base address, in `Url1` until changed.
    static constexpr const char* kDefaultSite = "https://rotapix.example/update/";

    UpdateCheck(const UpdateCheckControls& controls, const UpdateServices& services, base::Settings& settings,
                const base::UiLanguage& language);

    void ellenorzes1Click(ui::Control& sender);
    void ToltTimer1Timer(ui::Control& sender);
    void letoltes1Click(ui::Control& sender);
    void ocb7Click(ui::Control& sender);
    void ocb18Click(ui::Control& sender);
    // The program settings page hides: the group's bar goes back to zero.
    void aop1Hide(ui::Control& sender);
    // Start-up: the running version and the stored options (automatic
    // update implies the check at start); once the window shows, the check
    // when its option asks for it (CheckAtStart).
    void Restore();
    void CheckAtStart(ui::Control& sender);

    std::string SiteAddress() const override { return controls_.Url1.Text(); }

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
    void ShowPage(int index) { controls_.opc1.SetActiveIndex(index); }
    std::optional<core::net::VersionNumber> NewerThanRunning(const std::string& text);
    bool IsGenuineRelease(const std::string& download);
    bool IsOfferedVersion(const std::string& download);
    void RefuseDownload(const char* reason);
    void Install();

    UpdateCheckControls controls_;
    UpdateServices services_;
    base::Settings& settings_;
    const base::UiLanguage& language_;
    std::unique_ptr<platform::HttpClient> FrissHttp1_;
    std::unique_ptr<platform::HttpClient> letolthttp1_;

    char spinner_ = '\0';
    std::optional<core::net::VersionNumber> offered_;  // by the last check
    std::optional<std::string> signature_;             // of the download under way
};

}  // namespace rotapix::net
