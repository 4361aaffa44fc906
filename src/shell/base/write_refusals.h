#pragma once

#include <string>

#include "platform/dialogs.h"

namespace rotapix::shell {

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

    // Throws AppError; while going on quietly, reports the session's first
    // refusal and returns.
    void Refuse(const std::string& path);

    // Refusals do not stop what runs while an object of this lives.
    class GoOn {
    public:
        explicit GoOn(WriteRefusals& refusals) : refusals_(refusals) { ++refusals_.goingOn_; }
        ~GoOn() { --refusals_.goingOn_; }
        GoOn(const GoOn&) = delete;
        GoOn& operator=(const GoOn&) = delete;

    private:
        WriteRefusals& refusals_;
    };

private:
    platform::Dialogs& dialogs_;
    int goingOn_ = 0;
    bool reported_ = false;
};

}  // namespace rotapix::shell
