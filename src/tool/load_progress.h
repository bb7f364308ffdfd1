#pragma once
#include "base/stream.h"

#include <chrono>
#include <memory>
#include <string>

namespace vis::tool {

// A progress bar on standard error for loads that take a while. It watches the
// container stream (for a compressed scene: the decoding of its chunks) and then the
// plain record stream. It draws only on a terminal and only once the load has run
// for half a second, at most ten times a second, and clears its line when done.
class TLoadProgress {
public:
  explicit TLoadProgress(std::string label);
  TLoadProgress(std::string label, bool enabled);
  ~TLoadProgress();
  TLoadProgress(const TLoadProgress &) = delete;
  TLoadProgress &operator=(const TLoadProgress &) = delete;

  // The stream to read the container through.
  TStream &Watch(TStream &container);
  // The stream to read the record through (the same one for a plain container).
  TStream &WatchRecord(TStream &plain);
  // Clears the bar; further reads draw nothing.
  void Done();

  // Called by the watched streams.
  void Moved();

private:
  class Watched;
  void Draw(double fraction);
  std::string label_;
  bool enabled_;
  bool drawn_ = false;
  bool done_ = false;
  bool compressed_ = false;
  std::chrono::steady_clock::time_point start_, last_;
  std::unique_ptr<Watched> container_, record_;
};

} // namespace vis::tool
