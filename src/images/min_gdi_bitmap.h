#pragma once
#include "images/picture.h"

#include <vector>

namespace vis {

// Whether the resource-saving scheme is on (the original's ToolhelpAvailable).
// Off on Linux unless a setting turns it on.
struct ResourceScheme {
  static inline bool ToolhelpAvailable = false;
};

// A picture that keeps its own bitmap file in memory and may drop its pixels while
// unused, restoring itself on the next touch.
class TMinGDIBitmap : public TBitmap {
public:
  static constexpr int32_t ReleaseThreshold = 18;

  void Restore();
  void Release();
  void Store();
  void StoreAndRelease();

  TCanvas &Canvas() override;
  TPixelFormat PixelFormat() override;
  void SetPixelFormat(TPixelFormat f) override;
  bool GetTransparent() override;
  void SetTransparent(bool v) override;
  void SetTransparentColor(TColor c) override;
  void LoadFromBitmapFile(std::span<const uint8_t> file) override;
  std::vector<uint8_t> SaveToBitmapFile() override;
  void Assign(TBitmap &source) override;

  const std::vector<uint8_t> &SavedImage() const { return savedImage_; }
  bool ReleaseRequested() const { return releaseRequested_; }

private:
  std::vector<uint8_t> savedImage_;
  bool releaseRequested_ = false;
};

} // namespace vis
