/*
 * Fills the thumbnail view with one entry per file, captioned with the file name, while the
 * progress bar runs over the file indices. ListDecorate runs before painting is unlocked.
 */
#include "library/append_files.h"

#include "core/on_exit.h"
#include "core/text.h"

namespace rotapix::library {

void AppendFiles(ui::ThumbnailView& iemv1, ui::ProgressBar& pb1, platform::Application& application,
                 const std::vector<std::string>& files) {
    pb1.SetValueText("%.0f%%");
    // The maximum is the last index, so the final position equals it; with no files it is -1.
    pb1.SetMaximum(static_cast<int>(files.size()) - 1);
    iemv1.ListLockPaint();
    const core::OnExit unlock([&iemv1] { iemv1.ListUnlockPaint(); });
    for (size_t i = 0; i < files.size(); ++i) {
        const int position = iemv1.ListAppend();
        iemv1.ListSetFileName(position, files[i]);
        iemv1.ListSetBottomCaption(position, core::FileNameOf(files[i]));
        // Messages are handled on the first file and on every 100th file after it.
        if (i % 100 == 0) application.ProcessMessages();
        pb1.SetPosition(static_cast<int>(i));
    }
    iemv1.ListDecorate();
}

}  // namespace rotapix::library
