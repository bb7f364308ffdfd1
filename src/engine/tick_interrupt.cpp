/*
 * Counts a tick's work and asks the installed hook at intervals whether to stop. Each TTickWatch
 * captures the hook when built and is the current watch until destroyed. A yes stays with that
 * watch.
 */
#include "engine/tick_interrupt.h"

namespace vis {

namespace {
TTickInterrupt *g_hook = nullptr;
TTickWatch *g_watch = nullptr; // of the tick under way
} // namespace

void SetTickInterrupt(TTickInterrupt *hook) {
  g_hook = hook;
}

TTickWatch::TTickWatch() : hook_(g_hook), outer_(g_watch) {
  g_watch = this;
}

TTickWatch::~TTickWatch() {
  // Watches nest, so they must be destroyed in reverse order of construction.
  g_watch = outer_;
}

bool TickStopRequested(uint32_t work) {
  TTickWatch *w = g_watch;
  if (!w || !w->hook_)
    return false;
  if (w->stopped_)
    return true;
  w->work_ += work;
  if (w->work_ < kTickWorkPerQuestion)
    return false;
  // With 63 units counted, one more reaches 64 and asks; any excess is dropped.
  w->work_ = 0;
  w->stopped_ = w->hook_->EndRequested();
  return w->stopped_;
}

bool TickStopped() {
  return g_watch && g_watch->stopped_;
}

TEndWatch::TEndWatch(std::function<uint32_t()> clockMs, std::function<bool()> endsAtOnce,
                     std::function<bool()> inputEnds)
    : clockMs_(std::move(clockMs)), endsAtOnce_(std::move(endsAtOnce)),
      inputEnds_(std::move(inputEnds)) {
  SetTickInterrupt(this);
}

TEndWatch::~TEndWatch() {
  SetTickInterrupt(nullptr);
}

bool TEndWatch::EndRequested() {
  if (endsAtOnce_ && endsAtOnce_())
    return true;
  // A 32-bit clock, as every version of Windows has one: the difference holds across
  // its wrap.
  const uint32_t now = clockMs_();
  // Without an earlier look there is no wait; from 0xFFFFFFFE to 4 is 6 ms, under 10, so input is
  // not asked.
  if (looked_ && now - lastLookMs_ < kInputLookMs)
    return false;
  looked_ = true;
  lastLookMs_ = now;
  return inputEnds_ && inputEnds_();
}

bool RunEndRequested() {
  return g_hook && g_hook->EndRequested();
}

} // namespace vis
