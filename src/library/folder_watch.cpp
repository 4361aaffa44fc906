#include "library/folder_watch.h"

#include "core/folder_paths.h"
#include "core/text.h"
#include "library/append_files.h"

namespace rotapix::library {
namespace {

// What a batch adds: each path cut after its last letter g (a monitor may
// leave stray characters after a name), and only ".jpg" files kept.
std::vector<std::string> JpegFilesOf(const std::vector<std::string>& reported) {
    std::vector<std::string> batch;
    for (const std::string& path : reported) {
        const size_t g = path.find_last_of("gG");
        const std::string cut = g == std::string::npos ? std::string() : path.substr(0, g + 1);
        if (core::IsJpgName(core::FileNameOf(cut))) batch.push_back(cut);
    }
    return batch;
}

}  // namespace

FolderWatch::FolderWatch(const ui::Form& form, FolderTable& table, ImageList& list, platform::FolderMonitors& monitors,
                         platform::Application& application, shell::Settings& settings, shell::EventLog& log,
                         const shell::UiLanguage& language)
    : ocb16_(form.Get<ui::CheckBox>("ocb16")),
      ocb6_(form.Get<ui::CheckBox>("ocb6")),
      DirTimer1_(form.Get<ui::Timer>("DirTimer1")),
      pb1_(form.Get<ui::ProgressBar>("pb1")),
      iemv1_(form.Get<ui::ThumbnailView>("iemv1")),
      table_(table),
      list_(list),
      monitors_(monitors),
      application_(application),
      settings_(settings),
      log_(log),
      language_(language) {}

void FolderWatch::KonyvtarFigyeles1Click(ui::Control&) {
    queue_.clear();
    watching_.clear();
    for (int row = 1; row < table_.RowCount(); ++row) {
        if (!table_.Watched(row)) continue;
        const std::string folder = core::WithTrailingBackslash(table_.Folder(row));
        // A folder that is not there is not watched until the next rebuild.
        if (table_.Folder(row).empty() || !monitors_.FolderExists(folder)) continue;
        watching_.push_back(
            monitors_.Watch(folder, [this, folder](const std::string& name) { DirMon101Created(folder, name); }));
    }
}

void FolderWatch::DirMon101Created(const std::string& folder, const std::string& name) {
    lastReportingFolder_ = folder;
    queue_.push_back(folder + name);
    DirTimer1_.SetEnabled(false);
    DirTimer1_.SetEnabled(true);
}

void FolderWatch::DirTimer1Timer(ui::Control& sender) {
    DirTimer1_.SetEnabled(false);
    // The batch leaves the queue now: names reported while it is added
    // (messages are handled on the way) wait for the next quiet time.
    std::vector<std::string> reported;
    reported.swap(queue_);
    const std::vector<std::string> batch = JpegFilesOf(reported);
    const int added = static_cast<int>(batch.size());

    // The files join the list and its file before the table is saved: the
    // monitors never report them again, so a table that cannot be written
    // must not cost them.
    AppendFiles(iemv1_, pb1_, application_, batch);
    log_.Log(language_.CatalogueText("LOG12") + " " + DirTimer1_.Name() + " - " + std::to_string(added) + " db");
    list_.MentesClick(sender);
    if (added > 0 && ocb6_.Checked() && onSelectionStep) onSelectionStep(DirTimer1_);

    // All of a batch counts for the folder that reported last.
    if (const int row = table_.LastRowOf(lastReportingFolder_); row > 0) table_.AddToCount(row, added);
    table_.RecomputeTotal();
}

void FolderWatch::ocb16Click(ui::Control& sender) {
    settings_.Write(shell::keys::kFolderWatching, ocb16_.Checked());
    table_.SetAllWatched(ocb16_.Checked());
    KonyvtarFigyeles1Click(sender);
}

}  // namespace rotapix::library
