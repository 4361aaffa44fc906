/*
 * Turns a refused write into an AppError, or, while a RefusalsReportedOnce lives, into one message
 * box per session.
 */
#include "base/write_refusals.h"

#include "core/app_error.h"

namespace rotapix::base {

void WriteRefusals::Refuse(const std::string& path) {
    const std::string message = "Unable to write to " + path;
    if (!reportingOnce_) throw core::AppError(message);
    if (reported_) return;
    reported_ = true;
    dialogs_.ShowMessage(message, "Rotapix", platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

}  // namespace rotapix::base
