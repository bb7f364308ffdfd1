#pragma once
#include "base/rect.h"

namespace vis {

class TBitmap;

// The window a scene plays in, as the tick sees it. A port keeps a persistent picture
// of the window's content and updates only what the tick copies into it: the whole
// background when the screen was invalid, then each composed rectangle.
class TSceneOutput {
public:
  virtual ~TSceneOutput() = default;
  // Frames the copies of one tick (a port may take and release its drawing context).
  virtual void BeginTick() {}
  virtual void EndTick() {}
  // The whole of background, placed at (0, 0).
  virtual void CopyWhole(const TBitmap &background) = 0;
  // The rectangle r of the composition buffer to the same place; r lies within the output.
  virtual void CopyRect(const TBitmap &screen, const TRect &r) = 0;
};

// An output that is a picture: the preview picture, or a headless window's content.
class TBitmapOutput : public TSceneOutput {
public:
  explicit TBitmapOutput(TBitmap &target) : target_(target) {}
  void CopyWhole(const TBitmap &background) override;
  void CopyRect(const TBitmap &screen, const TRect &r) override;
  TBitmap &Target() { return target_; }

private:
  TBitmap &target_;
};

} // namespace vis
