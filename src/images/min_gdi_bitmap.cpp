/*
 * Keeps a picture as encoded bitmap-file bytes in savedImage_, so that its pixels can be freed and
 * decoded again when next needed. Most operations call Restore first; Store encodes a modified
 * picture and then lets Release free the pixels, on request or when free resources are at or below
 * ReleaseThreshold. While ToolhelpAvailable is false, nothing is saved, freed or restored.
 */
#include "images/min_gdi_bitmap.h"

#include "base/free_resources.h"

namespace vis {

void TMinGDIBitmap::Restore() {
  if (!ResourceScheme::ToolhelpAvailable || !Empty() || savedImage_.empty())
    return;
  TBitmap::LoadFromBitmapFile(savedImage_);
  SetModified(false);
  // Only 8-bit pictures keep a palette; dropping it is no change of the picture.
  if (TBitmap::PixelFormat() != TPixelFormat::pf8bit)
    palette_.clear();
}

void TMinGDIBitmap::Release() {
  if (!ResourceScheme::ToolhelpAvailable)
    return;
  // The flag is cleared without encoding anything, so changes must be in savedImage_ beforehand;
  // Store keeps that order.
  SetModified(false);
  if (Empty())
    return;
  if (releaseRequested_ || FreeResourcesPercent() <= ReleaseThreshold) {
    FreeImage();
    // A request counts for one release only.
    releaseRequested_ = false;
  }
}

void TMinGDIBitmap::Store() {
  if (!ResourceScheme::ToolhelpAvailable)
    return;
  if (Modified())
    savedImage_ = TBitmap::SaveToBitmapFile();
  Release();
}

void TMinGDIBitmap::StoreAndRelease() {
  releaseRequested_ = true;
  Store();
}

TCanvas &TMinGDIBitmap::Canvas() {
  Restore();
  return TBitmap::Canvas();
}

TPixelFormat TMinGDIBitmap::PixelFormat() {
  Restore();
  return TBitmap::PixelFormat();
}

void TMinGDIBitmap::SetPixelFormat(TPixelFormat f) {
  Restore();
  TBitmap::SetPixelFormat(f);
  if (ResourceScheme::ToolhelpAvailable) {
    SetModified(false);
    savedImage_ = TBitmap::SaveToBitmapFile();
  }
}

bool TMinGDIBitmap::GetTransparent() {
  return TBitmap::GetTransparent();
}

void TMinGDIBitmap::SetTransparent(bool v) {
  Restore();
  TBitmap::SetTransparent(v);
}

void TMinGDIBitmap::SetTransparentColor(TColor c) {
  Restore();
  TBitmap::SetTransparentColor(c);
  if (ResourceScheme::ToolhelpAvailable) {
    SetModified(false);
    savedImage_ = TBitmap::SaveToBitmapFile();
  }
}

void TMinGDIBitmap::LoadFromBitmapFile(std::span<const uint8_t> file) {
  Restore();
  if (ResourceScheme::ToolhelpAvailable)
    savedImage_.assign(file.begin(), file.end());
  TBitmap::LoadFromBitmapFile(file);
  Release();
}

std::vector<uint8_t> TMinGDIBitmap::SaveToBitmapFile() {
  Restore();
  std::vector<uint8_t> file = TBitmap::SaveToBitmapFile();
  Release();
  return file;
}

void TMinGDIBitmap::Assign(TBitmap &source) {
  Restore();
  // The source may have been released too, and its pixels must be back before they are copied.
  if (auto *min = dynamic_cast<TMinGDIBitmap *>(&source))
    min->Restore();
  TBitmap::Assign(source);
  // Makes the next Store encode the assigned picture.
  if (ResourceScheme::ToolhelpAvailable)
    SetModified(true);
}

} // namespace vis
