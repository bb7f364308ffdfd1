#pragma once
#include <csignal>

namespace vis {

// The owner of a running saver (XScreenSaver, a terminal) ends it with SIGTERM, SIGINT or
// SIGHUP. While a TEndSignals lives, these only set a flag: the message loop and the
// dialogs look at it and end, so that the saver tears down as usual and its temporary
// files go too.
class TEndSignals {
public:
  TEndSignals();
  ~TEndSignals();
  TEndSignals(const TEndSignals &) = delete;
  TEndSignals &operator=(const TEndSignals &) = delete;

private:
  struct sigaction previous_[3];
};

// Whether an end signal came since the last TEndSignals was made.
bool EndSignalReceived();

} // namespace vis
