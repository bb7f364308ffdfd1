/*
 * Builds GIF files in memory for tests by driving giflib's encoder. EncodeGif hands giflib its
 * output vector, and WriteBytes appends each chunk that giflib emits. Calls follow the file's own
 * order: version, screen descriptor, then each frame's control extension, descriptor and rows.
 * giflib copies the colour tables from MakeMap, so they are freed right after use.
 */
#include "support/gif_encode.h"

#include <gtest/gtest.h>

namespace vis::test {

namespace {

// Returning n reports the whole chunk as written; giflib takes a different count as a failed
// write.
int WriteBytes(GifFileType *gif, const GifByteType *src, int n) {
  auto *out = static_cast<std::vector<uint8_t> *>(gif->UserData);
  out->insert(out->end(), src, src + n);
  return n;
}

// Pads with black to a power of two, which GifMakeMapObject demands: 5 colours become 8 entries, 1
// becomes 2.
ColorMapObject *MakeMap(std::vector<uint32_t> colours) {
  size_t size = 2;
  while (size < colours.size())
    size *= 2;
  colours.resize(size, 0);
  std::vector<GifColorType> c;
  for (uint32_t p : colours)
    c.push_back({static_cast<GifByteType>(p >> 16), static_cast<GifByteType>(p >> 8),
                 static_cast<GifByteType>(p)});
  return GifMakeMapObject(static_cast<int>(size), c.data());
}

} // namespace

std::vector<uint8_t> EncodeGif(int sw, int sh, const std::vector<uint32_t> &global,
                               const std::vector<GifFrameSetup> &frames) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType *gif = EGifOpen(&out, WriteBytes, &err);
  EGifSetGifVersion(gif, true);
  ColorMapObject *map = global.empty() ? nullptr : MakeMap(global);
  EXPECT_EQ(EGifPutScreenDesc(gif, sw, sh, 8, 0, map), GIF_OK);
  GifFreeMapObject(map);
  for (const GifFrameSetup &f : frames) {
    if (f.control) {
      GraphicsControlBlock g{f.disposal, false, f.delay, f.transparent};
      GifByteType ext[4];
      EGifGCBToExtension(&g, ext);
      EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    ColorMapObject *local = f.localMap.empty() ? nullptr : MakeMap(f.localMap);
    EXPECT_EQ(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, local), GIF_OK);
    GifFreeMapObject(local);
    std::vector<int> order;
    // giflib writes rows in the order given, so the passes are laid out here. Height 10 gives 0,
    // 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    if (f.interlaced) {
      for (int y = 0; y < f.height; y += 8)
        order.push_back(y);
      for (int y = 4; y < f.height; y += 8)
        order.push_back(y);
      for (int y = 2; y < f.height; y += 4)
        order.push_back(y);
      for (int y = 1; y < f.height; y += 2)
        order.push_back(y);
    } else {
      for (int y = 0; y < f.height; ++y)
        order.push_back(y);
    }
    for (int y : order) {
      // Needs at least width * height indices in the frame.
      std::vector<GifPixelType> row(f.indices.begin() + y * f.width,
                                    f.indices.begin() + (y + 1) * f.width);
      EXPECT_EQ(EGifPutLine(gif, row.data(), f.width), GIF_OK);
    }
    // The encoder keeps a copy of each local table and drops it unfreed at the next one.
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
  }
  EGifCloseFile(gif, &err);
  return out;
}

} // namespace vis::test
