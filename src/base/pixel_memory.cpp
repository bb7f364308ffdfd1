#include "base/pixel_memory.h"

#include <atomic>

namespace vis {

namespace {
std::atomic<TLargeBlockAdvice> g_advice{nullptr};
} // namespace

void SetLargeBlockAdvice(TLargeBlockAdvice advice) {
  g_advice.store(advice);
}

void *AllocatePixelBlock(size_t bytes) {
  if (bytes < kLargePixelBlock)
    return ::operator new(bytes);
  void *block = ::operator new (bytes, std::align_val_t{kLargePageAlignment});
  // Before the first touch: the pages are not there yet, so they can come large.
  if (const TLargeBlockAdvice advice = g_advice.load())
    advice(block, bytes);
  return block;
}

void FreePixelBlock(void *block, size_t bytes) noexcept {
  if (bytes < kLargePixelBlock)
    ::operator delete(block);
  else
    ::operator delete (block, std::align_val_t{kLargePageAlignment});
}

} // namespace vis
