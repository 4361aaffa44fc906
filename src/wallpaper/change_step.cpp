#include "wallpaper/change_step.h"

#include "core/trace.h"

namespace rotapix::wallpaper {

ChangeStep::ChangeStep(const ChangeStepControls& controls, Countdown& countdown, Selection& selection,
                       library::ImageList& list, Renderer& renderer, EveryMonitor& everyMonitor,
                       platform::FileSystem& files, platform::Dialogs& dialogs, base::Settings& settings,
                       base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      countdown_(countdown),
      selection_(selection),
      list_(list),
      renderer_(renderer),
      everyMonitor_(everyMonitor),
      files_(files),
      dialogs_(dialogs),
      settings_(settings),
      log_(log),
      language_(language) {}

void ChangeStep::ChangeNow(ui::Control& sender) {
    countdown_.ValtKovetkezo1Click(sender);
}

void ChangeStep::ChangeAtNextTick() {
    countdown_.ChangeAtNextTick();
}

// A position outside the list (a negative one too) shows the first image.
bool ChangeStep::ShowCurrentImageAtStart(ui::Control& sender) {
    int current = settings_.Read(base::keys::kCurrentImage);
    if (current > list_.Count() - 1 || current < 0) current = 0;
    const std::string path = list_.FileName(current);
    if (renderer_.ShowImageAtStart(path) != library::ImageOutcome::Broken) return true;
    dialogs_.ShowMessage(language_.CatalogueText("IDS_25") + "\n" + path, "Rotapix", platform::MessageIcon::None,
                         platform::MessageButtons::Ok);
    list_.RemoveAt(current, sender);
    return false;
}

// The step stores its positions in one rewrite of the settings file, and
// whatever concerns the image after the one applied (its previews, its
// removal when it is broken) waits until the wallpaper is on the desktop:
// nothing of it shows before the step returns anyway.
void ChangeStep::Run(ui::Control& sender) {
    if (everyMonitor_.On()) return RunForEveryMonitor(sender);
    const core::TraceStep step("change step");
    base::Settings::Batch batch(settings_);
    log_.Log(language_.CatalogueText("LOG08") + " " + sender.Name());
    countdown_.Restart();
    const int applied = selection_.NextImageIndex();
    // No image chosen (the list was emptied meanwhile): choose again rather
    // than store a position that names no image.
    if (applied < 0 || applied >= list_.Count()) {
        selection_.MasikKep1Click(sender);
        batch.Write();
        return;
    }
    selection_.AddToHistory(applied);
    controls_.keplabel.SetCaption(language_.CatalogueText("IDS_27") + std::to_string(selection_.ShownHistory().size()));
    list_.ShowCount();
    const std::string current = list_.FileName(applied);
    renderer_.SetCurrentImagePath(current);
    const int storedCurrent = settings_.Read(base::keys::kCurrentImage);
    const int storedPrevious = settings_.Read(base::keys::kPreviousImage);
    settings_.Write(base::keys::kPreviousImage, storedCurrent);
    settings_.Write(base::keys::kCurrentImage, applied);
    selection_.ChooseNext(sender);

    int position = applied;  // of the current image, once the next one may be gone
    const library::JpegFileVerdict verdict = TestJpeg(current, "JPEG test of the image");
    library::ImageOutcome use = library::ImageOutcome::Kept;
    try {
        use = Apply(current, verdict, sender);
    } catch (...) {
        FollowNextImage(verdict, position, sender);
        throw;
    }
    FollowNextImage(verdict, position, sender);
    if (use != library::ImageOutcome::Done) {
        // The wallpaper did not change: the stored positions go on naming
        // the images on the desktop.
        settings_.Write(base::keys::kCurrentImage, storedCurrent);
        settings_.Write(base::keys::kPreviousImage, storedPrevious);
        // Only a broken image leaves the list, and only a position inside
        // it: the selection may be another image.
        if (use == library::ImageOutcome::Broken) list_.RemoveAt(position, sender);
    }
    batch.Write();
}

// The positions are stored and shown only once every monitor's image is
// written; whatever stops the step leaves the desktop and them as they were.
void ChangeStep::RunForEveryMonitor(ui::Control& sender) {
    const core::TraceStep step("change step for every monitor");
    base::Settings::Batch batch(settings_);
    log_.Log(language_.CatalogueText("LOG08") + " " + sender.Name());
    countdown_.Restart();
    // An emptied list: the selection step tells the user and stops the
    // countdown, as it does for one monitor.
    if (list_.Count() == 0) {
        selection_.MasikKep1Click(sender);
        batch.Write();
        return;
    }
    std::vector<MonitorProblem> problems;
    everyMonitor_.onImageProblem = [&problems](int position, const std::string& path, MonitorImageProblem problem) {
        problems.push_back({position, path, problem});
    };
    std::optional<PreparedWallpapers> change;
    try {
        change = everyMonitor_.Render(renderer_.EveryMonitorOptions());
    } catch (...) {
        everyMonitor_.onImageProblem = nullptr;
        throw;
    }
    everyMonitor_.onImageProblem = nullptr;
    if (change) {
        const int applied = change->monitors[static_cast<size_t>(change->lead)].image;
        selection_.AddToHistory(applied);
        controls_.keplabel.SetCaption(language_.CatalogueText("IDS_27") +
                                      std::to_string(selection_.ShownHistory().size()));
        list_.ShowCount();
        const int storedCurrent = settings_.Read(base::keys::kCurrentImage);
        const int storedPrevious = settings_.Read(base::keys::kPreviousImage);
        settings_.Write(base::keys::kPreviousImage, storedCurrent);
        settings_.Write(base::keys::kCurrentImage, applied);
        try {
            renderer_.CompleteEveryMonitor(*change, [this, &change] { everyMonitor_.Apply(*change); });
        } catch (...) {
            // The shell refused a monitor's file: the stored positions go on
            // naming what the desktop shows.
            settings_.Write(base::keys::kCurrentImage, storedCurrent);
            settings_.Write(base::keys::kPreviousImage, storedPrevious);
            throw;
        }
    }
    ReportMonitorProblems(problems, sender);
    selection_.ShowNextForEveryMonitor();
    if (onCompanionPreview && selection_.NextImageIndex() >= 0)
        onCompanionPreview(list_.FileName(selection_.NextImageIndex()));
    batch.Write();
}

void ChangeStep::ReportMonitorProblems(const std::vector<MonitorProblem>& problems, ui::Control& sender) {
    for (const MonitorProblem& p : problems) {
        switch (p.problem) {
            case MonitorImageProblem::Broken: list_.RemoveAt(p.position, sender); break;
            case MonitorImageProblem::Unavailable:
                log_.Log(language_.CatalogueText("LOG_IMAGE_UNAVAILABLE") + " " + p.path);
                break;
            case MonitorImageProblem::OutOfMemory:
                log_.Log(language_.CatalogueText("LOG_OUT_OF_MEMORY") + " " + p.path);
                break;
            case MonitorImageProblem::TooLarge:
                dialogs_.ShowMessage(language_.CatalogueText("MSG_IMAGE_TOO_LARGE") + "\n" + p.path, "Rotapix",
                                     platform::MessageIcon::Warning, platform::MessageButtons::Ok);
                break;
            case MonitorImageProblem::NotResampled:
                dialogs_.ShowMessage(language_.CatalogueText("IDS_32") + "\n" + p.path,
                                     language_.CatalogueText("Warning"), platform::MessageIcon::Warning,
                                     platform::MessageButtons::Ok);
                break;
        }
    }
}

library::JpegFileVerdict ChangeStep::TestJpeg(const std::string& path, const char* traceName) {
    const core::TraceStep step(traceName);
    return library::TestJpegFile(files_, path);
}

// The renderer, for an image that passed the JPEG test. One that cannot be
// read now is skipped, not removed.
library::ImageOutcome ChangeStep::Apply(const std::string& current, library::JpegFileVerdict verdict,
                                        ui::Control& sender) {
    switch (verdict) {
        case library::JpegFileVerdict::Pass: break;
        case library::JpegFileVerdict::Fail: return library::ImageOutcome::Broken;
        case library::JpegFileVerdict::Unavailable:
            log_.Log(language_.CatalogueText("LOG_IMAGE_UNAVAILABLE") + " " + current);
            return library::ImageOutcome::Kept;
    }
    return renderer_.ValtClick(sender);
}

// The image chosen after the applied one: its preview on the images page
// and the taskbar, and, once the applied image passed its JPEG test, in the
// companion window, or its removal when it fails the test.
void ChangeStep::FollowNextImage(library::JpegFileVerdict currentVerdict, int& position, ui::Control& sender) {
    selection_.FinishChoice();
    if (currentVerdict != library::JpegFileVerdict::Pass) return;
    const int nextIndex = selection_.NextImageIndex();
    const std::string next = list_.FileName(nextIndex);
    switch (TestJpeg(next, "JPEG test of the next image")) {
        case library::JpegFileVerdict::Pass:
            if (onCompanionPreview) {
                const core::TraceStep step("companion preview of the next image");
                onCompanionPreview(next);
            }
            break;
        case library::JpegFileVerdict::Fail:
            if (nextIndex >= 0 && nextIndex < position) --position;
            list_.RemoveAt(nextIndex, sender);
            break;
        case library::JpegFileVerdict::Unavailable: break;
    }
}

}  // namespace rotapix::wallpaper
