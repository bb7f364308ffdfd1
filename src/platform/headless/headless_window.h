#pragma once
#include "engine/scene_output.h"
#include "images/picture.h"

#include <cstdint>

namespace vis {

// A window without a screen: a persistent picture of its content that receives only
// what the ticks copy into it. It starts black.
class THeadlessWindow : public TSceneOutput {
public:
  THeadlessWindow(int32_t width, int32_t height);

  void BeginTick() override { TickPixels = 0; }
  void CopyWhole(const TBitmap &background) override;
  void CopyRect(const TBitmap &screen, const TRect &r) override;

  const TBitmap &Content() const { return content_; }
  TBitmap &Content() { return content_; }

  // Pixels copied in the last tick and since creation.
  int64_t TickPixels = 0;
  int64_t TotalPixels = 0;

private:
  TBitmap content_;
};

} // namespace vis
