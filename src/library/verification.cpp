/*
 * Runs the verification as a chain of idle-turn calls that test the list from its last item down,
 * then report the broken ones. It also runs the recount and the new reading of the list from the
 * folder table. The ScanLock hold taken at the start stays in running_ until Stop resets it, so
 * the start buttons stay disabled across idle turns.
 */
#include "library/verification.h"

#include "core/app_error.h"
#include "core/on_exit.h"
#include "library/jpeg_file_check.h"

namespace rotapix::library {
using core::OnExit;

Verification::Verification(const VerificationControls& controls, FolderTable& table, FolderBrowser& browser,
                           FolderScan& scan, ImageList& list, ScanLock& lock, VerificationServices services,
                           std::string programFolder, const base::UiLanguage& language)
    : controls_(controls),
      table_(table),
      browser_(browser),
      scan_(scan),
      list_(list),
      lock_(lock),
      services_(services),
      programFolder_(std::move(programFolder)),
      language_(language) {}

// Clears the idle handler, whose lambda points at this object.
Verification::~Verification() {
    services_.application.onIdle = nullptr;
}

void Verification::EllenorzesClick(ui::Control&) {
    auto hold = lock_.Take();
    if (!hold) return;
    // Kept in running_, the hold outlives this handler and is released only by Stop.
    running_.emplace(std::move(*hold));
    controls_.hibaskepmemo.Clear();
    controls_.Megszakit.SetVisible(true);
    controls_.Ellenorzes.SetVisible(false);
    broken_.clear();
    list_.ShowStatus("%.0f%%");
    list_.SetStatusMaximum(list_.Count());
    // Testing starts at the last item: with 5 items the cursor begins at 4, and the run ends after
    // item 0.
    cursor_ = list_.Count() - 1;
    services_.application.onIdle = [this] { EllenorzesOnIdle(); };
}

void Verification::EllenorzesOnIdle() {
    if (cursor_ < 0)
        Finish();
    else
        TestOneItem();
    // Megszakit stays visible while the run goes on; once MegszakitClick or Finish hides it, this
    // turn clears the status and stops.
    if (controls_.Megszakit.Visible()) return;
    list_.ShowStatus("");
    list_.ShowStatusPosition(0);
    Stop();
}

void Verification::Stop() {
    services_.application.onIdle = nullptr;
    running_.reset();
}

void Verification::MegszakitClick(ui::Control&) {
    // Only the buttons change here; the idle handler notices on its next turn, after testing one
    // more item.
    controls_.Megszakit.SetVisible(false);
    controls_.Ellenorzes.SetVisible(true);
}

// A position past the end (items removed meanwhile) holds no item to test.
// A file that is there but cannot be read now is no broken one: it stays.
void Verification::TestOneItem() {
    const std::string path = list_.FileName(cursor_);
    // Only a Fail verdict drops the item; removing at the cursor leaves the lower positions, still
    // to test, where they were.
    if (cursor_ < list_.Count() && TestJpegFile(services_.files, path) == JpegFileVerdict::Fail) {
        broken_.push_back(path);
        list_.Drop(cursor_);
    }
    list_.ShowStatusPosition(cursor_);
    // Counts down: with a maximum of 5 the status reads "4 / 5" first, then "3 / 5".
    list_.ShowStatus(std::to_string(cursor_) + " / " + std::to_string(list_.StatusMaximum()));
    --cursor_;
}

void Verification::Finish() {
    // The run ends whatever the report meets, so no error leaves the idle
    // handler repeating it.
    const OnExit end([this] {
        broken_.clear();
        list_.ShowStatus("");
        controls_.Megszakit.SetVisible(false);
        controls_.Ellenorzes.SetVisible(true);
        services_.workingSet.FreeRam(10);
        Stop();
    });
    if (!broken_.empty()) Report();
}

void Verification::Report() {
    const std::string path = programFolder_ + kReportFile;
    // The memo shows what the file holds, as the code page kept it.
    std::string text;
    std::vector<std::string> lines;
    for (const std::string& broken : broken_) {
        const std::string ansi = services_.locale.Utf8ToAnsi(broken);
        text += ansi + "\r\n";
        lines.push_back(services_.locale.AnsiToUtf8(ansi));
    }
    if (!services_.files.WriteWholeFile(path, text)) throw core::AppError("Unable to write to " + path);
    controls_.hibaskepmemo.SetLines(lines);
    // The recount runs while the verification still holds the lock, which is why Recount itself
    // takes none.
    Recount(controls_.Ellenorzes);
    controls_.opc1.SetActiveIndex(1);
    services_.dialogs.ShowMessage(language_.CatalogueText("IDS_25") + "\r" + path, "Rotapix",
                                  platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    list_.MentesClick(controls_.Ellenorzes);
}

void Verification::Ujraszamol1Click(ui::Control& sender) {
    const auto scanning = lock_.Take();
    // The hold lives until this handler returns, covering the recount and any new reading of the
    // list.
    if (scanning) Recount(sender);
}

void Verification::Recount(ui::Control& sender) {
    int64_t total = 0;
    for (const std::string& folder : table_.Folders()) {
        scan_.ClearFound();
        scan_.ScanFile(folder + FolderScan::kMask);
        // Only a count the table takes adds to the total. For found counts of 10 and 5 the total
        // is 15, and a list of 14 items then brings the question.
        if (table_.SetFolderCount(folder, scan_.FoundCount())) total += scan_.FoundCount();
    }
    scan_.ClearFound();
    table_.RecomputeTotal();
    list_.ShowStatus("");
    if (total != list_.Count() &&
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_30"), "Rotapix", platform::MessageIcon::Question,
                                      platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes)
        RereadList(sender);
}

// Folder by folder in table order, each keeping its row and check box.
void Verification::RereadList(ui::Control& sender) {
    list_.Clear();
    for (const std::string& folder : table_.Folders()) {
        services_.application.ProcessMessages();
        // A row removed while messages were handled is read no more.
        if (table_.LastRowOf(folder) < 0) continue;
        browser_.OpenFolder(folder);
        scan_.RereadFolder(folder, sender);
        if (onScrollToNextImage) onScrollToNextImage();
    }
}

}  // namespace rotapix::library
