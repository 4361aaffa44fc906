#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/taskbar_buttons.h"
#include "shell/base/ui_language.h"
#include "ui/form.h"
#include "ui/picture.h"

namespace rotapix::shell {

// The program's taskbar button on Windows 7 and later: the buttons under
// its thumbnail (delete, an empty slot, options, previous, change, next,
// exit), the countdown as its progress, the next image as its thumbnail
// and the main window in negative as its peek. Everything waits for
// Activate; before it the taskbar shows nothing of ours.
class TaskbarButtons {
public:
    TaskbarButtons(const ui::Form& form, platform::TaskbarButtons& taskbar, platform::Application& application,
                   const UiLanguage& language);

    void Activate();
    bool Active() const { return active_; }

    void fspTaskbarMgr1ThumbButtonClick(int id);
    std::optional<platform::IconicThumbnail> fspTaskbarPreviews1NeedIconicBitmap(core::PixelSize maximum) const;
    std::optional<platform::LivePreview> fspTaskbarPreviews1NeedIconicLivePreview() const;

    // A new next image: the taskbar asks for a new thumbnail.
    void RefreshPreview();
    // Off while a file deletion runs.
    void EnableDelete(bool enabled);
    void ShowProgress(int value, int maximum);
    // The tips switch.
    void ShowHints(bool shown);
    // The tips in the language now in force.
    void ApplyLanguage();

    // Options: the main window at the next image, with the taskbar manager
    // as the cause.
    std::function<void(ui::Control& sender)> onShowOptions;

private:
    void SendButtons();

    ui::Picture& KovImage1_;
    ui::Button& DeleteImage1_;
    ui::Button& Elozo1_;
    ui::Button& ValtKovetkezo1_;
    ui::Button& MasikKep1_;
    ui::Control& fspTaskbarMgr1_;
    platform::TaskbarButtons& taskbar_;
    platform::Application& application_;
    const UiLanguage& language_;

    std::vector<platform::ThumbButton> buttons_;
    bool active_ = false;
    int progressValue_ = 0;
    int progressMaximum_ = 100;
};

}  // namespace rotapix::shell
