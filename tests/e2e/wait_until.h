#pragma once

#include <functional>

namespace rotapix::e2e {

// Polls `condition` every `poll_ms` until it holds or `timeout_ms` has passed;
// returns its last answer. Use it wherever the program reacts asynchronously
// instead of sleeping for a fixed time.
bool WaitUntil(const std::function<bool()>& condition, unsigned timeout_ms, unsigned poll_ms = 50);

}  // namespace rotapix::e2e
