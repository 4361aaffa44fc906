// Choosing the next image ahead of time: the play orders, the position in
// them, Next, Previous and "this image the next".

#include "wallpaper/selection.h"

#include <random>

#include "core/play_order.h"
#include "core/text.h"
#include "core/trace.h"
#include "library/picture_loading.h"

namespace rotapix::wallpaper {
namespace {

// Trims the working set when the step ends, also when it ends in an error.
class TrimOnExit {
public:
    explicit TrimOnExit(platform::WorkingSet& workingSet) : workingSet_(workingSet) {}
    ~TrimOnExit() { workingSet_.FreeRam(10); }
    TrimOnExit(const TrimOnExit&) = delete;
    TrimOnExit& operator=(const TrimOnExit&) = delete;

private:
    platform::WorkingSet& workingSet_;
};

int PositionIn(const std::vector<std::string>& order, int index) {
    if (index < 0 || index >= static_cast<int>(order.size())) return -1;
    try {
        return std::stoi(order[static_cast<size_t>(index)]);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

Selection::Selection(const ui::Form& form, library::ImageList& list, platform::FileSystem& files,
                     platform::Clock& clock, platform::Dialogs& dialogs, platform::WorkingSet& workingSet,
                     shell::Settings& settings, shell::EventLog& log, const shell::UiLanguage& language)
    : list_(list),
      iemv1_(form.Get<ui::ThumbnailView>("iemv1")),
      globalpb1_(form.Get<ui::ProgressBar>("globalpb1")),
      Elozo1_(form.Get<ui::Button>("Elozo1")),
      Label9_(form.Get<ui::Control>("Label9")),
      KovImage1_(form.Get<ui::Picture>("KovImage1")),
      ocb6_(form.Get<ui::CheckBox>("ocb6")),
      files_(files),
      clock_(clock),
      dialogs_(dialogs),
      workingSet_(workingSet),
      settings_(settings),
      log_(log),
      language_(language) {}

void Selection::EnablePrevious(bool enabled, bool includingCompanion) {
    Elozo1_.SetEnabled(enabled);
    if (includingCompanion && onCompanionPreviousEnabled) onCompanionPreviousEnabled(enabled);
}

void Selection::Reset() {
    sequentialOrder_.clear();
    randomOrder_.clear();
    shownHistory_.clear();
    nextImageIndex_ = -1;
}

void Selection::RestoreAtStart(ui::Control& startUp, int current, int orderPosition) {
    nextImageIndex_ = current;
    orderPosition_ = orderPosition;
    MasikKep1Click(startUp);
}

void Selection::Shuffle() {
    Reshuffle();
    SaveNewOrder();
}

void Selection::SaveNewOrder() {
    if (!orderToSave_) return;
    orderToSave_ = false;
    list_.SavePlayOrder(randomOrder_);
}

void Selection::Reshuffle() {
    const core::TraceStep step("shuffle");
    const int n = list_.Count();
    randomOrder_.clear();
    for (int i = 0; i < n; ++i) randomOrder_.push_back(std::to_string(i));
    std::mt19937 generator(platform::ClockSeed(clock_));
    if (n > 0) {
        std::uniform_int_distribution<int> position(0, n - 1);
        for (int i = 0; i < n; ++i)
            std::swap(randomOrder_[static_cast<size_t>(position(generator))],
                      randomOrder_[static_cast<size_t>(position(generator))]);
        // The wallpaper now must not come first again in the new cycle.
        core::KeepLastShownOffFront(randomOrder_, std::to_string(settings_.Read(shell::keys::kCurrentImage)),
                                    generator);
    }
    orderToSave_ = true;
}

void Selection::MasikKep1Click(ui::Control& sender) {
    if (ChooseNext(sender)) FinishChoice();
}

bool Selection::ChooseNext(ui::Control& sender) {
    const core::TraceStep step("selection step");
    log_.Log(language_.CatalogueText("LOG07") + " " + sender.Name());
    const int n = list_.Count();
    if (n <= 0) {
        if (onNothingToChoose) onNothingToChoose();
        dialogs_.ShowMessage(language_.CatalogueText("IDS_23"), "Rotapix", platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
        return false;
    }
    orderPosition_ = orderPosition_ < n - 1 ? orderPosition_ + 1 : 0;
    // A negative stored position, or Previous from the first one, starts
    // again from the beginning.
    if (orderPosition_ < 0) orderPosition_ = 0;
    const bool atStart = sender.Name() == kStartUpSender;
    if (atStart && orderPosition_ > 0) --orderPosition_;
    // The companion window's Previous follows unless the main window asks.
    companionPrevious_ = !atStart;

    if (static_cast<int>(sequentialOrder_.size()) != n) {
        sequentialOrder_.clear();
        for (int i = 0; i < n; ++i) sequentialOrder_.push_back(std::to_string(i));
    }
    if (static_cast<int>(randomOrder_.size()) != n || (orderPosition_ == 0 && sender.Name() != "Elozo1")) {
        Reshuffle();
        shownHistory_.clear();
    }

    nextImageIndex_ = PositionIn(ocb6_.Checked() ? randomOrder_ : sequentialOrder_, orderPosition_);
    // A stored order naming no position of this list is made anew.
    if (ocb6_.Checked() && (nextImageIndex_ < 0 || nextImageIndex_ >= n)) {
        Reshuffle();
        nextImageIndex_ = PositionIn(randomOrder_, orderPosition_);
    }
    settings_.Write(shell::keys::kOrderPosition, orderPosition_);
    return true;
}

// An image that passes the test but cannot be decoded leaves the preview as
// it was; the change step deals with it in its turn.
void Selection::FinishChoice() {
    const core::TraceStep step("the choice saved and shown");
    SaveNewOrder();
    const int n = list_.Count();
    if (globalpb1_.Maximum() != n) globalpb1_.SetMaximum(n);
    globalpb1_.SetPosition(orderPosition_ + 1);
    globalpb1_.SetValueText(std::to_string(orderPosition_ + 1) + " / " + std::to_string(globalpb1_.Maximum()));
    // Previous is possible from any place but the first of an order.
    EnablePrevious(orderPosition_ != 0, companionPrevious_);
    const std::string next = list_.FileName(nextImageIndex_);
    Label9_.SetCaption(core::FileNameOf(next));
    iemv1_.ListSelect(nextImageIndex_);
    iemv1_.ListScrollTo(nextImageIndex_);
    if (library::TestAndLoadPicture(KovImage1_, files_, next) == library::ImageUse::Done && onNextImageChosen)
        onNextImageChosen(next);
}

void Selection::Kovetkezo1(ui::Control& sender) {
    MasikKep1Click(sender);
    const TrimOnExit trim(workingSet_);
    if (onCompanionPreview) onCompanionPreview(list_.FileName(nextImageIndex_));
}

void Selection::Elozo1Click(ui::Control& sender) {
    orderPosition_ -= 2;
    MasikKep1Click(sender);
    const TrimOnExit trim(workingSet_);
    if (onCompanionPreview) onCompanionPreview(list_.FileName(nextImageIndex_));
}

void Selection::EzlegyenaKovetkezoClick(ui::Control& sender) {
    const int selected = iemv1_.ListSelected();
    const std::string path = list_.FileName(selected);
    // An unreadable or missing selection changes nothing.
    if (library::LoadPicture(KovImage1_, files_, path) != library::ImageUse::Done) return;
    if (onCompanionPreview) onCompanionPreview(path);
    if (ocb6_.Checked()) {
        for (size_t i = 0; i < randomOrder_.size(); ++i)
            if (randomOrder_[i] == std::to_string(selected)) orderPosition_ = static_cast<int>(i) - 1;
    } else {
        orderPosition_ = selected - 1;
    }
    MasikKep1Click(sender);
}

}  // namespace rotapix::wallpaper
