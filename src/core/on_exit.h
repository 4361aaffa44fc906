#pragma once

#include <utility>

namespace rotapix::core {

// Runs an undo step when a scope ends, also when it ends in an error, so that
// no error leaves a button disabled or a view unpainted.
template <class Undo>
class OnExit {
public:
    explicit OnExit(Undo undo) : undo_(std::move(undo)) {}
    ~OnExit() { undo_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Undo undo_;
};

}  // namespace rotapix::core
