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
  w->work_ = 0;
  w->stopped_ = w->hook_->EndRequested();
  return w->stopped_;
}

bool TickStopped() {
  return g_watch && g_watch->stopped_;
}

bool RunEndRequested() {
  return g_hook && g_hook->EndRequested();
}

} // namespace vis
