// Choosing the next image ahead of time: the play orders, the position in
// them, Next, Previous, "this image the next" and "change now".

#include <random>

#include "companion/hint_form.h"
#include "core/listfile/play_order_file.h"
#include "library/jpeg_file_test.h"
#include "library/picture_loading.h"
#include "shell/app_error.h"
#include "core/text.h"
#include "shell/main_window.h"

namespace rotapix::shell {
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

ui::Picture* TRotapix1::CompanionPreview() {
    return companion_ ? &companion_->Get<ui::Picture>("KovImage1") : nullptr;
}

ui::ProgressBar* TRotapix1::CompanionCountdown() {
    return companion_ ? &companion_->Get<ui::ProgressBar>("timepb1") : nullptr;
}

void TRotapix1::LoadCompanionPreview(const std::string& path) {
    if (ui::Picture* preview = CompanionPreview()) library::LoadPicture(*preview, platform_.files, path);
}

void TRotapix1::EnablePrevious(bool enabled, bool includingCompanion) {
    Elozo1.SetEnabled(enabled);
    if (includingCompanion && companion_) companion_->Get<ui::Button>("Elozo1").SetEnabled(enabled);
}

void TRotapix1::Shuffle() {
    const int n = iemv1.ListCount();
    RandomOrder.clear();
    for (int i = 0; i < n; ++i) RandomOrder.push_back(std::to_string(i));
    const core::LocalDateTime now = platform_.clock.Now();
    std::mt19937 generator(platform_.clock.TickCount() ^
                           static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond));
    if (n > 0) {
        std::uniform_int_distribution<int> position(0, n - 1);
        for (int i = 0; i < n; ++i) std::swap(RandomOrder[static_cast<size_t>(position(generator))],
                                              RandomOrder[static_cast<size_t>(position(generator))]);
    }
    const std::string path = ProgramFile("listakep.bin");
    if (!platform_.files.WriteWholeFile(path, core::listfile::WritePlayOrder(RandomOrder)))
        throw AppError("Unable to write to " + path);
}

void TRotapix1::MasikKep1Click(ui::Control& sender) {
    if (ocb17.Checked()) WriteLogLine(CatalogueText("LOG07") + " " + sender.Name());
    const int n = iemv1.ListCount();
    if (n <= 0) {
        Timer1.SetEnabled(false);
        platform_.dialogs.ShowMessage(CatalogueText("IDS_23"), "Rotapix", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
        return;
    }
    OrderPosition = OrderPosition < n - 1 ? OrderPosition + 1 : 0;
    const bool atStart = sender.Name() == Name();
    if (atStart && OrderPosition > 0) --OrderPosition;

    if (globalpb1.Maximum() != n) globalpb1.SetMaximum(n);
    globalpb1.SetPosition(OrderPosition + 1);
    globalpb1.SetValueText(std::to_string(OrderPosition + 1) + " / " + std::to_string(globalpb1.Maximum()));

    if (static_cast<int>(SequentialOrder.size()) != n) {
        SequentialOrder.clear();
        for (int i = 0; i < n; ++i) SequentialOrder.push_back(std::to_string(i));
    }
    if (static_cast<int>(RandomOrder.size()) != n || (OrderPosition == 0 && sender.Name() != "Elozo1")) {
        Shuffle();
        ShownHistory.clear();
        EnablePrevious(false, !atStart);
    }
    EnablePrevious(OrderPosition != 0, !atStart);

    NextImageIndex = PositionIn(ocb6.Checked() ? RandomOrder : SequentialOrder, OrderPosition);
    settings_->Write(keys::kOrderPosition, OrderPosition);

    const std::string next = iemv1.ListFileName(NextImageIndex);
    Get<ui::Control>("Label9").SetCaption(core::FileNameOf(next));
    iemv1.ListSelect(NextImageIndex);
    iemv1.ListScrollTo(NextImageIndex);
    if (library::JpegFileTest(platform_.files, next)) {
        library::LoadPicture(KovImage1, platform_.files, next);
        RefreshTaskbarPreview();
    }
}

void TRotapix1::Kovetkezo1(ui::Control& sender) {
    MasikKep1Click(sender);
    const TrimOnExit trim(platform_.workingSet);
    LoadCompanionPreview(iemv1.ListFileName(NextImageIndex));
}

void TRotapix1::Elozo1Click(ui::Control& sender) {
    OrderPosition -= 2;
    MasikKep1Click(sender);
    const TrimOnExit trim(platform_.workingSet);
    LoadCompanionPreview(iemv1.ListFileName(NextImageIndex));
}

void TRotapix1::EzlegyenaKovetkezoClick(ui::Control& sender) {
    const int selected = iemv1.ListSelected();
    const std::string path = iemv1.ListFileName(selected);
    try {
        library::LoadPicture(KovImage1, platform_.files, path);
        LoadCompanionPreview(path);
    } catch (const std::exception&) {
        return;  // an unreadable or missing selection changes nothing
    }
    if (ocb6.Checked()) {
        for (size_t i = 0; i < RandomOrder.size(); ++i)
            if (RandomOrder[i] == std::to_string(selected)) OrderPosition = static_cast<int>(i) - 1;
    } else {
        OrderPosition = selected - 1;
    }
    MasikKep1Click(sender);
}

void TRotapix1::ValtKovetkezo1Click(ui::Control& sender) {
    if (ocb17.Checked()) WriteLogLine(CatalogueText("LOG02") + " " + sender.Name());
    RemainingMs = Timer1.Interval();
    Timer1Timer(sender);
}

}  // namespace rotapix::shell
