/*
 * Charges picture memory to the innermost TPixelBudget living on the calling thread, then
 * allocates it. Budgets form a stack through t_budget, so they must end in reverse order of
 * construction, on the thread that made them. The advice is shared between threads through an
 * atomic pointer.
 */
#include "base/pixel_memory.h"

#include "base/errors.h"

#include <atomic>
#include <string>

namespace vis {

namespace {
std::atomic<TLargeBlockAdvice> g_advice{nullptr};
thread_local TPixelBudget *t_budget = nullptr;
} // namespace

TPixelBudget::TPixelBudget(uint64_t pixels) : limitBytes_(pixels * 4), outer_(t_budget) {
  t_budget = this;
}

TPixelBudget::~TPixelBudget() {
  t_budget = outer_;
}

void TPixelBudget::Check() const {
  if (exceeded_)
    throw TReadError("the scene's pictures need more than " +
                     std::to_string(limitBytes_ / 4 >> 20) + " Mpixels");
}

void TPixelBudget::Take(size_t bytes) {
  // Once exceeded_ is set, even a tiny block is refused. Testing bytes alone first keeps a huge
  // size out of the signed sum.
  if (exceeded_ || bytes > limitBytes_ ||
      used_ + static_cast<int64_t>(bytes) > static_cast<int64_t>(limitBytes_)) {
    exceeded_ = true;
    Check();
  }
  used_ += static_cast<int64_t>(bytes);
}

void SetLargeBlockAdvice(TLargeBlockAdvice advice) {
  g_advice.store(advice);
}

void *AllocatePixelBlock(size_t bytes) {
  TPixelBudget *const budget = t_budget;
  if (budget)
    budget->Take(bytes); // before the memory is asked for
  void *block = nullptr;
  try {
    if (bytes < kLargePixelBlock)
      return ::operator new(bytes);
    block = ::operator new (bytes, std::align_val_t{kLargePageAlignment});
  } catch (...) {
    if (budget)
      budget->used_ -= static_cast<int64_t>(bytes);
    throw;
  }
  // Before the first touch: the pages are not there yet, so they can come large.
  if (const TLargeBlockAdvice advice = g_advice.load())
    advice(block, bytes);
  return block;
}

void FreePixelBlock(void *block, size_t bytes) noexcept {
  // used_ is signed because freeing a block older than the budget can take it below zero.
  if (t_budget)
    t_budget->used_ -= static_cast<int64_t>(bytes);
  // bytes must equal the allocated size, since it selects the matching operator delete.
  if (bytes < kLargePixelBlock)
    ::operator delete(block);
  else
    ::operator delete (block, std::align_val_t{kLargePageAlignment});
}

} // namespace vis
