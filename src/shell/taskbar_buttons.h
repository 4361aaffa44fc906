#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/ui_language.h"
#include "library/next_image_preview.h"
#include "platform/application.h"
#include "platform/taskbar_buttons.h"
#include "ui/control.h"

namespace rotapix::shell {

// The program's taskbar button on Windows 7 and later: the buttons under
// its thumbnail (delete, an empty slot, options, previous, change, next,
// exit), the countdown as its progress, the next image as its thumbnail
// and the main window in negative as its peek. Everything waits for
// Activate; before it the taskbar shows nothing of ours.
class TaskbarButtons {
public:
    // `fspTaskbarMgr1`, the taskbar manager, is the cause of the options
    // button's show; the thumbnail is the next image's box.
    TaskbarButtons(ui::Control& fspTaskbarMgr1, const library::NextImagePreview& preview,
                   platform::TaskbarButtons& taskbar, platform::Application& application,
                   const base::UiLanguage& language);

    void Activate();

    void fspTaskbarMgr1ThumbButtonClick(int id);
    std::optional<platform::IconicThumbnail> fspTaskbarPreviews1NeedIconicBitmap(
        core::geometry::PixelSize maximum) const;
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
    // The other buttons do what the main window's buttons of the same
    // meaning do, questions and log lines included.
    std::function<void()> onDelete;
    std::function<void()> onPrevious;
    std::function<void()> onChangeNow;
    std::function<void()> onNext;

private:
    void SendButtons();

    ui::Control& fspTaskbarMgr1_;
    const library::NextImagePreview& preview_;
    platform::TaskbarButtons& taskbar_;
    platform::Application& application_;
    const base::UiLanguage& language_;

    std::vector<platform::ThumbButton> buttons_;
    bool active_ = false;
    int progressValue_ = 0;
    int progressMaximum_ = 100;
};

}  // namespace rotapix::shell
