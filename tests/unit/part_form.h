#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/listfile/list_writer.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "platform/fake/fake_platform.h"
#include "shell/base/event_log.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "shell/main_window_map.h"
#include "test_images.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "wallpaper/monitors.h"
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

// The services one part is built over: fakes, the settings file in the
// fake program folder, the language and the event log (whose controls the
// part's form must hold: "ocb17" and "logmemo1").
struct PartServices {
    static constexpr const char* kFolder = "C:\\Rotapix\\";
    platform::fake::FakePlatform fake;
    shell::Settings settings{fake.files, fake.locale, std::string(kFolder) + "Rotapix.ini"};
    shell::UiLanguage language;
    library::HeldFiles heldFiles{fake.dialogs, language};

    std::string& File(const std::string& name) { return fake.files.files[kFolder + name]; }

    // The parts most others stand on, over these services.
    shell::EventLog MakeEventLog(ui::Form& form) { return {form, settings, fake.clock, fake.locale}; }
    library::ImageList MakeImageList(ui::Form& form, shell::EventLog& log) {
        return {form, fake.files, fake.locale, fake.clock, fake.dialogs, heldFiles, kFolder, log, language};
    }
    library::FolderTable MakeFolderTable(ui::Form& form) {
        return {form, fake.files, fake.locale, fake.clock, fake.dialogs, heldFiles, kFolder, language};
    }
    wallpaper::Selection MakeSelection(ui::Form& form, library::ImageList& list, shell::EventLog& log) {
        return {form, list, fake.files, fake.clock, fake.dialogs, fake.workingSet, settings, log, language};
    }
    wallpaper::Renderer MakeRenderer(ui::Form& form, wallpaper::Monitors& monitors, shell::EventLog& log) {
        return {form,
                monitors,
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
