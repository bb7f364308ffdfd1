#include "base/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

// GCC's Windows builds with the win32 thread model have no std::thread, nor have
// WebAssembly builds without thread support: there the calling thread works alone.
#if (defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)) ||                                   \
    (defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
#define VIS_SINGLE_THREADED 1
#endif

namespace vis {

unsigned HardwareThreads() {
#ifdef VIS_SINGLE_THREADED
  return 1;
#else
  return std::max(1u, std::thread::hardware_concurrency());
#endif
}

void ParallelFor(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t item, unsigned worker)> &work) {
  std::atomic<std::size_t> next{0};
  auto run = [&](unsigned worker) {
    for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next.fetch_add(1, std::memory_order_relaxed))
      work(i, worker);
  };
  threads = static_cast<unsigned>(std::clamp<std::size_t>(count, 1, std::max(threads, 1u)));
#ifndef VIS_SINGLE_THREADED
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (unsigned w = 1; w < threads; ++w) {
    try {
      helpers.emplace_back(run, w);
    } catch (const std::system_error &) {
      break; // no more threads: those started and this one share the items
    }
  }
  run(0);
  for (std::thread &t : helpers)
    t.join();
#else
  run(0);
#endif
}

} // namespace vis
