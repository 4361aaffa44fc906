#pragma once

#include <memory>
#include <string>

#include "core/catalogue.h"
#include "platform/platform.h"
#include "shell/settings.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/text_controls.h"
#include "ui/thumbnail_view.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::companion {
class THintForm1;
}

namespace rotapix::shell {

// Window message a second start posts to the running instance.
inline constexpr unsigned kRestoreRequestMessage = 27238;

// The main window `Rotapix1`: owns every control, the settings object and
// the timers. Handlers keep their component-and-event names and live in the
// folder of their subsystem.
class TRotapix1 : public ui::Form {
public:
    static constexpr const char* kClassName = "TRotapix1";
    static constexpr int kClientWidth = 974;
    static constexpr int kClientHeight = 666;

    explicit TRotapix1(platform::Platform& platform);
    ~TRotapix1() override;

    // The companion window exists only after the creation step.
    void AttachCompanion(companion::THintForm1& companion) { companion_ = &companion; }

    platform::Platform& Services() { return platform_; }
    Settings& Ini() { return *settings_; }
    core::Language ActiveLanguage() const { return language_; }
    std::string CatalogueText(std::string_view identifier) const;

    // Start-up: the creation step runs before the message loop, the start
    // timer once from it.
    void FormCreate();
    void StartTimer1Timer(ui::Control& sender);

    // Language and event log.
    void cbnyelv1Change(ui::Control& sender);
    void ocb17Click(ui::Control& sender);
    void WriteLogLine(const std::string& body);
    void ActivateLanguage(core::Language language);

    // Showing and hiding; `sender` null means no sender.
    void ElrejtAblak(ui::Control* sender);
    void FelfedAblak(ui::Control* sender);
    void RestoreRequest();
    // Returns the command to hand on to the default handling (0: none).
    unsigned WMSyscommand(unsigned command);

    // The image list and its files.
    void MentesClick(ui::Control& sender);
    void LoadImageListAtStart();
    // A file next to the executable.
    std::string ProgramFile(const std::string& name) const;

    ui::PageControl& opc1;
    ui::CheckBox& ocb17;
    ui::ComboBox& cbnyelv1;
    ui::Memo& logmemo1;
    ui::Timer& StartTimer1;
    ui::ThumbnailView& iemv1;
    ui::ProgressBar& pb1;
    ui::Control& Label5;
    ui::CheckBox& ocb4;

    // Positions held outside the list; never adjusted when it changes.
    int NextImageIndex = -1;
    int OrderPosition = 0;
    std::vector<std::string> SequentialOrder;
    std::vector<std::string> RandomOrder;
    std::vector<std::string> ShownHistory;  // newest first

private:
    void WireHandlers();
    // Moves a damaged file out of the way of the next save and tells the user.
    void KeepDamagedFileAside(const std::string& path, const char* messageId);

    platform::Platform& platform_;
    std::unique_ptr<Settings> settings_;
    core::Language language_ = core::Language::Hungarian;
    companion::THintForm1* companion_ = nullptr;
};

}  // namespace rotapix::shell
