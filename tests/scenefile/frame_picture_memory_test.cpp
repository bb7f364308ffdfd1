#include "base/stream.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "images/min_gdi_bitmap.h"
#include "scenefile/scene_reader.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

// A loaded picture frame keeps one copy of its pixels (in Image) when the
// resource-saving scheme is off, and still writes back the bitmap it was read from.
TEST(FramePictureMemory, LoadedFramesKeepOneCopyAndWriteBackTheSameBitmap) {
  ASSERT_FALSE(ResourceScheme::ToolhelpAvailable);
  TKinetorama source;
  source.Sprites.push_back(source.CreateSprite());
  TFrame &f = source.Sprites.back()->AddFrame();
  f.Kind = fkPicture;
  f.Picture->SetSize(5, 3);
  f.Picture->SetPixelFormat(TPixelFormat::pf8bit);
  f.Picture->SetPalette({TColor(0x0000FF), TColor(0x00FF00), TColor(0xFF0000)});
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 5; ++x)
      f.Picture->Scanline(y)[x] = ToPixel(f.Picture->Palette()[(x + y) % 3]);
  f.PictureStored = true;
  f.Width = 5;
  f.Height = 3;
  const auto record = WriteSceneRecord(source, 16);

  TKinetorama loaded;
  TSpanStream stream(record);
  LoadSceneRecord(loaded, stream);
  ASSERT_EQ(loaded.Sprites.size(), 1u);
  const TFrame &g = *loaded.Sprites[0]->Frames().at(0);
  EXPECT_TRUE(g.Picture->Empty());
  ASSERT_FALSE(g.Image->Empty());
  EXPECT_EQ(g.Image->Width(), 5);
  EXPECT_EQ(g.Picture->PixelFormat(), TPixelFormat::pf8bit); // the palette choice reads it
  EXPECT_EQ(g.Picture->Palette().size(), 3u);
  EXPECT_EQ(WriteSceneRecord(loaded, 16), record);
}

} // namespace
} // namespace vis
