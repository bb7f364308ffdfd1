#pragma once
#include "engine/desktop_snapshot.h"
#include "images/picture.h"

#include <string>

namespace vis {

// A screen that shows a given picture at its top-left corner on black, or only black.
class THeadlessDesktop : public TDesktopSnapshot {
public:
  THeadlessDesktop() = default;
  explicit THeadlessDesktop(TBitmap &picture) { picture_.Assign(picture); }
  bool Capture(TBitmap &target, int32_t width, int32_t height) override;

private:
  TBitmap picture_;
};

// Reads a PNG or Windows bitmap file, by its first bytes. Throws TFileError when the
// file cannot be read, TReadError when it is neither or damaged.
void LoadPictureFile(const std::string &path, TBitmap &picture);

} // namespace vis
