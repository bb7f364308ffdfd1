/*
 * Swaps in handlers that merely set a flag, and puts the previous ones back on destruction.
 */
#include "platform/linux/end_signals.h"

namespace vis {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t g_endRequested = 0;

void RequestEnd(int) {
  g_endRequested = 1;
}

} // namespace

TEndSignals::TEndSignals() {
  // Cleared before the handlers go in, so a signal arriving during the installation is not lost.
  g_endRequested = 0;
  struct sigaction action {};
  action.sa_handler = RequestEnd;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i)
    sigaction(kSignals[i], &action, &previous_[i]);
}

TEndSignals::~TEndSignals() {
  for (int i = 0; i < 3; ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
}

bool EndSignalReceived() {
  return g_endRequested != 0;
}

} // namespace vis
