#pragma once
#include <string>

namespace vis {

// The part of the scene's sound player that a clip uses to start its sound track.
class TMediaPlayerIface {
public:
  virtual ~TMediaPlayerIface() = default;
  virtual void SetFileName(const std::string &fileName) = 0;
  virtual void Open() = 0;
  virtual void Play() = 0;
};

} // namespace vis
