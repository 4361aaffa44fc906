/*
 * Polls against GetTickCount64, a count since boot that wall-clock changes do not move.
 */
#include "wait_until.h"

#include <windows.h>

namespace rotapix::e2e {

bool WaitUntil(const std::function<bool()>& condition, unsigned timeout_ms, unsigned poll_ms) {
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    for (;;) {
        if (condition()) return true;
        // One last check after the deadline catches a change made during the final sleep.
        if (GetTickCount64() >= deadline) return condition();
        Sleep(poll_ms);
    }
}

}  // namespace rotapix::e2e
