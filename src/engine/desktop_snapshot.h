#pragma once
#include <cstdint>

namespace vis {

class TBitmap;

// Where a desktop-snapshot background comes from. A port copies the top-left
// width x height pixels of its screen into target at (0, 0); target already has that size.
class TDesktopSnapshot {
public:
  virtual ~TDesktopSnapshot() = default;
  // False when no picture of the screen could be taken; target then keeps its content.
  virtual bool Capture(TBitmap &target, int32_t width, int32_t height) = 0;
};

} // namespace vis
