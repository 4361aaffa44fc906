#include "net/update_check.h"

#include "core/app_error.h"
#include "core/net/executable_check.h"
#include "core/net/install_script.h"
#include "core/net/version_resource.h"

namespace rotapix::net {
namespace {

constexpr int kProgramOptionsPage = 0;
constexpr int kImagesPage = 2;
constexpr const char* kPercentText = "%.0f%%";

// The most each request takes: a version text, a signature, the program
// (the counting request's answer is dropped, but bounded all the same).
constexpr uint64_t kMaxVersionText = 256;
constexpr uint64_t kMaxSignature = 4 * 1024;
constexpr uint64_t kMaxProgram = 64 * 1024 * 1024;

}  // namespace

UpdateCheck::UpdateCheck(const UpdateCheckControls& controls, const UpdateServices& services, base::Settings& settings,
                         const base::UiLanguage& language)
    : controls_(controls),
      services_(services),
      settings_(settings),
      language_(language),
      FrissHttp1_(services.http.Make()),
      letolthttp1_(services.http.Make()) {
    controls_.Url1.SetText(kDefaultSite);
    FrissHttp1_->maxBody = kMaxVersionText;
    FrissHttp1_->onDone = [this](const std::string& type, const std::string& body) { FrissHttp1Done(type, body); };
    ShareHandlersWith(*FrissHttp1_);
    ShareHandlersWith(*letolthttp1_);
}

void UpdateCheck::ShareHandlersWith(platform::HttpClient& client) {
    client.onProgress = [this](int percent) { FrissHttp1Progress(percent); };
    client.onHttpError = [this](int status, const std::string& body) { FrissHttp1HTTPError(status, body); };
    client.onHostUnreachable = [this] { FrissHttp1HostUnreachable(); };
    client.onWaitTimeout = [this] { FrissHttp1WaitTimeoutExpired(); };
    client.onAnyError = [this] { FrissHttp1AnyError(); };
}

// "/", "-", "\", "|" and round again; any other character starts the round.
std::string UpdateCheck::NextSpinnerText() {
    switch (spinner_) {
        case '/': spinner_ = '-'; break;
        case '-': spinner_ = '\\'; break;
        case '\\': spinner_ = '|'; break;
        default: spinner_ = '/'; break;
    }
    return language_.CatalogueText("IDS_13") + spinner_;
}

// A press during a check shows the next spinner step; the busy client
// refuses the request and the running check goes on.
void UpdateCheck::ellenorzes1Click(ui::Control&) {
    controls_.pb2.SetValueText(kPercentText);
    const std::string url = controls_.Url1.Text() + "rotapix.txt";
    controls_.ToltTimer1.SetEnabled(true);
    controls_.Label11.SetCaption(NextSpinnerText());
    FrissHttp1_->Request(url, "");
}

void UpdateCheck::ToltTimer1Timer(ui::Control&) {
    controls_.Label11.SetCaption(NextSpinnerText());
}

void UpdateCheck::FrissHttp1Progress(int percent) {
    controls_.pb2.SetPosition(percent);
}

// A version that is not newer than ours is never offered: an older one
// would take users back to it, and the same one written differently would
// be installed again at every start. The download button then goes, as
// there is nothing left to download.
void UpdateCheck::FrissHttp1Done(const std::string&, const std::string& body) {
    controls_.ToltTimer1.SetEnabled(false);
    controls_.Edit2.SetText(body);
    controls_.pb2.SetValueText(language_.CatalogueText("IDS_14"));
    offered_ = NewerThanRunning(body);
    if (!offered_) {
        controls_.letoltes1.SetVisible(false);
        controls_.Label11.SetCaption(language_.CatalogueText("IDS_17"));
        ShowPage(kImagesPage);
        return;
    }
    controls_.letoltes1.SetVisible(true);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_15"));
    ShowPage(kProgramOptionsPage);
    if (controls_.ocb18.Checked()) {
        letoltes1Click(controls_.letoltes1);
        return;
    }
    const std::string question = language_.CatalogueText("IDS_15") + ": " + language_.CatalogueText("IDS_1") + ": " +
                                 body + "\n" + language_.CatalogueText("IDS_16");
    const auto answer = services_.dialogs.ShowMessage(question, "Rotapix", platform::MessageIcon::Question,
                                                      platform::MessageButtons::YesNo);
    if (answer == platform::MessageResult::Yes)
        letoltes1Click(controls_.letoltes1);
    else
        ShowPage(kImagesPage);
}

// The counting request, the signature, then the program. A press while a
// download runs does nothing: taking the handlers off the busy client
// would lose the running download's installation.
void UpdateCheck::letoltes1Click(ui::Control&) {
    if (letolthttp1_->Busy()) return;
    controls_.pb2.SetValueText(kPercentText);
    letolthttp1_->onDone = nullptr;
    letolthttp1_->onProgress = nullptr;
    letolthttp1_->maxBody = kMaxProgram;
    letolthttp1_->Request(controls_.Url1.Text() + "count.php", "");

    signature_.reset();
    letolthttp1_->onDone = [this](const std::string&, const std::string& body) { signature_ = body; };
    letolthttp1_->maxBody = kMaxSignature;
    letolthttp1_->Request(controls_.Url1.Text() + "rotapix.new.sig", "");
    // Without a signature the download could only be refused; the failure
    // handlers have told why.
    if (!signature_) return;

    letolthttp1_->onDone = [this](const std::string& type, const std::string& body) { letolthttp1Done(type, body); };
    letolthttp1_->onProgress = [this](int percent) { FrissHttp1Progress(percent); };
    letolthttp1_->maxBody = kMaxProgram;
    letolthttp1_->Request(controls_.Url1.Text() + "rotapix.new", "");
}

// Four numbers above the running program's version (`Edit1`). A program
// without a version of its own (none in its resources) takes any version as
// newer.
std::optional<core::net::VersionNumber> UpdateCheck::NewerThanRunning(const std::string& text) {
    const auto version = core::net::ParseVersion(text);
    const auto running = core::net::ParseVersion(controls_.Edit1.Text());
    if (!version || (running && !(*running < *version))) return std::nullopt;
    return version;
}

// A whole executable for the machine the running program was built for,
// signed with the release key.
bool UpdateCheck::IsGenuineRelease(const std::string& download) {
    if (!signature_) return false;
    const auto running = services_.files.ReadWholeFile(services_.program.ExecutablePath());
    const auto machine = running ? core::net::ExecutableMachine(*running) : std::nullopt;
    return machine && core::net::ExecutableMachine(download) == machine &&
           services_.selfUpdate.IsReleaseSignature(download, *signature_);
}

// The version in the signed program's own resources, not the site's word:
// an old signed release announced as new is refused.
bool UpdateCheck::IsOfferedVersion(const std::string& download) {
    return offered_ && core::net::ParseVersion(core::net::ExecutableFileVersion(download)) == offered_;
}

// Nothing of a refused download stays, nor an earlier one that would wait
// for the same installation.
void UpdateCheck::RefuseDownload(const char* reason) {
    services_.files.RemoveFile(services_.program.ExecutableFolder() + core::net::kDownloadFileName);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_19"));
    services_.dialogs.ShowMessage(language_.CatalogueText(reason), "Rotapix", platform::MessageIcon::Warning,
                                  platform::MessageButtons::Ok);
}

void UpdateCheck::letolthttp1Done(const std::string&, const std::string& body) {
    if (!IsGenuineRelease(body)) return RefuseDownload("MSG_UPDATE_REFUSED");
    if (!IsOfferedVersion(body)) return RefuseDownload("MSG_UPDATE_NOT_OFFERED");
    const std::string download = services_.program.ExecutableFolder() + core::net::kDownloadFileName;
    if (!services_.files.WriteWholeFile(download, body)) throw core::AppError("Unable to write to " + download);
    controls_.pb2.SetValueText(language_.CatalogueText("IDS_14"));
    if (!controls_.ocb18.Checked()) {
        const auto answer =
            services_.dialogs.ShowMessage(language_.CatalogueText("IDS_18"), "Rotapix", platform::MessageIcon::Question,
                                          platform::MessageButtons::YesNo);
        if (answer == platform::MessageResult::No) ShowPage(kImagesPage);
        if (answer != platform::MessageResult::Yes) return;
    }
    Install();
}

// The program ends only once the script that replaces it has started.
void UpdateCheck::Install() {
    const std::string folder = services_.program.ExecutableFolder();
    const std::string script = folder + core::net::kInstallScriptName;
    if (!services_.files.WriteWholeFile(script, core::net::InstallScript()))
        throw core::AppError("Unable to write to " + script);
    if (!services_.selfUpdate.StartInstallScript(script, services_.program.ExecutablePath()))
        throw core::AppError("Unable to start " + script);
    services_.application.Terminate();
}

void UpdateCheck::FrissHttp1HTTPError(int status, const std::string&) {
    controls_.ToltTimer1.SetEnabled(false);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_19") + " " + std::to_string(status));
}

void UpdateCheck::FrissHttp1HostUnreachable() {
    controls_.ToltTimer1.SetEnabled(false);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_20"));
}

void UpdateCheck::FrissHttp1WaitTimeoutExpired() {
    controls_.ToltTimer1.SetEnabled(false);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_21"));
}

void UpdateCheck::FrissHttp1AnyError() {
    controls_.ToltTimer1.SetEnabled(false);
    controls_.Label11.SetCaption(language_.CatalogueText("IDS_19"));
}

void UpdateCheck::ocb7Click(ui::Control&) {
    settings_.Write(base::keys::kUpdateAtStart, controls_.ocb7.Checked());
}

// Setting the box from code runs no handler: "Frissites" keeps its value.
void UpdateCheck::ocb18Click(ui::Control&) {
    settings_.Write(base::keys::kAutomaticUpdate, controls_.ocb18.Checked());
    controls_.ocb7.SetChecked(controls_.ocb18.Checked());
}

void UpdateCheck::aop1Hide(ui::Control&) {
    controls_.pb2.SetPosition(0);
}

void UpdateCheck::Restore() {
    controls_.Edit1.SetText(services_.program.FileVersion());
    controls_.ocb18.SetChecked(settings_.Read(base::keys::kAutomaticUpdate));
    controls_.ocb7.SetChecked(settings_.Read(base::keys::kUpdateAtStart));
    if (controls_.ocb18.Checked()) controls_.ocb7.SetChecked(true);
}

void UpdateCheck::CheckAtStart(ui::Control& sender) {
    if (controls_.ocb7.Checked()) ellenorzes1Click(sender);
}

}  // namespace rotapix::net
