/*
 * Checks gradients, shapes, lines and key pixels by reading back what was painted. The gradient
 * and shape tests start from a picture in a colour that the drawing must either cover or keep, so
 * a missed or stray pixel shows. Expected greys come from Grey, expected rounded areas from Mask,
 * and Shape and EllipseFrame supply parameters with solid fills. The clip region that a drawing
 * call leaves selected on the canvas is part of the checked result. The RenderShape tests follow
 * two pictures and a key pixel through one call, and restore a picture before reading its pixels.
 */
#include "engine/shape_frame_render.h"
#include "engine/shape_renderer.h"

#include "base/errors.h"
#include "base/rounding.h"
#include "images/canvas.h"
#include "images/min_gdi_bitmap.h"
#include "picture_test_util.h"

#include <gtest/gtest.h>

#include <functional>

namespace vis {
namespace {

using namespace vis::test;

// Grey level of gradient line f of n, black to white.
uint8_t Level(int32_t f, int32_t n) {
  return static_cast<uint8_t>(RoundHalfEven(f * 255.0 / n));
}
TColor Grey(int32_t f, int32_t n) {
  return TColor::FromRgb(Level(f, n), Level(f, n), Level(f, n));
}

// Name ends up in both the test name and the saved picture's name, so it must be unique and hold
// only characters that gtest accepts.
struct TGradientCase {
  const char *Name;
  int32_t Angle;
  int32_t Style;
  // Expected colour at (x, y) of a W x H picture, black (start) to white (end).
  std::function<TColor(int32_t x, int32_t y, int32_t w, int32_t h)> Expected;
};

class GradientTest : public ::testing::TestWithParam<TGradientCase> {};

TEST_P(GradientTest, PaintsEveryPixelByItsLine) {
  const TGradientCase &c = GetParam();
  // Unequal sides make a mix-up of x and y, or of w and h, show.
  const int32_t w = 100, h = 40;
  // Red is no grey, black or white, so a pixel that the sweep leaves out fails the comparison.
  auto bm = Filled(w, h, kRed);
  FillGradient(*bm, c.Style, c.Angle, kBlack, kWhite, std::nullopt);
  SaveForReview(*bm, std::string("gradient_") + c.Name);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      ASSERT_EQ(At(*bm, x, y), c.Expected(x, y, w, h)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, GradientTest,
    ::testing::Values(
        // d = 0: vertical lines, left to right; column 100 would be white.
        TGradientCase{"angle180", 180, 0, [](int x, int, int w, int) { return Grey(x, w); }},
        // d = 45: 45-degree lines, q = H, N = W + H; pixel (x, y) lies on line x + y.
        TGradientCase{"angle135", 135, 0,
                      [](int x, int y, int w, int h) { return Grey(x + y, w + h); }},
        // d = 90: horizontal lines, top to bottom.
        TGradientCase{"angle90", 90, 0, [](int, int y, int, int h) { return Grey(y, h); }},
        // d = 180: vertical lines from the right.
        TGradientCase{"angle0", 0, 0, [](int x, int, int w, int) { return Grey(w - x, w); }},
        // d = 270 is limited to 180: the same as angle 0.
        TGradientCase{"angleMinus90", -90, 0,
                      [](int x, int, int w, int) { return Grey(w - x, w); }},
        // d = -90: horizontal lines from the bottom up.
        TGradientCase{"angle270", 270, 0, [](int, int y, int, int h) { return Grey(h - y, h); }},
        // d = -180: vertical lines from the right, drawn downwards.
        TGradientCase{"angle360", 360, 0, [](int x, int, int w, int) { return Grey(w - x, w); }},
        // Stripes: even lines (line 0 first) in the end colour, odd lines in the start colour.
        TGradientCase{"stripes180", 180, 1,
                      [](int x, int, int, int) { return x % 2 ? kBlack : kWhite; }},
        TGradientCase{"stripes90", 90, 1,
                      [](int, int y, int, int) { return y % 2 ? kBlack : kWhite; }}),
    [](const auto &info) { return std::string(info.param.Name); });

// Goes through angles from -200 to 395 in steps of 7, most of them off the axes. Only coverage is
// checked, not the level: a pixel still red has unequal channels and fails.
TEST(Gradient, TiltedSweepsCoverThePicture) {
  for (int32_t angle = -200; angle <= 400; angle += 7) {
    auto bm = Filled(37, 23, kRed);
    FillGradient(*bm, 0, angle, kBlack, kWhite, std::nullopt);
    for (int32_t y = 0; y < 23; ++y)
      for (int32_t x = 0; x < 37; ++x) {
        const TColor c = At(*bm, x, y);
        ASSERT_TRUE(c.R() == c.G() && c.G() == c.B())
            << "angle " << angle << " at " << x << "," << y;
      }
  }
}

// With start and end alike, neither the tilt nor the rounding may show, so an odd angle such as
// 123 still gives one flat colour.
TEST(Gradient, EqualColoursFillSolid) {
  auto bm = Filled(30, 20, kRed);
  FillGradient(*bm, 0, 123, kGreen, kGreen, std::nullopt);
  for (uint32_t p : bm->Pixels())
    ASSERT_EQ(FromPixel(p), kGreen);
}

// Style 2 is neither the sweep (0) nor the stripes (1): the lines are still drawn over the whole
// picture, but in the pen colour found on the canvas, and black and white go unused.
TEST(Gradient, OtherStyleKeepsThePenColour) {
  auto bm = Filled(30, 20, kRed);
  bm->Canvas().PenColor = kYellow;
  FillGradient(*bm, 2, 180, kBlack, kWhite, std::nullopt);
  for (uint32_t p : bm->Pixels())
    ASSERT_EQ(FromPixel(p), kYellow);
}

// The region masks the sweep without rescaling it: column 10, the first one let through, has level
// 85 (10 of 30), not black.
TEST(Gradient, RegionMasksAndStaysSelected) {
  auto bm = Filled(30, 20, kRed);
  const TClipRegion region = TClipRegion::Rect({10, 5, 20, 15});
  FillGradient(*bm, 0, 180, kBlack, kWhite, region);
  // The region is still selected after the call, so later drawing on this canvas is clipped too
  // until another clip is chosen.
  EXPECT_EQ(bm->Canvas().Clip().Kind, TClipKind::Rect);
  EXPECT_EQ(bm->Canvas().Clip().Bounds, region.Bounds);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 30; ++x) {
      // Right and bottom are exclusive: columns 10 to 19 and rows 5 to 14 are let through.
      const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
      ASSERT_EQ(At(*bm, x, y), inside ? Grey(x, 30) : kRed) << x << "," << y;
    }
}

// A reference mask: the pixels that a region lets through on a W x H picture.
std::unique_ptr<TBitmap> Mask(int32_t w, int32_t h, const TClipRegion &region) {
  // Starts black all over, before the clip is selected; the white fill then reaches only what the
  // region lets through. Callers therefore test for kWhite.
  auto bm = Filled(w, h, kBlack);
  bm->Canvas().SelectClip(region);
  bm->Canvas().BrushColor = kWhite;
  bm->Canvas().FillRect({0, 0, w, h});
  return bm;
}

// Builds parameters for DrawShape. GradientAngle keeps its default, so a test whose result depends
// on the angle sets it itself.
TShapeParams Shape(int32_t kind, int32_t border, int32_t bevel, int32_t bevelStyle,
                   int32_t corner) {
  TShapeParams p;
  p.Kind = kind;
  p.GradientStyle = 0;
  // Equal fill colours make the inner area solid green, so it can be compared without working out
  // a gradient.
  p.FillColor2 = kGreen;
  p.FillColor1 = kGreen;
  p.BevelStyle = bevelStyle;
  p.BevelWidth = bevel;
  p.BevelLightColor = kWhite;
  p.BevelShadowColor = kGrey;
  p.BorderWidth = border;
  p.BorderColor = kRed;
  p.CornerSize = corner;
  return p;
}

// Kind 4 with corner 0 is a plain rectangle. The border takes 5 pixels off each side of 40 x 30,
// which leaves columns 5 to 34 and rows 5 to 24.
TEST(Shape, SquareBorderWithoutBevel) {
  const int32_t w = 40, h = 30;
  auto bm = Filled(w, h, kBlue);
  DrawShape(*bm, Shape(4, 5, 0, 0, 0));
  SaveForReview(*bm, "shape_square_border5");
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const bool inner = x >= 5 && x < w - 5 && y >= 5 && y < h - 5;
      ASSERT_EQ(At(*bm, x, y), inner ? kGreen : kRed) << x << "," << y;
    }
  // DrawShape leaves the inner area selected as the clip, so whatever is drawn next stays off the
  // border.
  EXPECT_EQ(bm->Canvas().Clip().Kind, TClipKind::Rect);
  EXPECT_EQ(bm->Canvas().Clip().Bounds, (TRect{5, 5, 35, 25}));
}

// From the left: columns 0 to 3 are border, 4 to 6 light bevel, 7 to 32 fill, 33 to 35 shadow
// bevel and 36 to 39 border.
TEST(Shape, SquareTwoToneBevel) {
  const int32_t w = 40, h = 30, c = 4, d = 3, m = c + d;
  auto bm = Filled(w, h, kBlue);
  DrawShape(*bm, Shape(4, c, d, 0, 0));
  SaveForReview(*bm, "shape_square_bevel");
  // The points lie on both sides of the edges between the bands. The upper right and lower left
  // corners of the ring, where the two tones meet, are left out.
  struct {
    int32_t X, Y;
    TColor Colour;
  } const points[] = {
      {3, 15, kRed},          {c, 15, kWhite},        {15, c, kWhite},
      {m - 1, m - 1, kWhite}, {m, m, kGreen},         {w - m - 1, h - m - 1, kGreen},
      {w - m, 15, kGrey},     {w - c - 1, 15, kGrey}, {15, h - c - 1, kGrey},
      {15, h - m, kGrey},     {w - c, 15, kRed},      {w - c - 1, h - c - 1, kGrey},
  };
  for (const auto &p : points)
    EXPECT_EQ(At(*bm, p.X, p.Y), p.Colour) << p.X << "," << p.Y;
  EXPECT_EQ(bm->Canvas().Clip().Bounds, (TRect{m, m, w - m, h - m}));
}

// The ring's gradient is measured over the whole picture, not over the ring: column 4 has level 26
// and column 35 level 223, as in a sweep 40 wide.
TEST(Shape, SquareGradientBevelRing) {
  const int32_t w = 40, h = 30, c = 4, d = 3;
  auto bm = Filled(w, h, kBlue);
  TShapeParams p = Shape(4, c, d, 1, 0);
  // Angle 180 runs from left to right, so a ring pixel's colour depends on its column alone, with
  // the light colour as the start.
  p.GradientAngle = 180;
  p.BevelLightColor = kBlack;
  p.BevelShadowColor = kWhite;
  DrawShape(*bm, p);
  // The ring is the gradient of columns; the border and the inner fill surround it.
  EXPECT_EQ(At(*bm, c, 15), Grey(c, w));
  EXPECT_EQ(At(*bm, w - c - 1, 15), Grey(w - c - 1, w));
  EXPECT_EQ(At(*bm, 20, c + 1), Grey(20, w));
  EXPECT_EQ(At(*bm, c - 1, 15), kRed);
  EXPECT_EQ(At(*bm, 20, 15), kGreen);
}

// Bevel style 0 paints the ring in two tones, style 1 as a gradient from light to shadow.
class RoundedShape : public ::testing::TestWithParam<int32_t> {};

// Compares the whole picture with masks made from the expected regions, so the roundings are
// checked pixel by pixel and not just at sample points.
TEST_P(RoundedShape, RingAndInnerRoundings) {
  const int32_t style = GetParam();
  const int32_t w = 60, h = 50, k = 20, c = 4, d = 3, m = c + d;
  auto bm = Filled(w, h, kBlue);
  TShapeParams p = Shape(4, c, d, style, k);
  p.GradientAngle = 135;
  DrawShape(*bm, p);
  SaveForReview(*bm, "shape_rounded_bevel" + std::to_string(style));

  // A reference to the live clip, not a copy: selecting another clip on bm would change it. Mask
  // may use it because it selects clips on its own picture.
  const TClipRegion &inner = bm->Canvas().Clip();
  EXPECT_EQ(inner.Kind, TClipKind::RoundRect);
  // Right and bottom are one more than for the square shape, here 60 - 7 + 1 = 54 and 50 - 7 + 1 =
  // 44. The regions for the masks below follow the same rule.
  EXPECT_EQ(inner.Bounds, (TRect{m, m, w - m + 1, h - m + 1}));
  EXPECT_EQ(inner.CornerW, 9);
  EXPECT_EQ(inner.CornerH, 9);

  // Every pixel belongs to exactly one of: outside (back colour), border, ring (bevel
  // colours), inner (fill colour), by the regions rounded by k, k - 2c = 12 and 9.
  auto outer = Mask(w, h, TClipRegion::RoundRect({0, 0, w + 1, h + 1}, k, k));
  auto ring = Mask(w, h, TClipRegion::RoundRect({c, c, w - c + 1, h - c + 1}, 12, 12));
  auto core = Mask(w, h, inner);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // The areas are nested, so they must be tested from the inside out: a core pixel is also
      // white in the ring and outer masks. In style 1 the ring runs from white to grey, hence
      // equal channels of at least 0x80.
      const TColor got = At(*bm, x, y);
      if (At(*core, x, y) == kWhite)
        ASSERT_EQ(got, kGreen) << x << "," << y;
      else if (At(*ring, x, y) == kWhite)
        ASSERT_TRUE(style == 0 ? got == kWhite || got == kGrey
                               : got.R() == got.G() && got.G() == got.B() && got.R() >= 0x80)
            << x << "," << y;
      else if (At(*outer, x, y) == kWhite)
        ASSERT_EQ(got, kRed) << x << "," << y;
      else
        ASSERT_EQ(got, kBlue) << x << "," << y;
    }
  // Only the two-tone ring has fixed colours to sample; in the gradient they vary with the
  // position.
  if (style == 0) {
    // Upper left of the ring is light, lower right is shadow.
    EXPECT_EQ(At(*bm, c + 1, h / 2 - 10), kWhite);
    EXPECT_EQ(At(*bm, w - c - 2, h / 2 + 10), kGrey);
  }
}

INSTANTIATE_TEST_SUITE_P(BevelStyles, RoundedShape, ::testing::Values(0, 1));

TEST(Shape, EllipseCornersKeepTheBackColour) {
  const int32_t w = 60, h = 40;
  auto bm = Filled(w, h, kBlue);
  TShapeParams p = Shape(5, 3, 3, 0, 0);
  // Both bevel colours are now white, so the ring has one colour wherever it is sampled.
  p.BevelShadowColor = kWhite;
  DrawShape(*bm, p);
  SaveForReview(*bm, "shape_ellipse");
  for (const TPoint corner :
       {TPoint{0, 0}, TPoint{w - 1, 0}, TPoint{0, h - 1}, TPoint{w - 1, h - 1}})
    EXPECT_EQ(At(*bm, corner.X, corner.Y), kBlue);
  EXPECT_EQ(At(*bm, w / 2, 1), kRed);   // border
  EXPECT_EQ(At(*bm, w / 2, 4), kWhite); // the bevel ring is always painted: light to shadow
  EXPECT_EQ(At(*bm, w / 2, h / 2), kGreen);
  EXPECT_EQ(bm->Canvas().Clip().Kind, TClipKind::Ellipse);
  // 3 of border and 3 of bevel come off each side; unlike the rounded rectangle, nothing is added
  // at the right and bottom.
  EXPECT_EQ(bm->Canvas().Clip().Bounds, (TRect{6, 6, w - 6, h - 6}));

  // Drawn with its key pixel in a corner, only the ellipse shows.
  auto target = Filled(w, h, kYellow);
  // The key colour is read from corner (0, 0), which is still blue. Border, ring and fill contain
  // no blue, so keying opens no holes in the ellipse.
  target->Canvas().DrawKeyed(0, 0, *bm, {0, 0, w, h}, At(*bm, 0, 0));
  EXPECT_EQ(At(*target, 0, 0), kYellow);
  EXPECT_EQ(At(*target, w - 1, h - 1), kYellow);
  EXPECT_EQ(At(*target, w / 2, h / 2), kGreen);
}

// Kind 9 is neither square nor ellipse here: the border of 3 and the bevel of 2 are ignored, the
// fill covers everything and no clip is selected.
TEST(Shape, UnknownKindFillsTheWholePicture) {
  auto bm = Filled(20, 10, kBlue);
  DrawShape(*bm, Shape(9, 3, 2, 0, 0));
  for (uint32_t px : bm->Pixels())
    ASSERT_EQ(FromPixel(px), kGreen);
  EXPECT_EQ(bm->Canvas().Clip().Kind, TClipKind::None);
}

// The caller's brush colour must survive a drawing that fills border, bevel and rounded corners in
// other colours.
TEST(Shape, PutsTheBrushBack) {
  auto bm = Filled(20, 10, kBlue);
  bm->Canvas().BrushColor = kYellow;
  DrawShape(*bm, Shape(4, 2, 2, 0, 6));
  EXPECT_EQ(bm->Canvas().BrushColor, kYellow);
}

// There is no picture to compare: the test passes when the calls return. The extreme values would
// overflow 32-bit sums such as border plus bevel, and the square also gets them as its corner
// size.
TEST(Shape, AbsurdWidthsPaintWithoutFailing) {
  for (const int32_t v : {INT32_MIN, -1000, 1000, INT32_MAX}) {
    auto bm = Filled(20, 10, kBlue);
    DrawShape(*bm, Shape(4, v, v, 0, v));
    DrawShape(*bm, Shape(5, v, v, 1, 0));
  }
}

// The size is the line's extent plus its width: 30 + 3 = 33 by 10 + 3 = 13. Both ends move in by 1
// so that the thick line fits.
TEST(Line, SizesThePictureToTheLine) {
  auto bm = Filled(2, 2, kWhite);
  DrawLine(*bm, {0, 10}, {30, 0}, kRed, 3, kBlue);
  SaveForReview(*bm, "line_width3");
  ASSERT_EQ(bm->Width(), 33);
  ASSERT_EQ(bm->Height(), 13);
  // The line runs from (1, 11) to (31, 1), three pixels wide.
  EXPECT_EQ(At(*bm, 1, 11), kRed);
  EXPECT_EQ(At(*bm, 31, 1), kRed);
  // The midpoint of (1, 11) and (31, 1), which shows that the ends are joined.
  EXPECT_EQ(At(*bm, 16, 6), kRed);
  // The resized picture keeps its old part; what resizing added is the back colour.
  EXPECT_EQ(At(*bm, 0, 0), kWhite);
  // The first column beyond the old 2 x 2 picture; (0, 2) is the first row beyond it.
  EXPECT_EQ(At(*bm, 2, 0), kBlue);
  EXPECT_EQ(At(*bm, 0, 2), kBlue);
  EXPECT_EQ(At(*bm, 32, 12), kBlue);
  EXPECT_EQ(At(*bm, 20, 0), kBlue);
}

// Each side is the larger of extent + width and width + 1. The point gives max(1, 2) = 2, width 0
// gives max(10, 1) = 10 by max(0, 1) = 1, and the reversed line uses absolute distances, 20 + 4 by
// 4 + 4.
TEST(Line, SizeLimits) {
  struct {
    TPoint Start, End;
    int32_t Width;
    int32_t W, H;
  } const cases[] = {
      {{5, 5}, {5, 5}, 1, 2, 2},   // a point: at least width + 1 each way
      {{0, 0}, {10, 0}, 0, 10, 1}, // width 0
      {{20, 4}, {0, 0}, 4, 24, 8}, // end before start
  };
  for (const auto &c : cases) {
    auto bm = Filled(1, 1, kWhite);
    DrawLine(*bm, c.Start, c.End, kRed, c.Width, kBlue);
    EXPECT_EQ(bm->Width(), c.W);
    EXPECT_EQ(bm->Height(), c.H);
  }
  auto bm = Filled(1, 1, kWhite);
  // The distance is 2^32 - 1, which does not fit in 32 bits; the call must throw rather than size
  // the picture by a wrapped value.
  EXPECT_THROW(DrawLine(*bm, {INT32_MIN, 0}, {INT32_MAX, 0}, kRed, 1, kBlue), TReadError);
}

// Red is at (2, 0) and (1, 3). A search by rows would meet (2, 0) first; by columns, column 1
// comes before column 2, so (1, 3) wins.
TEST(KeyPixel, ScansColumnsFirst) {
  auto bm = Filled(4, 4, kWhite);
  bm->Scanline(0)[2] = ToPixel(kRed);
  bm->Scanline(3)[1] = ToPixel(kRed);
  EXPECT_EQ(FindKeyPixel(*bm, kRed), (TPoint{1, 3}));
  EXPECT_EQ(FindKeyPixel(*bm, kGreen), std::nullopt);
}

// KeyColor is left for the tests to choose, as it decides whether the key search finds anything.
TShapeFrameParams EllipseFrame() {
  TShapeFrameParams f;
  f.Kind = 5;
  f.Width = 30;
  f.Height = 20;
  f.ShapeBackColor = kBlue;
  f.ShapeFillColor1 = f.ShapeFillColor2 = kGreen;
  f.ShapeBorderColor = kRed;
  f.ShapeBorderWidth = 2;
  f.UseKeyColor = true;
  return f;
}

TEST(RenderShape, TakesTheFirstPixelOfTheKeyColour) {
  TShapeFrameParams f = EllipseFrame();
  f.KeyColor = kGreen;
  TMinGDIBitmap picture, image;
  // Starts at an impossible position, so a search that stored nothing cannot pass for a match.
  TKeyPixel key{-1, -1, true};
  RenderShape(f, picture, image, false, key);
  image.Restore();
  ASSERT_EQ(image.Width(), 30);
  ASSERT_EQ(image.Height(), 20);
  EXPECT_EQ(At(image, key.TransparentX, key.TransparentY), kGreen);
  EXPECT_FALSE(key.HasTransparentColor);
  // No earlier column holds the key colour.
  for (int32_t x = 0; x < key.TransparentX; ++x)
    for (int32_t y = 0; y < 20; ++y)
      ASSERT_NE(At(image, x, y), kGreen);
}

// Yellow is in none of the shape's colours, so the old position stays. The flag is cleared all the
// same, and so does not tell whether a match was found.
TEST(RenderShape, KeepsTheKeyPixelWhenNoneMatches) {
  TShapeFrameParams f = EllipseFrame();
  f.KeyColor = kYellow;
  TMinGDIBitmap picture, image;
  TKeyPixel key{3, 4, true};
  RenderShape(f, picture, image, false, key);
  EXPECT_EQ(key.TransparentX, 3);
  EXPECT_EQ(key.TransparentY, 4);
  EXPECT_FALSE(key.HasTransparentColor);
}

TEST(RenderShape, ImageCopiesThePicture) {
  TShapeFrameParams f = EllipseFrame();
  f.UseKeyColor = false;
  TMinGDIBitmap picture, image;
  TKeyPixel key{0, 0, true};
  RenderShape(f, picture, image, false, key);
  EXPECT_TRUE(key.HasTransparentColor); // untouched without UseKeyColor
  picture.Restore();
  image.Restore();
  // Comes before std::equal, which takes its length from image alone and reads that many pixels
  // from picture.
  ASSERT_EQ(image.Width(), picture.Width());
  EXPECT_TRUE(std::equal(image.Pixels().begin(), image.Pixels().end(), picture.Pixels().begin()));
  EXPECT_EQ(At(image, 0, 0), kBlue);
  EXPECT_EQ(At(image, 15, 10), kGreen);
}

// Repeats the key colour search with the resource flag set and expects the same outcome: a
// full-size image and a key pixel on green.
TEST(RenderShape, WorksWithPicturesReleasedBetweenUses) {
  const bool was = ResourceScheme::ToolhelpAvailable;
  ResourceScheme::ToolhelpAvailable = true;
  TShapeFrameParams f = EllipseFrame();
  f.KeyColor = kGreen;
  TMinGDIBitmap picture, image;
  TKeyPixel key{-1, -1, true};
  RenderShape(f, picture, image, false, key);
  image.Restore();
  // The flag is global, so it is put back before the assertions: a failing ASSERT leaves the
  // function at once and would otherwise keep it set for later tests.
  ResourceScheme::ToolhelpAvailable = was;
  ASSERT_EQ(image.Width(), 30);
  EXPECT_EQ(At(image, key.TransparentX, key.TransparentY), kGreen);
}

// Kind 6 leaves both pictures without any size, even though the frame has a valid width, height
// and colours.
TEST(RenderShape, OtherKindsDoNothing) {
  TShapeFrameParams f = EllipseFrame();
  f.Kind = 6;
  TMinGDIBitmap picture, image;
  TKeyPixel key;
  RenderShape(f, picture, image, false, key);
  EXPECT_TRUE(picture.Empty());
  EXPECT_TRUE(image.Empty());
}

} // namespace
} // namespace vis
