// Choosing the next image ahead of time: the play orders, the position in
// them, Next, Previous and "this image the next".

#include "wallpaper/selection.h"

#include <random>

#include "core/on_exit.h"
#include "core/play_order.h"
#include "core/trace.h"

namespace rotapix::wallpaper {
namespace {

int PositionIn(const std::vector<std::string>& order, int index) {
    if (index < 0 || index >= static_cast<int>(order.size())) return -1;
    try {
        return std::stoi(order[static_cast<size_t>(index)]);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

Selection::Selection(const SelectionControls& controls, library::ImageList& list, library::NextImagePreview& preview,
                     const base::RandomPlayOption& randomPlay, EveryMonitorSteps& everyMonitor, platform::Clock& clock,
                     platform::Dialogs& dialogs, platform::WorkingSet& workingSet, base::Settings& settings,
                     base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      list_(list),
      preview_(preview),
      randomPlay_(randomPlay),
      everyMonitor_(everyMonitor),
      clock_(clock),
      dialogs_(dialogs),
      workingSet_(workingSet),
      settings_(settings),
      log_(log),
      language_(language) {}

void Selection::EnablePrevious(bool enabled, bool includingCompanion) {
    controls_.Elozo1.SetEnabled(enabled);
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
        core::KeepLastShownOffFront(randomOrder_, std::to_string(settings_.Read(base::keys::kCurrentImage)), generator);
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

    const bool random = randomPlay_.RandomPlay();
    nextImageIndex_ = PositionIn(random ? randomOrder_ : sequentialOrder_, orderPosition_);
    // A stored order naming no position of this list is made anew.
    if (random && (nextImageIndex_ < 0 || nextImageIndex_ >= n)) {
        Reshuffle();
        nextImageIndex_ = PositionIn(randomOrder_, orderPosition_);
    }
    if (everyMonitor_.On()) nextImageIndex_ = LeadNext();
    settings_.Write(base::keys::kOrderPosition, orderPosition_);
    return true;
}

// An image that passes the test but cannot be decoded leaves the preview as
// it was; the change step deals with it in its turn.
void Selection::FinishChoice() {
    const core::TraceStep step("the choice saved and shown");
    SaveNewOrder();
    const int n = list_.Count();
    auto& globalpb1 = controls_.globalpb1;
    if (globalpb1.Maximum() != n) globalpb1.SetMaximum(n);
    globalpb1.SetPosition(orderPosition_ + 1);
    globalpb1.SetValueText(std::to_string(orderPosition_ + 1) + " / " + std::to_string(globalpb1.Maximum()));
    // Previous is possible from any place but the first of an order.
    EnablePrevious(everyMonitor_.On() ? everyMonitor_.CanGoBack() : orderPosition_ != 0, companionPrevious_);
    ShowNext();
}

void Selection::ShowNextForEveryMonitor() {
    nextImageIndex_ = LeadNext();
    EnablePrevious(everyMonitor_.CanGoBack(), true);
    ShowNext();
}

void Selection::LeadMonitorChanged() {
    if (!everyMonitor_.On() || list_.Count() == 0) return;
    ShowNextForEveryMonitor();
    if (onCompanionPreview) onCompanionPreview(list_.FileName(nextImageIndex_));
}

// A shuffled cycle is used up when the lead monitor's next step would wrap
// round the order: it has shown every image of its shape once. The other
// monitors, whose shapes may be fewer or more in the list, simply go round
// until then. In sequential play the order stays, so the monitors go round
// it without a new cycle.
int Selection::LeadNext() {
    if (randomPlay_.RandomPlay() && everyMonitor_.LeadPassesEnd()) StartAnewForEveryMonitor();
    return everyMonitor_.NextForLead();
}

// As one monitor's order is made anew after its last place, and the lead
// monitor's first image in it is not the one it shows: that may stand after
// the front, behind images of the other shape.
void Selection::StartAnewForEveryMonitor() {
    Reshuffle();
    shownHistory_.clear();
    everyMonitor_.StartCycle();
    const int shown = settings_.Read(base::keys::kCurrentImage);
    if (everyMonitor_.NextForLead() == shown) {
        const std::string shownEntry = std::to_string(shown);
        for (size_t place = 0; place < randomOrder_.size(); ++place) {
            if (randomOrder_[place] != shownEntry) continue;
            std::mt19937 generator(platform::ClockSeed(clock_) + 1);
            core::KeepLastShownOffLeadPlace(
                randomOrder_, place, shownEntry,
                [this](const std::string& entry) { return everyMonitor_.SuitsLead(std::stoi(entry)); }, generator);
            break;
        }
    }
    SaveNewOrder();
}

void Selection::ShowNext() {
    const std::string next = list_.FileName(nextImageIndex_);
    preview_.ShowName(next);
    list_.Select(nextImageIndex_);
    list_.ScrollTo(nextImageIndex_);
    if (preview_.ShowPicture(next) == library::ImageOutcome::Done && onNextImageChosen) onNextImageChosen(next);
}

// The list as it is now: a shuffled order not made anew yet for a changed
// list keeps only the positions still in it.
std::vector<int> Selection::PlayOrder() const {
    const int n = list_.Count();
    std::vector<int> positions;
    if (!randomPlay_.RandomPlay()) {
        for (int i = 0; i < n; ++i) positions.push_back(i);
        return positions;
    }
    for (int i = 0; i < static_cast<int>(randomOrder_.size()); ++i)
        if (const int position = PositionIn(randomOrder_, i); position >= 0 && position < n)
            positions.push_back(position);
    return positions;
}

void Selection::Kovetkezo1(ui::Control& sender) {
    if (everyMonitor_.On()) everyMonitor_.Skip();
    MasikKep1Click(sender);
    const core::OnExit trim([this] { workingSet_.FreeRam(10); });
    if (onCompanionPreview) onCompanionPreview(list_.FileName(nextImageIndex_));
}

void Selection::Elozo1Click(ui::Control& sender) {
    if (everyMonitor_.On()) everyMonitor_.Previous();
    orderPosition_ -= 2;
    MasikKep1Click(sender);
    const core::OnExit trim([this] { workingSet_.FreeRam(10); });
    if (onCompanionPreview) onCompanionPreview(list_.FileName(nextImageIndex_));
}

void Selection::EzlegyenaKovetkezoClick(ui::Control& sender) {
    const int selected = list_.Selected();
    const std::string path = list_.FileName(selected);
    // An unreadable or missing selection changes nothing.
    if (preview_.LoadPicture(path) != library::ImageOutcome::Done) return;
    if (onCompanionPreview) onCompanionPreview(path);
    if (everyMonitor_.On()) {
        // The chosen image is the lead monitor's next, whatever its shape,
        // and the walk through the order of the lead's shape goes on from
        // after it, as one monitor's does. Monitors of the other shape go on
        // from where they are: the image was chosen for the monitor the
        // previews show, and moving them would skip or repeat their images.
        log_.Log(language_.CatalogueText("LOG07") + " " + sender.Name());
        everyMonitor_.ChooseForLead(selected);
        ShowNextForEveryMonitor();
        return;
    }
    if (randomPlay_.RandomPlay()) {
        for (size_t i = 0; i < randomOrder_.size(); ++i)
            if (randomOrder_[i] == std::to_string(selected)) orderPosition_ = static_cast<int>(i) - 1;
    } else {
        orderPosition_ = selected - 1;
    }
    MasikKep1Click(sender);
}

}  // namespace rotapix::wallpaper
