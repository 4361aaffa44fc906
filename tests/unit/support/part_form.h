#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "core/listfile/list_writer.h"
#include "library/applied_image.h"
#include "library/folder_scan.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "library/next_image_preview.h"
#include "net/update_site.h"
#include "platform/fake/fake_platform.h"
#include "shell/main_window_map.h"
#include "shell/part_controls.h"
#include "test_images.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/text_controls.h"
#include "ui/timer.h"
#include "wallpaper/every_monitor.h"
#include "wallpaper/monitors.h"
#include "wallpaper/pause_rules.h"
#include "wallpaper/renderer.h"
#include "wallpaper/selection.h"

namespace rotapix {

// Only the controls of the main window that one part uses (with the pages
// and groups that hold them), so the part is built alone: no other part, no
// start-up. Run-time components (timers, the tray icon) join as the window
// adds them.
class PartForm : public ui::Form {
public:
    explicit PartForm(const std::vector<std::string>& names) : ui::Form("Rotapix1") {
        SetBounds({0, 0, 974, 666});
        const auto& all = shell::MainWindowControls();
        std::set<std::string> wanted(names.begin(), names.end());
        // Parents of wanted controls, up to the window; the table lists
        // parents first, so one pass from the end finds every ancestor.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (wanted.count(it->name) && it->parent) wanted.insert(it->parent);
        std::vector<ui::ControlSpec> specs;
        for (const auto& spec : all)
            if (wanted.count(spec.name)) specs.push_back(spec);
        Build(specs);
    }

    ui::Timer& AddTimer(const char* name, int intervalMs) { return Add<ui::Timer>(name, intervalMs); }
    ui::Control& AddComponent(const char* name) { return Add<ui::Container>(name, ui::ControlKind::Component); }
};

// What a part asks of the parts that own an option or a display, answered
// from the part form's controls as their owner would: random play
// (`ocb6`), the kept taskbar button (`ocb19`), the placement style and the
// shown positions (`org2`, `Edit1i`, `Edit2i`), the update site (`Url1`);
// the theme is the design's until a test changes it.
class PartFacts : public base::RandomPlayOption,
                  public wallpaper::EveryMonitorSteps,
                  public base::TaskbarButtonOption,
                  public base::ThemeInForce,
                  public library::AppliedImage,
                  public net::UpdateSite {
public:
    explicit PartFacts(const ui::Form& form) : form_(form) {}

    bool RandomPlay() const override { return form_.Get<ui::CheckBox>("ocb6").Checked(); }
    bool KeepsTaskbarButton() const override { return form_.Get<ui::CheckBox>("ocb19").Checked(); }
    core::ThemePreset Preset() const override { return core::ThemePreset::Office2003Blue; }
    int PlacementStyle() const override { return form_.Get<ui::RadioGroup>("org2").ItemIndex(); }
    const std::string& ShownPosition() const override { return form_.Get<ui::Edit>("Edit1i").Text(); }
    const std::string& ShownPreviousPosition() const override { return form_.Get<ui::Edit>("Edit2i").Text(); }
    std::string SiteAddress() const override { return form_.Get<ui::Edit>("Url1").Text(); }
    // One image for the chosen monitor, as without the option.
    bool On() const override { return false; }
    void Skip() override {}
    bool Previous() override { return false; }
    bool CanGoBack() override { return false; }
    int NextForLead() override { return -1; }
    bool LeadPassesEnd() override { return false; }
    bool SuitsLead(int) override { return true; }
    void ChooseForLead(int) override {}
    void StartCycle() override {}

private:
    const ui::Form& form_;
};

// The services one part is built over: fakes, the settings file in the
// fake program folder, the language and the event log (whose controls the
// part's form must hold: "ocb17" and "logmemo1").
struct PartServices {
    static constexpr const char* kFolder = "C:\\Rotapix\\";
    platform::fake::FakePlatform fake;
    base::Settings settings{fake.files, fake.locale, std::string(kFolder) + "Rotapix.ini"};
    base::UiLanguage language;
    library::HeldFiles heldFiles{fake.dialogs, language};

    std::string& File(const std::string& name) { return fake.files.files[kFolder + name]; }

    // The parts most others stand on, over these services.
    base::EventLog MakeEventLog(ui::Form& form) {
        return {shell::EventLogControlsIn(form), settings, fake.clock, fake.locale};
    }
    library::ImageList MakeImageList(ui::Form& form, base::EventLog& log) {
        return {shell::ImageListControlsIn(form),
                fake.files,
                fake.locale,
                fake.clock,
                fake.dialogs,
                fake.application,
                heldFiles,
                kFolder,
                log,
                language};
    }
    library::FolderTable MakeFolderTable(ui::Form& form) {
        return {shell::FolderTableControlsIn(form),
                fake.files,
                fake.locale,
                fake.clock,
                fake.dialogs,
                heldFiles,
                kFolder,
                language};
    }
    library::FolderScan MakeFolderScan(ui::Form& form, library::FolderBrowser& browser, library::FolderTable& table,
                                       library::ImageList& list, library::ScanLock& lock) {
        return {shell::FolderScanControlsIn(form),
                browser,
                table,
                list,
                lock,
                fake.folders,
                fake.application,
                fake.dialogs,
                language};
    }
    library::NextImagePreview MakeNextImagePreview(ui::Form& form) {
        return {shell::NextImagePreviewControlsIn(form), fake.files};
    }
    wallpaper::Monitors MakeMonitors(ui::Form& form, base::EventLog& log) {
        return {shell::MonitorsControlsIn(form), fake.display, settings, log};
    }
    wallpaper::Countdown MakeCountdown(ui::Form& form, base::EventLog& log) {
        return {shell::CountdownControlsIn(form), settings, log, language};
    }
    wallpaper::PauseRules MakePauseRules(ui::Form& form, wallpaper::Countdown& countdown, wallpaper::Monitors& monitors,
                                         library::ImageList& list, base::EventLog& log) {
        return {shell::PauseRulesControlsIn(form),
                countdown,
                monitors,
                list,
                {fake.processes, fake.power, fake.files, fake.locale, fake.display},
                kFolder,
                settings,
                log,
                language};
    }
    wallpaper::Selection MakeSelection(ui::Form& form, library::ImageList& list, library::NextImagePreview& preview,
                                       PartFacts& facts, base::EventLog& log) {
        return {shell::SelectionControlsIn(form),
                list,
                preview,
                facts,
                facts,
                fake.clock,
                fake.dialogs,
                fake.workingSet,
                settings,
                log,
                language};
    }
    wallpaper::Renderer MakeRenderer(ui::Form& form, wallpaper::Monitors& monitors, const PartFacts& facts,
                                     base::EventLog& log) {
        return {shell::RendererControlsIn(form),
                monitors,
                facts,
                wallpaper::RendererServices{fake.files, fake.desktop, fake.registry, fake.dialogs, fake.overlay,
                                            fake.tray, fake.workingSet, fake.application},
                settings,
                log,
                language};
    }
    // Small JPEGs at these paths and "lista.bin" listing them in order.
    void WriteList(const std::vector<std::string>& paths) {
        core::listfile::ListFile list;
        for (size_t i = 0; i < paths.size(); ++i) {
            fake.files.files[paths[i]] = test_images::EncodeJpeg(test_images::PhotoLike(32, 24, uint32_t(i + 1)));
            core::listfile::ListItem item;
            item.SetPathUtf8(paths[i]);
            list.items.push_back(item);
        }
        File("lista.bin") = core::listfile::WriteListFile(list, true);
    }
};

}  // namespace rotapix
