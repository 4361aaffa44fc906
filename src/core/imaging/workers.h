#pragma once

namespace rotapix::core::imaging {

// Threads an operation may use: `requested` when at least 1, otherwise one
// per processor core (std::thread::hardware_concurrency, 1 when unknown).
int WorkerCount(int requested);

}  // namespace rotapix::core::imaging
