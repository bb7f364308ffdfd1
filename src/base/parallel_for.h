#pragma once
#include <cstddef>
#include <functional>

namespace vis {

// The number of threads that work on independent pieces at once: the hardware's, at
// least 1.
unsigned HardwareThreads();

// Runs work(item, worker) for every item in [0, count) on up to `threads` threads,
// the calling thread among them, and returns when all are done. Items are handed out
// in increasing order to whichever worker is free; `worker` (below `threads`) tells a
// worker's own scratch apart. work must not throw. Where no further thread can be
// started (a build or a system without threads) the calling thread does the rest.
void ParallelFor(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t item, unsigned worker)> &work);

} // namespace vis
