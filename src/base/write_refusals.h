#pragma once

#include <string>

#include "platform/dialogs.h"

namespace rotapix::base {

// What happens when the system refuses to write one of our files. Normally
// it is an error for the handler that asked ("Unable to write to <path>"),
// which the window's message boundary shows. A standard user may run the
// program from a folder only administrators may write to: it should still
// come up and change wallpapers for the session. So the start-up and the
// program's own bookkeeping (positions and orders stored at each change) go
// on past a refusal: the first one of the session is reported, the others
// are left unsaid. An option the user changes still reports its refusal.
class WriteRefusals {
public:
    explicit WriteRefusals(platform::Dialogs& dialogs) : dialogs_(dialogs) {}

    // Throws AppError; while a RefusalsReportedOnce lives, reports the
    // session's first refusal and returns.
    void Refuse(const std::string& path);

private:
    friend class RefusalsReportedOnce;

    platform::Dialogs& dialogs_;
    int reportingOnce_ = 0;
    bool reported_ = false;
};

// While an object of this lives, a refused write does not stop what runs:
// the session's first refusal is reported, the others are left unsaid.
class RefusalsReportedOnce {
public:
    explicit RefusalsReportedOnce(WriteRefusals& refusals) : refusals_(refusals) { ++refusals_.reportingOnce_; }
    ~RefusalsReportedOnce() { --refusals_.reportingOnce_; }
    RefusalsReportedOnce(const RefusalsReportedOnce&) = delete;
    RefusalsReportedOnce& operator=(const RefusalsReportedOnce&) = delete;

private:
    WriteRefusals& refusals_;
};

}  // namespace rotapix::base
