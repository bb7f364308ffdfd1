// The scenes that the cross-port check (scripts/cross-port-check) hands to the Linux and
// the Windows tool: every step kind with its effects, shapes with gradients, bevels and
// borders, painted backgrounds, stored bitmaps, GIF and JPEG frames, in every format
// version. Each one must load and run in the Linux tool here; the check then compares
// the two tools' trace and render output byte for byte.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "scenefile/container_writer.h"
#include "scenefile/scene_writer.h"
#include "support/gif_encode.h"
#include "support/jpeg_encode.h"
#include "support/scene_build.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vis {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The paths, areas and margins are worked out from this size. The render command at the end gives
// the same 320x240 as text, so the two have to change together.
constexpr int32_t kW = 320, kH = 240;

// A picture that shows where it is: colour ramps across and down.
void Ramp(TFrame &f, int32_t w, int32_t h, uint32_t tint) {
  // The picture object is written to without a test, so the frame must already own one; frames
  // fresh from AddFrame do.
  f.Kind = fkPicture;
  f.Width = w;
  f.Height = h;
  f.TransparentX = f.TransparentY = -1;
  f.Picture->SetSize(w, h);
  // Red rises with x, green with y, and blue follows x + y. In a picture 60 wide, x = 30 gives red
  // 30 * 255 / 60 = 127 and x = 59 gives 250, so a ramp ends just short of 255. The XOR with the
  // tint inverts the channels whose tint byte is FF.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      f.Picture->Scanline(y)[x] =
          tint ^ static_cast<uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | ((x + y) & 0xFF));
  f.PictureStored = true;
}

// Sets the values that the sprites share: a start in the area's left top corner, duration -1 and
// speed 4. The step comes back by reference so that a caller can override what it needs. A pause
// passes one point as both corners, which makes its start and its area the same place.
TMovingStep &Step(TSprite &s, int32_t kind, double left, double top, double right, double bottom) {
  TMovingStep &st = test::AddAreaStep(s.Moving(), kind, left, top, right, bottom);
  st.StartX = left;
  st.StartY = top;
  st.Duration = -1;
  st.SpeedStart = st.SpeedEnd = 4;
  return st;
}

// Only the kind, size, gradient, angle and bevel differ between the shapes; colours, border and
// corner radius are fixed here.
void Shape(TSprite &s, int32_t kind, int32_t w, int32_t h, int32_t gradient, int32_t angle,
           int32_t bevel) {
  TFrame &f = s.AddFrame();
  f.Kind = kind;
  f.Width = w;
  f.Height = h;
  f.Duration = 3;
  f.ShapeGradientStyle = gradient;
  f.ShapeFillColor1 = TColor(0x2080E0);
  f.ShapeFillColor2 = TColor(0xE08020);
  f.ShapeBackColor = TColor(0x000000);
  f.ShapeGradientAngle = angle;
  f.ShapeBevelStyle = bevel;
  f.ShapeBevelWidth = 3;
  f.ShapeBevelLightColor = TColor(0xF0F0F0);
  f.ShapeBevelShadowColor = TColor(0x303030);
  f.ShapeBorderWidth = 2;
  f.ShapeBorderColor = TColor(0x00FFFF);
  f.ShapeCornerRadius = 9;
  // The line's ends are set whatever the kind is. They lie just inside the frame: a 30 x 30 shape
  // gets a line from (2, 3) to (27, 28).
  f.LineStart = {2, 3};
  f.LineEnd = {w - 3, h - 2};
}

// Paths of every kind, shapes and stored pictures over a painted background.
std::unique_ptr<TKinetorama> PathsScene(int32_t gradientStyle) {
  // The media scene starts from this one too, so a sprite added here also changes the scenes of
  // formats 15 and 16.
  auto scene = std::make_unique<TKinetorama>();
  TKinetorama &k = *scene;
  k.TimerInterval = 40;
  k.LoopLength = 60;
  k.BackgroundMode = 2;
  k.BackgroundGradientStyle = gradientStyle;
  k.BackgroundColor = TColor(0x101010);
  k.BackgroundFillColor1 = TColor(0xFFC080);
  k.BackgroundFillColor2 = TColor(0x402000);
  k.BackgroundGradientAngle = 30;
  k.BackgroundBorderWidth = 3;
  k.BackgroundBorderColor = TColor(0x0000FF);

  TSprite &still = test::AppendSprite(k);
  Ramp(still.AddFrame(), 60, 40, 0);
  Step(still, skPause, 130, 100, 130, 100);

  TSprite &bounce = test::AppendSprite(k);
  Ramp(bounce.AddFrame(), 24, 18, 0x00FF00);
  Ramp(bounce.AddFrame(), 30, 18, 0xFF0000);
  // The area is the scene less the size of the first frame: 320 - 24 = 296 by 240 - 18 = 222.
  TMovingStep &b = Step(bounce, skBounce, 0, 0, kW - 24, kH - 18);
  b.StartX = 10;
  b.Angle = 35;
  b.SpeedEnd = 7;

  // One sprite with three frames, one for each shape kind, and two steps. The frames differ in
  // size, so the place and the scale are tried with changing pictures.
  TSprite &line = test::AppendSprite(k);
  Shape(line, fkRectangle, 40, 30, 0, 45, 1);
  Shape(line, fkEllipse, 36, 28, 1, 120, 0);
  Shape(line, fkLine, 30, 30, 0, 0, 0);
  // The step starts at (-20, 200), left of the scene, and its bottom value of 10 is smaller than
  // its top, so the path is given from low to high. The two scales change in opposite directions.
  TMovingStep &l = Step(line, skLine, -20, kH - 40, kW, 10);
  l.ScaleXStart = 0.5;
  l.ScaleXEnd = 2;
  l.ScaleYStart = 1.5;
  l.ScaleYEnd = 0.75;
  // This step overrides the duration of -1 with 5.
  Step(line, skPause, 200, 40, 200, 40).Duration = 5;

  TSprite &scatter = test::AppendSprite(k);
  Shape(scatter, fkRectangle, 14, 14, 0, 200, 2);
  TMovingStep &sc = Step(scatter, skScatter, 0, 0, kW, kH);
  sc.EffectCount = 12;
  sc.EffectDelay = 4;
  sc.Duration = 3;

  TSprite &stream = test::AppendSprite(k);
  Ramp(stream.AddFrame(), 6, 6, 0xFFFFFF);
  // The area reaches 20 pixels past the scene on each side, from (-20, -20) to (340, 260), so
  // effect sprites can also be partly or wholly outside the picture.
  TMovingStep &st = Step(stream, skStream, -20, -20, kW + 20, kH + 20);
  st.EffectCount = 40;
  st.EffectDelay = 10;
  st.EffectAngle = 250;
  st.SpeedStart = st.SpeedEnd = 3;

  TSprite &burst = test::AppendSprite(k);
  Shape(burst, fkEllipse, 8, 8, 0, 90, 0);
  TMovingStep &bu = Step(burst, skBurst, -20, -20, kW + 20, kH + 20);
  // The corner that Step chose as the start is replaced by the middle of the scene, (160, 120).
  bu.StartX = kW / 2;
  bu.StartY = kH / 2;
  bu.EffectCount = 30;
  bu.EffectDelay = 8;
  bu.SpeedStart = bu.SpeedEnd = 5;

  TSprite &hot = test::AppendSprite(k);
  Ramp(hot.AddFrame(), 20, 20, 0x808080);
  hot.Moving().HotSpotX = 50;
  hot.Moving().HotSpotY = 50;
  hot.Moving().PixelCoords = false; // a path in percent of the scene
  TMovingStep &h = Step(hot, skBounce, 0, 0, 100, 100);
  h.Angle = 70;
  h.SpeedStart = 2;
  h.SpeedEnd = 9;
  return scene;
}

// Encodes an animated GIF of three frames on a 12 x 10 canvas, each with other options, so that
// the decoders have to agree on placing, disposal, transparency and interlacing.
Bytes Gradients() {
  std::vector<test::GifFrameSetup> images;
  for (int n = 0; n < 3; ++n) {
    // Each frame moves in from the left top but keeps its right bottom corner at (12, 10): frame 2
    // starts at (4, 2) and is 8 x 8. A frame that ran past the canvas would test something else.
    test::GifFrameSetup f{.left = 2 * n, .top = n, .width = 12 - 2 * n, .height = 10 - n};
    // The modulus keeps each index inside the colour table of eight entries.
    for (int i = 0; i < f.width * f.height; ++i)
      f.indices.push_back(static_cast<uint8_t>((i + n) % 8));
    f.control = true;
    f.delay = 3 + n;
    // Frame 1 is cleared to the background before frame 2 is drawn. In frame 2 index 0 is
    // transparent: (i + 2) % 8 is 0 for i = 6, 14 and so on, which in a frame 8 wide is column 6,
    // so this column shows what the clearing left.
    f.disposal = n == 1 ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
    f.transparent = n == 2 ? 0 : NO_TRANSPARENT_COLOR;
    f.interlaced = n == 1;
    images.push_back(f);
  }
  return test::EncodeGif(
      12, 10, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00, 0x00FFFF, 0xFF00FF},
      images);
}

// GIF and JPEG frames: a sprite each on a path, and effect sprites sharing the GIF.
std::unique_ptr<TKinetorama> MediaScene() {
  auto scene = PathsScene(0);
  TKinetorama &k = *scene;
  struct Media {
    int32_t Format;
    Bytes Data;
    int32_t W, H;
  };
  // The colour at a pixel is computed from its place. Red wraps at x = 37 (259 becomes 3), which
  // gives the wider picture a hard edge besides its smooth parts.
  const auto jpeg = [](int w, int h, int quality) {
    return test::EncodeJpeg(
        w, h,
        [](int x, int y) {
          return static_cast<uint32_t>((x * 7 % 256) << 16 | (y * 5 % 256) << 8 | ((x ^ y) & 0xFF));
        },
        quality);
  };
  int i = 0;
  // The sizes are typed a second time next to the encoder calls and must match them. 57 x 43 does
  // not fill whole blocks of 8 x 8, while 16 x 16 does.
  for (const auto &[format, data, w, h] :
       {Media{mfJpeg, jpeg(57, 43, 75), 57, 43}, Media{mfJpeg, jpeg(16, 16, 30), 16, 16},
        Media{mfGif, Gradients(), 12, 10}}) {
    TSprite &s = test::AppendSprite(k);
    TFrame &f = s.AddFrame();
    f.Kind = fkPicture;
    f.Width = w;
    f.Height = h;
    f.HasMedia = true;
    f.MediaFormat = format;
    f.MediaData = data;
    f.PictureStored = true;
    TMovingStep &b = Step(s, format == mfGif ? skStream : skBounce, 0, 0, kW - w, kH - h);
    // The counter goes up in this statement, so the angle on the next line already uses the new
    // value: the sprites get starts 20, 80, 140 and angles 70, 120, 170.
    b.StartX = 20 + 60 * i++;
    b.Angle = 20 + 50 * i;
    if (format == mfGif) {
      b.EffectCount = 15;
      b.EffectDelay = 6;
    }
  }
  return scene;
}

void Save(const fs::path &path, const Bytes &bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // tool opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(CrossPortScenes, EveryFormatWritesAScenePlayedHere) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "cross-port";
  // Scenes left by an earlier run go first, so the folder holds just what this run wrote.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::string> names;
  for (int32_t v = 1; v <= 16; ++v) {
    // Media frames are stored from format 15 on. For the older formats v % 3 goes through the
    // gradient styles 0, 1 and 2 in turn.
    const auto scene = v >= 15 ? MediaScene() : PathsScene(v % 3);
    // Compressed chunks exist from format 8 on; the even formats from there are written compressed
    // and the odd ones plain, so both kinds occur.
    const Bytes container =
        WriteContainer(WriteSceneRecord(*scene, v), ContainerOptions(v, v >= 8 && v % 2 == 0));
    names.push_back("format" + std::to_string(v) + ".kin");
    Save(dir / names.back(), container);
  }
  for (const std::string &name : names) {
    const auto r =
        test::RunTool("render --container " + (dir / name).string() +
                      " --size 320x240 --ticks 3 --force -o " + (dir / (name + ".png")).string());
    EXPECT_EQ(r.ExitCode, 0) << name << ": " << r.Err;
    // The picture only proves that the scene runs. It is removed so that the scenes alone stay in
    // the folder for the check.
    fs::remove(dir / (name + ".png"));
  }
}

} // namespace
} // namespace vis
