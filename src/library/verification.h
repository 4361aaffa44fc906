#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ui_language.h"
#include "library/folder_browser.h"
#include "library/folder_scan.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "library/scan_lock.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/working_set.h"
#include "ui/page_control.h"
#include "ui/text_controls.h"

namespace rotapix::library {

// Services the verification reaches the system through.
struct VerificationServices {
    platform::FileSystem& files;
    platform::Locale& locale;
    platform::Dialogs& dialogs;
    platform::Application& application;
    platform::WorkingSet& workingSet;
};

// Keeping the list honest. The verification (`Ellenorzes`, cancelled with
// `Megszakit`) puts every item through the JPEG test, one per idle turn
// from the last to the first, so removing one moves none still to test;
// the broken ones leave the list and are reported in "rotapix_error.txt".
// The recount (`Ujraszamol1`) scans every folder of the table again and,
// when the files found and the items differ, offers to read the list anew
// from the folders. Each holds the ScanLock while it runs (the verification
// from its start to its end), so neither starts while another scan runs.
struct VerificationControls {
    ui::Control& Ellenorzes;
    ui::Control& Megszakit;
    ui::Memo& hibaskepmemo;
    // The window's pages, to show the report.
    ui::PageControl& opc1;
};

class Verification {
public:
    static constexpr const char* kReportFile = "rotapix_error.txt";

    Verification(const VerificationControls& controls, FolderTable& table, FolderBrowser& browser, FolderScan& scan,
                 ImageList& list, ScanLock& lock, VerificationServices services, std::string programFolder,
                 const base::UiLanguage& language);
    ~Verification();
    Verification(const Verification&) = delete;
    Verification& operator=(const Verification&) = delete;

    void EllenorzesClick(ui::Control& sender);
    void EllenorzesOnIdle();
    void MegszakitClick(ui::Control& sender);
    // Rows without a folder are passed by, in the recount and in the new
    // reading of the list alike. Rows may move or go while messages are
    // handled: each count goes to the row of the folder scanned, found
    // again once the scan is done.
    void Ujraszamol1Click(ui::Control& sender);

    // The list was read anew from one folder: the view is to show the next image.
    std::function<void()> onScrollToNextImage;

private:
    void TestOneItem();
    // The end of a run through the whole list.
    void Finish();
    // No more idle turns; the lock goes.
    void Stop();
    void Report();
    void Recount(ui::Control& sender);
    void RereadList(ui::Control& sender);

    VerificationControls controls_;
    FolderTable& table_;
    FolderBrowser& browser_;
    FolderScan& scan_;
    ImageList& list_;
    ScanLock& lock_;
    VerificationServices services_;
    std::string programFolder_;
    const base::UiLanguage& language_;

    int cursor_ = -1;
    std::vector<std::string> broken_;
    std::optional<ScanLock::Hold> running_;
};

}  // namespace rotapix::library
