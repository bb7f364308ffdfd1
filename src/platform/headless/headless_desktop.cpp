#include "platform/headless/headless_desktop.h"

#include "base/errors.h"
#include "base/stream.h"
#include "images/canvas.h"
#include "images/png_file.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace vis {

bool THeadlessDesktop::Capture(TBitmap &target, int32_t width, int32_t height) {
  target.SetSize(width, height);
  TCanvas c(target);
  c.BrushColor = TColor{0};
  c.FillRect(TRect{0, 0, width, height});
  if (!picture_.Empty())
    c.Draw(0, 0, picture_);
  return true;
}

void LoadPictureFile(const std::string &path, TBitmap &picture) {
  std::ifstream f(path, std::ios::binary);
  if (!f)
    throw TFileError("cannot open \"" + path + "\"");
  char magic[8] = {};
  f.read(magic, sizeof magic);
  const auto got = f.gcount();
  if (got >= 8 && static_cast<unsigned char>(magic[0]) == 0x89 && magic[1] == 'P' &&
      magic[2] == 'N' && magic[3] == 'G') {
    LoadPng(path, picture);
    return;
  }
  if (got >= 2 && magic[0] == 'B' && magic[1] == 'M') {
    f.seekg(0);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    picture.LoadFromBitmapFile(bytes);
    return;
  }
  throw TReadError("\"" + path + "\" is neither a PNG nor a bitmap file");
}

} // namespace vis
