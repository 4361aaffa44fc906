#include "library/folder_watch.h"

#include "core/folder_paths.h"
#include "core/text.h"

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

FolderWatch::FolderWatch(const FolderWatchControls& controls, FolderTable& table, ImageList& list,
                         const base::RandomPlayOption& randomPlay, platform::FolderMonitors& monitors,
                         base::Settings& settings, base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      table_(table),
      list_(list),
      randomPlay_(randomPlay),
      monitors_(monitors),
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
    controls_.DirTimer1.SetEnabled(false);
    controls_.DirTimer1.SetEnabled(true);
}

void FolderWatch::DirTimer1Timer(ui::Control& sender) {
    controls_.DirTimer1.SetEnabled(false);
    // The batch leaves the queue now: names reported while it is added
    // (messages are handled on the way) wait for the next quiet time.
    std::vector<std::string> reported;
    reported.swap(queue_);
    const std::vector<std::string> batch = JpegFilesOf(reported);
    const int added = static_cast<int>(batch.size());

    // The files join the list and its file before the table is saved: the
    // monitors never report them again, so a table that cannot be written
    // must not cost them.
    list_.Append(batch);
    log_.Log(language_.CatalogueText("LOG12") + " " + controls_.DirTimer1.Name() + " - " + std::to_string(added) +
             " db");
    list_.MentesClick(sender);
    if (added > 0 && randomPlay_.RandomPlay() && onSelectionStep) onSelectionStep(controls_.DirTimer1);

    // All of a batch counts for the folder that reported last.
    if (const int row = table_.LastRowOf(lastReportingFolder_); row > 0) table_.AddToCount(row, added);
    table_.RecomputeTotal();
}

void FolderWatch::ocb16Click(ui::Control& sender) {
    settings_.Write(base::keys::kFolderWatching, controls_.ocb16.Checked());
    table_.SetAllWatched(controls_.ocb16.Checked());
    KonyvtarFigyeles1Click(sender);
}

void FolderWatch::Restore() {
    controls_.ocb16.SetChecked(settings_.Read(base::keys::kFolderWatching));
}

void FolderWatch::RebuildIfWatching(ui::Control& sender) {
    if (controls_.ocb16.Checked()) KonyvtarFigyeles1Click(sender);
}

}  // namespace rotapix::library
