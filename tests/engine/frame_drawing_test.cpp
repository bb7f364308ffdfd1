// Drawing a frame: visibility, scaling, the key colour and the four ways of painting.
#include "engine/frame.h"
#include "engine/palette_mode.h"
#include "images/canvas.h"
#include "images/min_gdi_bitmap.h"
#include "picture_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vis {
namespace {

using namespace vis::test;

// A frame of w x h whose Picture is red with a blue key pixel at (0, 0) and a green
// column on the right; Image is still empty, as before the first draw.
std::unique_ptr<TFrame> PictureFrame(int32_t w, int32_t h) {
  auto f = std::make_unique<TFrame>();
  f->Kind = fkPicture;
  f->Width = w;
  f->Height = h;
  f->Picture->SetSize(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      f->Picture->Scanline(y)[x] = ToPixel(x == w - 1 ? kGreen : kRed);
  f->Picture->Scanline(0)[0] = ToPixel(kBlue);
  return f;
}

// Columns of row `y` of the target that are not white.
int32_t PaintedColumns(const TBitmap &target, int32_t y) {
  int32_t n = 0;
  for (int32_t x = 0; x < target.Width(); ++x)
    n += At(target, x, y) != kWhite;
  return n;
}

struct VisibilityCase {
  const char *name;
  int32_t x, y;
  double scaleX;
  int32_t visibleColumns;
};

// A 40 x 10 frame into a 100 x 50 target whose visible area is the whole target.
const VisibilityCase kVisibilityCases[] = {
    {"left_part_visible", -30, 0, 1, 10},
    {"just_left_of_the_area", -40, 0, 1, 0},
    {"doubled_left_part_visible", -60, 0, 2, 20},
    {"doubled_just_left", -80, 0, 2, 0},
    {"right_part_visible", 90, 0, 1, 10},
    {"at_the_right_edge", 100, 0, 1, 0},
    {"below_the_area", 0, 50, 1, 0},
    {"above_the_area", 0, -10, 1, 0},
    {"inside", 10, 10, 1, 40},
};

class FrameVisibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(FrameVisibility, DrawsOnlyWhenPartOfTheFrameIsInTheVisibleArea) {
  const VisibilityCase &c = GetParam();
  auto f = PictureFrame(40, 10);
  auto target = Filled(100, 50, kWhite);
  f->Draw(*target, c.x, c.y, c.scaleX, 1, 100, 50);
  EXPECT_EQ(PaintedColumns(*target, std::clamp(c.y, 0, 49)), c.visibleColumns);
  // A frame that is drawn has made its Image and given up its Picture.
  EXPECT_EQ(f->Picture == nullptr, c.visibleColumns > 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, FrameVisibility, ::testing::ValuesIn(kVisibilityCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameDraw, VisibleAreaSmallerThanTheTargetDecidesAlone) {
  auto f = PictureFrame(10, 10);
  auto target = Filled(100, 50, kWhite);
  f->Draw(*target, 30, 0, 1, 1, 30, 50); // starts right of the visible area: nothing
  EXPECT_EQ(PaintedColumns(*target, 0), 0);
  f->Draw(*target, 25, 0, 1, 1, 30, 50); // partly visible: drawn whole
  EXPECT_EQ(PaintedColumns(*target, 0), 10);
}

struct PaintCase {
  const char *name;
  bool useKey;
  double scaleX, scaleY;
  int32_t w, h;           // painted size
  bool keyedUnscaled;     // the image's own transparency is switched on
  bool keyPixelShowsBack; // (x, y) itself keeps the target's colour
};

// A 100 x 20 frame drawn at (5, 5).
const PaintCase kPaintCases[] = {
    {"plain_copy", false, 1, 1, 100, 20, false, false},
    {"stretched", false, 1.5, 2, 150, 40, false, false},
    {"stretched_to_the_same_size", false, 1.004, 1, 100, 20, false, false},
    {"keyed", true, 1, 1, 100, 20, true, true},
    {"keyed_size_rounds_to_natural", true, 1.004, 1, 100, 20, true, true},
    {"keyed_stretched", true, 2, 1.5, 200, 30, false, true},
};

class FramePaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(FramePaint, PaintsByKeyAndScale) {
  const PaintCase &c = GetParam();
  auto f = PictureFrame(100, 20);
  f->UseKeyColor = c.useKey;
  auto target = Filled(320, 80, kWhite);
  f->Draw(*target, 5, 5, c.scaleX, c.scaleY, 320, 80);
  EXPECT_EQ(f->Image->GetTransparent(), c.keyedUnscaled);
  EXPECT_EQ(At(*target, 5, 5), c.keyPixelShowsBack ? kWhite : kBlue);
  EXPECT_EQ(At(*target, 5 + c.w / 2, 5 + c.h / 2), kRed);
  EXPECT_EQ(At(*target, 5 + c.w - 1, 5 + c.h - 1), kGreen);
  EXPECT_EQ(At(*target, 5 + c.w, 5 + c.h - 1), kWhite);
  EXPECT_EQ(At(*target, 5 + c.w - 1, 5 + c.h), kWhite);
  EXPECT_EQ(At(*target, 4, 5), kWhite);
  SaveForReview(*target, std::string("frame_paint_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePaint, ::testing::ValuesIn(kPaintCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameKeyColour, TakenOnceFromTheKeyPixel) {
  auto f = PictureFrame(10, 10);
  f->UseKeyColor = true;
  f->TransparentX = 9; // the green column
  f->TransparentY = 3;
  auto target = Filled(20, 20, kWhite);
  f->Draw(*target, 0, 0, 1, 1, 20, 20);
  EXPECT_TRUE(f->HasTransparentColor);
  EXPECT_EQ(f->TransparentColor, kGreen);
  EXPECT_EQ(At(*target, 9, 3), kWhite);
  EXPECT_EQ(At(*target, 0, 0), kBlue);
  // Later changes of the picture keep the key colour taken.
  f->Image->Scanline(3)[9] = ToPixel(kYellow);
  f->Draw(*target, 0, 0, 1, 1, 20, 20);
  EXPECT_EQ(f->TransparentColor, kGreen);
}

TEST(FrameKeyColour, NegativeKeyPixelTakesNoColour) {
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    auto f = PictureFrame(10, 10);
    f->UseKeyColor = true;
    f->TransparentX = x;
    f->TransparentY = y;
    f->TransparentColor = kRed; // whatever the frame holds is the key
    auto target = Filled(20, 20, kWhite);
    f->Draw(*target, 0, 0, 1, 1, 20, 20);
    EXPECT_FALSE(f->HasTransparentColor);
    EXPECT_EQ(At(*target, 5, 5), kWhite);
    EXPECT_EQ(At(*target, 0, 0), kBlue);
  }
}

// Where nothing of the image was drawn, the probe picture keeps a new picture's white.
TEST(FrameKeyColour, KeyPixelBeyondThePictureReadsAFreshPixel) {
  const struct { int32_t x, y; } cases[] = {{10, 0}, {0, 10}, {1 << 30, 1 << 30}};
  for (const auto &c : cases) {
    auto f = PictureFrame(10, 10);
    f->TransparentX = c.x;
    f->TransparentY = c.y;
    auto target = Filled(20, 20, kBlack);
    f->Draw(*target, 0, 0, 1, 1, 20, 20);
    EXPECT_TRUE(f->HasTransparentColor);
    EXPECT_EQ(f->TransparentColor, kWhite) << c.x << "," << c.y;
  }
}

TEST(FrameDraw, DrawsIntoTheTargetsClipOnly) {
  auto f = PictureFrame(10, 10);
  auto target = Filled(20, 20, kWhite);
  target->Canvas().SelectClip(TClipRegion::Rect({0, 0, 5, 20}));
  f->Draw(*target, 0, 0, 1, 1, 20, 20);
  EXPECT_EQ(PaintedColumns(*target, 5), 5);
}

TEST(FrameDraw, HugeScaleFromADamagedSceneDrawsTheVisiblePartOnly) {
  auto f = PictureFrame(10, 10);
  auto target = Filled(20, 20, kWhite);
  f->Draw(*target, 0, 0, 1e12, 1e12, 20, 20);
  EXPECT_EQ(At(*target, 19, 19), kBlue); // the key pixel, enlarged past the target
  f->UseKeyColor = true;
  f->Draw(*target, 0, 0, 1e300, 3, 20, 20);
}

TEST(FrameDraw, ImageTakesThePicturesPaletteOnPaletteDisplaysOnly) {
  for (bool paletteMode : {false, true}) {
    SetPaletteMode(paletteMode);
    auto f = PictureFrame(4, 4);
    f->Picture->SetPalette({kRed, kGreen, kBlue});
    auto target = Filled(8, 8, kWhite);
    f->Draw(*target, 0, 0, 1, 1, 8, 8);
    EXPECT_EQ(f->Image->Palette().size(), paletteMode ? 3u : 0u);
    EXPECT_EQ(At(*target, 1, 1), kRed);
  }
  SetPaletteMode(false);
}

// With the resource-saving scheme on, pictures are dropped after use and restored on
// the next: the frame draws the same every time.
TEST(FrameDraw, SameResultWhenPicturesAreDroppedBetweenDraws) {
  ResourceScheme::ToolhelpAvailable = true;
  auto f = PictureFrame(10, 10);
  f->UseKeyColor = true;
  f->Picture->StoreAndRelease();
  ASSERT_TRUE(f->Picture->Empty());
  f->Image->StoreAndRelease();
  for (int i = 0; i < 3; ++i) {
    auto target = Filled(20, 20, kWhite);
    f->Draw(*target, 2, 2, i == 2 ? 2 : 1, 1, 20, 20);
    EXPECT_EQ(At(*target, 2, 2), kWhite) << i; // the key pixel
    EXPECT_EQ(At(*target, 5, 5), kRed) << i;
    f->Image->StoreAndRelease();
    EXPECT_TRUE(f->Image->Empty());
  }
  EXPECT_EQ(f->Picture, nullptr);
  ResourceScheme::ToolhelpAvailable = false;
}

TEST(FrameDraw, SampleSceneForReview) {
  auto target = Filled(240, 120, kGrey);
  auto keyed = PictureFrame(40, 30);
  keyed->UseKeyColor = true;
  keyed->TransparentX = 20;
  keyed->TransparentY = 15; // red is the key: blue corner and green column remain
  keyed->Draw(*target, 10, 10, 1, 1, 240, 120);
  keyed->Draw(*target, 60, 10, 2.5, 3, 240, 120);
  auto plain = PictureFrame(40, 30);
  plain->Draw(*target, 170, 10, 1, 1, 240, 120);
  plain->Draw(*target, 170, 50, 1.5, 0.5, 240, 120);
  plain->Draw(*target, -20, 80, 1, 1, 240, 120);
  SaveForReview(*target, "frame_draw_sample");
  EXPECT_EQ(At(*target, 30, 25), kGrey);
  EXPECT_EQ(At(*target, 10, 10), kBlue);
  EXPECT_EQ(At(*target, 49, 10), kGreen);
  EXPECT_EQ(At(*target, 100, 50), kGrey);
  EXPECT_EQ(At(*target, 190, 25), kRed);
  EXPECT_EQ(At(*target, 0, 90), kRed);
}

} // namespace
} // namespace vis
