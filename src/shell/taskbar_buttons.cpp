// The taskbar button's thumbnail buttons, progress, thumbnail and peek.

#include "shell/taskbar_buttons.h"

#include "core/geometry/preview.h"

namespace rotapix::shell {
namespace {

// Identifiers the thumbnail buttons carry and the click handler switches on; the empty slot
// carries -1 instead, which no case matches, so a click on it does nothing.
constexpr int kDeleteButton = 1;
constexpr int kOptionsButton = 3;
constexpr int kPreviousButton = 4;
constexpr int kChangeButton = 5;
constexpr int kNextButton = 6;
constexpr int kExitButton = 7;

// One row of kButtons: the identifier, the Hungarian and English tips and the picture's resource
// name; the empty slot has null in all three text fields, which the constructor and ApplyLanguage
// test for.
struct ButtonDesign {
    int id;
    const char* hu;
    const char* en;
    const char* picture;
};

// In taskbar order; -1 is an empty, disabled slot after the delete button.
constexpr ButtonDesign kButtons[] = {
    {kDeleteButton, "Fájl törlése", "Delete file", "Delete1"},
    {-1, nullptr, nullptr, nullptr},
    {kOptionsButton, "Beállítások", "Options", "Beallitas1"},
    {kPreviousButton, "Előző", "Previous", "Elozo1"},
    {kChangeButton, "Váltás", "Change", "HintValt1"},
    {kNextButton, "Következő", "Next", "Masik1"},
    {kExitButton, "Kilépés", "Exit", "Kilepes1"},
};

}  // namespace

TaskbarButtons::TaskbarButtons(ui::Control& fspTaskbarMgr1, const library::NextImagePreview& preview,
                               platform::TaskbarButtons& taskbar, platform::Application& application,
                               const base::UiLanguage& language)
    : fspTaskbarMgr1_(fspTaskbarMgr1),
      preview_(preview),
      taskbar_(taskbar),
      application_(application),
      language_(language) {
    // buttons_ is built in kButtons order, so index i names the same row in both; ApplyLanguage
    // and EnableDelete rely on that.
    for (const ButtonDesign& design : kButtons) {
        platform::ThumbButton button;
        button.id = design.id;
        if (design.picture) {
            button.picture = design.picture;
        } else {
            // A row with no picture is the empty slot: it stays disabled and shows no tip.
            button.tipShown = false;
            button.enabled = false;
        }
        // Only the change button closes the thumbnail when clicked.
        button.closesThumbnail = design.id == kChangeButton;
        buttons_.push_back(button);
    }
    ApplyLanguage();
}

void TaskbarButtons::SendButtons() {
    if (active_) taskbar_.SetButtons(buttons_);
}

// Progress set before activation was only kept in the fields, so it is sent here together with the
// buttons.
void TaskbarButtons::Activate() {
    active_ = true;
    taskbar_.Activate();
    SendButtons();
    taskbar_.SetProgress(progressValue_, progressMaximum_);
}

void TaskbarButtons::ApplyLanguage() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const ButtonDesign& design = kButtons[i];
        // Hungarian picks the hu text, any other language the English; the empty slot, with no
        // text, keeps no tip.
        if (design.hu) buttons_[i].tip = language_.Current() == core::Language::Hungarian ? design.hu : design.en;
    }
    SendButtons();
}

void TaskbarButtons::ShowHints(bool shown) {
    // The empty slot is skipped, so its tip stays hidden whatever the switch says.
    for (platform::ThumbButton& button : buttons_)
        if (button.id != -1) button.tipShown = shown;
    SendButtons();
}

void TaskbarButtons::EnableDelete(bool enabled) {
    // The delete button is the first row of kButtons, hence front().
    buttons_.front().enabled = enabled;
    SendButtons();
}

void TaskbarButtons::ShowProgress(int value, int maximum) {
    progressValue_ = value;
    progressMaximum_ = maximum;
    if (active_) taskbar_.SetProgress(value, maximum);
}

void TaskbarButtons::RefreshPreview() {
    if (active_) taskbar_.InvalidatePreviews();
}

void TaskbarButtons::fspTaskbarMgr1ThumbButtonClick(int id) {
    const auto raise = [](const std::function<void()>& event) {
        if (event) event();
    };
    switch (id) {
        case kDeleteButton: raise(onDelete); break;
        case kOptionsButton:
            // Unlike the other buttons, options hands its handler the taskbar manager as the
            // sender.
            if (onShowOptions) onShowOptions(fspTaskbarMgr1_);
            break;
        case kPreviousButton: raise(onPrevious); break;
        case kChangeButton: raise(onChangeNow); break;
        case kNextButton: raise(onNext); break;
        case kExitButton: application_.Terminate(); break;
        default: break;
    }
}

// The part of the preview the picture covers, fitted into the size asked
// for; no thumbnail of ours while the preview holds no picture. The preview
// is drawn at the screen's scale, so the crop is in its screen pixels.
std::optional<platform::IconicThumbnail> TaskbarButtons::fspTaskbarPreviews1NeedIconicBitmap(
    core::geometry::PixelSize maximum) const {
    const auto shown = preview_.ShownPictureRect();
    if (!shown) return std::nullopt;
    // The crop's own size is fitted: a shown rectangle from (10,20) to (170,110) gives 160 by 90,
    // fitted into maximum; when FitThumbnail yields nothing, no thumbnail is offered.
    const auto size = core::geometry::FitThumbnail({shown->right - shown->left, shown->bottom - shown->top}, maximum);
    if (!size) return std::nullopt;
    return platform::IconicThumbnail{*shown, *size};
}

std::optional<platform::LivePreview> TaskbarButtons::fspTaskbarPreviews1NeedIconicLivePreview() const {
    // The live preview is always offered, with the same fixed values whatever the window shows.
    return platform::LivePreview{{0, 0}, true};
}

}  // namespace rotapix::shell
