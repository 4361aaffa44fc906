/*
 * The main window's own event-log handlers. The box stores the logging option, and each
 * time-stamped line goes on top of the memo.
 */
#include "core/log_line.h"
#include "shell/main_window.h"

namespace rotapix::shell {

void TRotapix1::ocb17Click(ui::Control&) { settings_->Write(keys::kEventLogging, ocb17.Checked()); }

void TRotapix1::WriteLogLine(const std::string& body) {
    logmemo1.InsertLine(0, core::FormatLogLine(platform_.clock.Now(), platform_.locale.Formats(), body));
}

}  // namespace rotapix::shell
