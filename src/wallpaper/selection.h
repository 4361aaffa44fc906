#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "library/image_list.h"
#include "library/next_image_preview.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/working_set.h"
#include "ui/control.h"
#include "ui/value_controls.h"
#include "wallpaper/every_monitor.h"

namespace rotapix::wallpaper {

struct SelectionControls {
    ui::Button& Elozo1;
    ui::ProgressBar& globalpb1;
};

// Choosing the next image ahead of time: the play orders, the position in
// them, Next, Previous and "this image the next". Positions are held
// outside the list and never adjusted when it changes.
class Selection {
public:
    // The sender of the selection step at start-up.
    static constexpr const char* kStartUpSender = "Rotapix1";

    // With an image for every monitor on, the next image is the one the
    // lead monitor gets, Next and Previous step every monitor together,
    // Previous is possible while there is a step to go back to, and "this
    // image the next" chooses the lead monitor's next image.
    Selection(const SelectionControls& controls, library::ImageList& list, library::NextImagePreview& preview,
              const base::RandomPlayOption& randomPlay, EveryMonitorSteps& everyMonitor, platform::Clock& clock,
              platform::Dialogs& dialogs, platform::WorkingSet& workingSet, base::Settings& settings,
              base::EventLog& log, const base::UiLanguage& language);

    // The selection step: the image after the current position.
    void MasikKep1Click(ui::Control& sender);
    // The selection step in two: the choice, false when the list is empty;
    // then what follows from it (a new order saved, the place in the order
    // shown, the Previous buttons, the next image's name, its thumbnail
    // selected and scrolled to, its preview on the images page and the
    // taskbar), which a wallpaper change leaves until its bitmap is on the
    // desktop.
    bool ChooseNext(ui::Control& sender);
    void FinishChoice();
    // After a change for every monitor: the lead monitor's next image shown
    // as FinishChoice shows the choice.
    void ShowNextForEveryMonitor();
    // Another monitor leads (`org4`), or the option was turned on: with an
    // image for every monitor the previews show the new lead's next image.
    void LeadMonitorChanged();
    void Kovetkezo1(ui::Control& sender);
    void Elozo1Click(ui::Control& sender);
    void EzlegyenaKovetkezoClick(ui::Control& sender);
    // A new random order of all positions, saved to "listakep.bin"; it never
    // begins with the image now on the desktop ("Jelenlegi kep index") unless
    // that is the only one.
    void Shuffle();

    // Start-up: no orders and no history before the list loads, then the
    // stored shuffled order, then the stored positions with the selection
    // step.
    void Reset();
    void RestoreRandomOrder(std::vector<std::string> order) { randomOrder_ = std::move(order); }
    void RestoreAtStart(ui::Control& startUp, int current, int orderPosition);
    // An applied image, newest first.
    void AddToHistory(int position) { shownHistory_.insert(shownHistory_.begin(), std::to_string(position)); }

    int NextImageIndex() const { return nextImageIndex_; }
    // The order in use (shuffled or not) as list positions.
    std::vector<int> PlayOrder() const;
    // Previous is on: not at the first place of the order.
    bool PreviousPossible() const { return controls_.Elozo1.Enabled(); }
    int OrderPosition() const { return orderPosition_; }
    const std::vector<std::string>& RandomOrder() const { return randomOrder_; }
    const std::vector<std::string>& ShownHistory() const { return shownHistory_; }

    // The list is empty: there is nothing to count down to.
    std::function<void()> onNothingToChoose;
    // The next image passed the JPEG test and shows on the images page.
    std::function<void(const std::string& path)> onNextImageChosen;
    // The companion window's preview should show this image.
    std::function<void(const std::string& path)> onCompanionPreview;
    // Previous is possible (or not) in the companion window too.
    std::function<void(bool enabled)> onCompanionPreviousEnabled;

private:
    // A new order, saved by FinishChoice.
    void Reshuffle();
    // With an image for every monitor: the lead monitor's next image, after
    // a new cycle when it has been through the shuffled order.
    int LeadNext();
    void StartAnewForEveryMonitor();
    void SaveNewOrder();
    // The next image's name, thumbnail and preview.
    void ShowNext();
    void EnablePrevious(bool enabled, bool includingCompanion);

    SelectionControls controls_;
    library::ImageList& list_;
    library::NextImagePreview& preview_;
    const base::RandomPlayOption& randomPlay_;
    EveryMonitorSteps& everyMonitor_;
    platform::Clock& clock_;
    platform::Dialogs& dialogs_;
    platform::WorkingSet& workingSet_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    int nextImageIndex_ = -1;
    int orderPosition_ = 0;
    std::vector<std::string> sequentialOrder_;
    std::vector<std::string> randomOrder_;
    std::vector<std::string> shownHistory_;  // newest first
    bool orderToSave_ = false;
    bool companionPrevious_ = true;
};

}  // namespace rotapix::wallpaper
