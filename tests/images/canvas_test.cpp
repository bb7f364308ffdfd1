/*
 * Draws into small bitmaps and checks the resulting pixels: clipped fills, polygons, lines,
 * copies, stretches, and saving and loading PNG files. A test prepares a bitmap with Make or
 * MakePattern, sets clip, brush or pen on its canvas, draws, and reads the pixels back. Shapes are
 * judged by what differs from the background, through Painted and Cover; copies are judged by
 * Pattern, whose value tells which source position a pixel came from. Clip, colours, pen width and
 * pen position are canvas state that acts on later calls, so they must be set before drawing.
 */
#include "images/canvas.h"
#include "images/picture.h"
#include "images/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vis {
namespace {

// Background that marks a pixel as untouched. Drawing in exactly this value would be invisible to
// Painted and Cover, so no test that uses them may paint with it.
constexpr uint32_t kBack = 0x00FFFFFF;
constexpr TColor kPaint = TColor::FromRgb(0x20, 0x40, 0x80);
constexpr uint32_t kPaintPx = ToPixel(kPaint);

// The fill matters because Painted compares with kBack: a bitmap made with another fill counts as
// painted all over, so tests that pass their own fill compare pixel values directly.
void Make(TBitmap &b, int32_t w, int32_t h, uint32_t fill = kBack) {
  b.SetSize(w, h);
  for (uint32_t &p : b.Pixels())
    p = fill;
}

// Distinct pixel per position, never the key colours used below.
uint32_t Pattern(int32_t x, int32_t y) {
  // A row advances the value by 256, so (3, 2) gives 0x100203. Values stay distinct as long as x
  // is below 256.
  return 0x100000u + static_cast<uint32_t>(y * 256 + x);
}
// At the sizes used here no pattern value equals kBack, so after a copy onto a background bitmap
// Cover shows exactly where source pixels landed.
void MakePattern(TBitmap &b, int32_t w, int32_t h) {
  b.SetSize(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      b.Scanline(y)[x] = Pattern(x, y);
}

// Does no bounds check of its own; callers must pass a position inside the bitmap.
bool Painted(const TBitmap &b, int32_t x, int32_t y) {
  return b.Scanline(y)[x] != kBack;
}

// Result of scanning a whole bitmap. Right and Bottom are one past the last painted pixel, so a
// single pixel at (3, 3) gives the box 3, 3, 4, 4.
struct Coverage {
  int32_t Count = 0;
  TRect Box; // bounding box of the painted pixels
};
Coverage Cover(const TBitmap &b) {
  Coverage c;
  // Starts inside out, with the left edge at the width and the right edge at 0, so the first
  // painted pixel sets all four edges through min and max.
  c.Box = {b.Width(), b.Height(), 0, 0};
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x)
      if (Painted(b, x, y)) {
        ++c.Count;
        c.Box = {std::min(c.Box.Left, x), std::min(c.Box.Top, y), std::max(c.Box.Right, x + 1),
                 std::max(c.Box.Bottom, y + 1)};
      }
  // With nothing painted the box would still be inside out; it becomes the empty box that the case
  // tables write as {}.
  if (c.Count == 0)
    c.Box = {};
  return c;
}

// Count painted pixels (not checked when negative) within box; the pixels of in painted,
// those of out not.
void ExpectCoverage(const TBitmap &b, int32_t count, const TRect &box,
                    const std::vector<TPoint> &in, const std::vector<TPoint> &out) {
  const Coverage got = Cover(b);
  if (count >= 0) {
    EXPECT_EQ(got.Count, count);
  }
  EXPECT_EQ(got.Box, box);
  for (TPoint p : in)
    EXPECT_TRUE(Painted(b, p.X, p.Y)) << p.X << "," << p.Y;
  for (TPoint p : out)
    EXPECT_FALSE(Painted(b, p.X, p.Y)) << p.X << "," << p.Y;
}

// Writes a picture, and a copy enlarged 6 times, for looking at; tests do not depend on it.
void Keep(const TBitmap &b, const std::string &name) {
  // Does nothing when the directory is already there, so tests can call Keep in any order.
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  SavePng(b, std::string(TEST_OUTPUT_DIR) + "/" + name + ".png");
  TBitmap big;
  big.SetSize(b.Width() * 6, b.Height() * 6);
  // An exact factor of 6 with nearest-pixel sampling turns each source pixel into a solid 6 x 6
  // block.
  big.Canvas().StretchDraw({0, 0, big.Width(), big.Height()}, b);
  SavePng(big, std::string(TEST_OUTPUT_DIR) + "/" + name + "_x6.png");
}

// ---- filled rectangles inside clip regions ------------------------------------------------

struct ClipCase {
  const char *Name;
  // An empty initialiser means no clip region, so just the picture's own edges limit the fill.
  TClipRegion Clip;
  TRect Fill;
  // Negative where the number of pixels on a curved edge is not pinned down; the box and the
  // sample points then carry the check.
  int32_t Count;
  TRect Box;
  std::vector<TPoint> In, Out;
};

class CanvasClip : public ::testing::TestWithParam<ClipCase> {};

// The clip is selected before the fill because it affects only what is drawn afterwards. The 20 x
// 16 picture leaves room beyond most of the shapes, so paint spilling over an edge shows up in the
// box.
TEST_P(CanvasClip, FillsOnlyInside) {
  const ClipCase &c = GetParam();
  TBitmap b;
  Make(b, 20, 16);
  TCanvas &cv = b.Canvas();
  cv.SelectClip(c.Clip);
  cv.BrushColor = kPaint;
  cv.FillRect(c.Fill);
  ExpectCoverage(b, c.Count, c.Box, c.In, c.Out);
}

// Expected counts follow from half-open rectangles: the clip 1, 1, 5, 4 holds columns 1 to 4 and
// rows 1 to 3, so 12 pixels. A round rectangle loses one more column and row: 2, 2, 8, 8 covers 2
// to 6 both ways, so 25. An ellipse does not lose them, and 0, 0, 12, 10 reaches column 11 and row
// 9. A fill with swapped corners paints the same pixels as the ordered one.
const ClipCase kClipCases[] = {
    {"NoClip", {}, {2, 3, 6, 5}, 8, {2, 3, 6, 5}, {{2, 3}, {5, 4}}, {{6, 4}, {5, 5}}},
    {"WholePicture", {}, {-5, -5, 100, 100}, 320, {0, 0, 20, 16}, {}, {}},
    {"Reversed", {}, {6, 5, 2, 3}, 8, {2, 3, 6, 5}, {}, {}},
    {"RectExcludesRightBottom",
     TClipRegion::Rect({1, 1, 5, 4}),
     {0, 0, 20, 16},
     12,
     {1, 1, 5, 4},
     {{1, 1}, {4, 3}},
     {{5, 3}, {4, 4}, {0, 0}}},
    {"RectOutsidePicture",
     TClipRegion::Rect({-4, -4, 3, 2}),
     {0, 0, 20, 16},
     6,
     {0, 0, 3, 2},
     {},
     {}},
    // Round rectangle (0,0,11,11): the box is 10 x 10; corners of a 6 x 6 ellipse.
    {"RoundRectCorners",
     TClipRegion::RoundRect({0, 0, 11, 11}, 6, 6),
     {0, 0, 20, 16},
     -1,
     {0, 0, 10, 10},
     {{3, 0}, {0, 3}, {6, 0}, {9, 6}, {6, 9}, {1, 1}, {5, 5}},
     {{0, 0}, {9, 0}, {0, 9}, {9, 9}, {10, 5}, {5, 10}}},
    {"RoundRectSmallCornersAreSquare",
     TClipRegion::RoundRect({2, 2, 8, 8}, 1, 1),
     {0, 0, 20, 16},
     25,
     {2, 2, 7, 7},
     {{2, 2}, {6, 6}},
     {}},
    {"RoundRectNegativeCornerUsesSize",
     TClipRegion::RoundRect({0, 0, 11, 11}, -6, -6),
     {0, 0, 20, 16},
     -1,
     {0, 0, 10, 10},
     {},
     {{0, 0}, {9, 9}}},
    // Ellipse inscribed in (0,0,12,10).
    {"EllipseCornersUntouched",
     TClipRegion::Ellipse({0, 0, 12, 10}),
     {0, 0, 20, 16},
     -1,
     {0, 0, 12, 10},
     {{0, 5}, {11, 4}, {6, 0}, {5, 9}, {6, 5}},
     {{0, 0}, {11, 0}, {0, 9}, {11, 9}, {1, 1}, {12, 5}}},
    {"EllipseAndFillIntersect",
     TClipRegion::Ellipse({0, 0, 12, 10}),
     {6, 0, 20, 16},
     -1,
     {6, 0, 12, 10},
     {{6, 0}},
     {{5, 5}}},
    {"EmptyEllipse", TClipRegion::Ellipse({3, 3, 3, 9}), {0, 0, 20, 16}, 0, {}, {}, {}},
};

// Test names come from the Name field, so a new row needs a name that is unique in its table and
// made of letters and digits. The other tables follow the same rule.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasClip, ::testing::ValuesIn(kClipCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(CanvasClipShape, EllipseAndRoundRectAreSymmetric) {
  // Both regions cover 17 x 12 pixels: the round rectangle is given one more column and row
  // because it leaves its last ones out.
  const TClipRegion regions[] = {TClipRegion::Ellipse({0, 0, 17, 12}),
                                 TClipRegion::RoundRect({0, 0, 18, 13}, 9, 7)};
  for (const TClipRegion &r : regions) {
    TBitmap b;
    Make(b, 17, 12);
    b.Canvas().SelectClip(r);
    b.Canvas().BrushColor = kPaint;
    b.Canvas().FillRect({0, 0, 17, 12});
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 17; ++x) {
        // Mirror positions add up to 16 across and 11 down, so column 0 pairs with column 16 and
        // row 0 with row 11.
        EXPECT_EQ(Painted(b, x, y), Painted(b, 16 - x, y)) << x << "," << y;
        EXPECT_EQ(Painted(b, x, y), Painted(b, x, 11 - y)) << x << "," << y;
      }
    EXPECT_EQ(Cover(b).Box, (TRect{0, 0, 17, 12}));
  }
}

// The clip is larger than the 4 x 4 picture when it is selected. After growing to 10 x 10 the fill
// must reach the clip's full 6 x 6, which fails if the region was cut to the old size or dropped
// on resize.
TEST(CanvasClipShape, StaysSelectedAcrossResize) {
  TBitmap b;
  Make(b, 4, 4);
  TCanvas &cv = b.Canvas();
  cv.SelectClip(TClipRegion::Rect({0, 0, 6, 6}));
  b.SetSize(10, 10);
  // Painted needs a known background, so the pixels are reset instead of relying on what SetSize
  // leaves in them.
  for (uint32_t &p : b.Pixels())
    p = kBack;
  cv.BrushColor = kPaint;
  cv.FillRect({0, 0, 10, 10});
  EXPECT_EQ(Cover(b).Box, (TRect{0, 0, 6, 6}));
  // Without a clip the same fill reaches all 10 x 10 pixels, which shows that the limit above came
  // from the clip alone.
  cv.ClearClip();
  cv.FillRect({0, 0, 10, 10});
  EXPECT_EQ(Cover(b).Count, 100);
}

// The frame is drawn in the brush colour. The rectangle spans 5 x 4 = 20 pixels and its inside is
// 3 x 2 = 6, which leaves 14 for the frame.
TEST(CanvasClipShape, FrameRectIsOnePixelInside) {
  TBitmap b;
  Make(b, 10, 10);
  b.Canvas().BrushColor = kPaint;
  b.Canvas().FrameRect({1, 1, 6, 5});
  const Coverage c = Cover(b);
  EXPECT_EQ(c.Box, (TRect{1, 1, 6, 5}));
  EXPECT_EQ(c.Count, 14);
  EXPECT_FALSE(Painted(b, 2, 2));
}

// ---- polygons ------------------------------------------------------------------------

struct PolygonCase {
  const char *Name;
  // Vertices in drawing order. The last one is joined to the first, so the start point need not be
  // repeated.
  std::vector<TPoint> Points;
  // Negative leaves the count unchecked, as in ClipCase.
  int32_t Count;
  TRect Box;
  std::vector<TPoint> In, Out;
};

class CanvasPolygonFill : public ::testing::TestWithParam<PolygonCase> {};

// The picture is larger than the biggest polygon, so a fill that wrongly took in the column or row
// at 20 would enlarge the box.
TEST_P(CanvasPolygonFill, AlternateRuleWithoutRightAndBottomEdges) {
  const PolygonCase &c = GetParam();
  TBitmap b;
  Make(b, 24, 24);
  b.Canvas().BrushColor = kPaint;
  b.Canvas().FillPolygon(c.Points);
  ExpectCoverage(b, c.Count, c.Box, c.In, c.Out);
}

// The triangle's count is 10 + 9 + ... + 1 = 55. In AlternateHole, going right from (10, 10)
// crosses the edges at 15 and 20, an even number, so the point is outside; from (17, 10) it
// crosses just the one at 20, so the point is inside. Points on one straight line, or fewer than
// three points, enclose nothing and paint nothing.
const PolygonCase kPolygonCases[] = {
    {"Rectangle",
     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
     100,
     {0, 0, 10, 10},
     {},
     {{10, 5}, {5, 10}}},
    {"RectangleClockwiseOrNot", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100, {0, 0, 10, 10}, {}, {}},
    // Row y holds 10 - y pixels.
    {"Triangle",
     {{0, 0}, {10, 0}, {0, 10}},
     55,
     {0, 0, 10, 10},
     {{9, 0}, {0, 9}},
     {{1, 9}, {10, 0}}},
    {"OffPicture", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 25, {0, 0, 5, 5}, {}, {}},
    {"Degenerate", {{2, 2}, {8, 2}, {12, 2}}, 0, {}, {}, {}},
    {"TwoPoints", {{2, 2}, {8, 8}}, 0, {}, {}, {}},
    // A square traced twice around its inner part: the overlap flips back to outside.
    {"AlternateHole",
     {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}, {0, 5}},
     -1,
     {0, 0, 20, 20},
     {{2, 2}, {2, 10}, {17, 10}},
     {{10, 10}, {6, 6}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanvasPolygonFill, ::testing::ValuesIn(kPolygonCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// The fill alone covers columns and rows 0 to 9. The pen then runs along 0 and 10, four edges of
// 10 pixels each because a line leaves its end point to the next one. That gives 40 pen pixels and
// leaves 9 x 9 = 81 brush pixels.
TEST(CanvasPolygon, OutlineCoversEveryVertexAndEdge) {
  TBitmap b;
  Make(b, 16, 16);
  TCanvas &cv = b.Canvas();
  cv.BrushColor = kPaint;
  cv.PenColor = TColor(0);
  cv.Polygon(std::vector<TPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(Cover(b).Box, (TRect{0, 0, 11, 11}));
  int32_t pen = 0, brush = 0;
  // Background pixels match neither colour, so the two counts are independent of each other.
  for (uint32_t p : b.Pixels()) {
    pen += p == 0;
    brush += p == kPaintPx;
  }
  EXPECT_EQ(pen, 40);
  EXPECT_EQ(brush, 81);
}

TEST(CanvasPolygon, BevelRingShadowSide) {
  // The lower-right side of a ring 2 .. 17 by 2 .. 13 with inner edge 5 .. 14 by 5 .. 10,
  // filled and outlined in one colour: the ring's last column and row are included.
  TBitmap b;
  Make(b, 20, 16);
  TCanvas &cv = b.Canvas();
  cv.BrushColor = cv.PenColor = kPaint;
  // The inner corners use 15 and 11, one past the inner edge's last column 14 and row 10, so the
  // open middle of the ring stays free.
  cv.Polygon(std::vector<TPoint>{{17, 2}, {15, 5}, {15, 11}, {5, 11}, {2, 13}, {17, 13}});
  // Column 17 and row 13 come from the outline; the fill by itself stops before them.
  EXPECT_EQ(Cover(b).Box, (TRect{2, 2, 18, 14}));
  for (int32_t y = 2; y <= 13; ++y)
    EXPECT_TRUE(Painted(b, 17, y)) << y;
  for (int32_t x = 2; x <= 17; ++x)
    EXPECT_TRUE(Painted(b, x, 13)) << x;
  // On the top row and the left column the polygon touches only its tips, (17, 2) and (2, 13), so
  // both loops stop just short of those pixels.
  for (int32_t x = 2; x < 17; ++x)
    EXPECT_FALSE(Painted(b, x, 2)) << x;
  for (int32_t y = 2; y < 13; ++y)
    EXPECT_FALSE(Painted(b, 2, y)) << y;
  // Across row 8 the painted side begins at column 15; column 14 still belongs to the ring's
  // middle.
  EXPECT_TRUE(Painted(b, 16, 8));
  EXPECT_TRUE(Painted(b, 15, 8));
  EXPECT_FALSE(Painted(b, 14, 8));
  EXPECT_FALSE(Painted(b, 10, 10));
  EXPECT_TRUE(Painted(b, 10, 12));
}

// The clip cuts the 10-wide square to 4 columns but reaches below it, so the height stays 10.
TEST(CanvasPolygon, ClippedToRegion) {
  TBitmap b;
  Make(b, 16, 16);
  b.Canvas().SelectClip(TClipRegion::Rect({0, 0, 4, 16}));
  b.Canvas().BrushColor = kPaint;
  b.Canvas().FillPolygon(std::vector<TPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(Cover(b).Box, (TRect{0, 0, 4, 10}));
}

// ---- lines ---------------------------------------------------------------------------

struct LineCase {
  const char *Name;
  int32_t Width;
  TPoint From, To;
  std::vector<TPoint> Pixels; // exactly these for thin lines; else see Box
  TRect Box;
  // Read only when Pixels is empty, and skipped when negative. The 0 in rows that list their
  // pixels has no effect.
  int32_t Count;
};

class CanvasLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CanvasLine, Paints) {
  const LineCase &c = GetParam();
  TBitmap b;
  Make(b, 40, 20);
  TCanvas &cv = b.Canvas();
  cv.PenColor = kPaint;
  cv.PenWidth = c.Width;
  cv.MoveTo(c.From.X, c.From.Y);
  cv.LineTo(c.To.X, c.To.Y);
  // The pen moves to the end point even though a thin line leaves that pixel unpainted; the next
  // LineTo depends on this.
  EXPECT_EQ(cv.PenPos(), c.To);
  const Coverage got = Cover(b);
  if (!c.Pixels.empty()) {
    // An equal count together with each listed pixel being painted means that nothing else was
    // painted, provided the list has no duplicates.
    EXPECT_EQ(got.Count, static_cast<int32_t>(c.Pixels.size()));
    for (TPoint p : c.Pixels)
      EXPECT_TRUE(Painted(b, p.X, p.Y)) << p.X << "," << p.Y;
  } else {
    EXPECT_EQ(got.Box, c.Box);
    if (c.Count >= 0) {
      EXPECT_EQ(got.Count, c.Count);
    }
  }
}

// Ties round towards the end: in Steep, x is y / 4, and at y = 2 the value 0.5 gives column 1.
// Wide3Horizontal runs from 2 to 8 and gains one column at each end, 9 x 3 = 27. Wide4Horizontal
// covers 10 x 4 less four corner pixels, 36, and Wide5Dot covers 5 x 5 less four, 21.
// HugeCoordinates spans 4000000000 columns, more than int32_t can hold, yet must paint just the 40
// visible ones.
const LineCase kLineCases[] = {
    {"HorizontalEndLeftOut", 1, {0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}, 0},
    {"LeftwardsEndLeftOut", 1, {5, 2}, {2, 2}, {{5, 2}, {4, 2}, {3, 2}}, {}, 0},
    {"Vertical", 1, {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}, {}, 0},
    {"Diagonal", 1, {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {}, 0},
    {"Steep", 1, {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}, {}, 0},
    {"Shallow", 1, {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {}, 0},
    {"WidthZeroIsThin", 0, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}, {}, 0},
    {"OffPicture", 1, {-3, 2}, {2, 2}, {{0, 2}, {1, 2}}, {}, 0},
    {"HugeCoordinates", 1, {-2000000000, 3}, {2000000000, 3}, {}, {0, 3, 40, 4}, 40},
    {"Point", 1, {3, 3}, {3, 3}, {}, {}, 0},
    // Wide pens: round caps of diameter PenWidth around both end points.
    {"Wide3Horizontal", 3, {2, 5}, {8, 5}, {}, {1, 4, 10, 7}, 27},
    // Even width: the band is centred half a pixel up and left; the caps' corners stay out.
    {"Wide4Horizontal", 4, {2, 5}, {8, 5}, {}, {0, 3, 10, 7}, 36},
    {"Wide3Vertical", 3, {5, 2}, {5, 8}, {}, {4, 1, 7, 10}, 27},
    {"Wide3Slanted", 3, {1, 11}, {31, 1}, {}, {0, 0, 33, 13}, -1},
    {"Wide5Dot", 5, {10, 10}, {10, 10}, {}, {8, 8, 13, 13}, 21},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanvasLine, ::testing::ValuesIn(kLineCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(CanvasLines, SlantedWideLineFillsItsPicture) {
  // A 3-pixel line from (0,10) to (30,0), drawn offset by 1 into a 33 x 13 picture.
  TBitmap b;
  Make(b, 33, 13);
  TCanvas &cv = b.Canvas();
  cv.PenColor = kPaint;
  cv.PenWidth = 3;
  cv.MoveTo(1, 11);
  cv.LineTo(31, 1);
  EXPECT_EQ(Cover(b).Box, (TRect{0, 0, 33, 13}));
  EXPECT_TRUE(Painted(b, 0, 11));
  EXPECT_TRUE(Painted(b, 32, 1));
  EXPECT_TRUE(Painted(b, 16, 6));
  // The stroke rises from lower left to upper right, so the other two corners of the picture must
  // stay free.
  EXPECT_FALSE(Painted(b, 0, 0));
  EXPECT_FALSE(Painted(b, 32, 12));
  // Every column of the stroke is about 3 pixels / cos thick: no gaps.
  for (int32_t x = 1; x < 32; ++x) {
    int32_t n = 0;
    for (int32_t y = 0; y < 13; ++y)
      n += Painted(b, x, y);
    // The slope of 10 in 30 has a cosine of about 0.949, and 3 / 0.949 is about 3.16, so a column
    // holds 3 or 4 pixels. Columns 0 and 32 are left out because the round caps are thinner there.
    EXPECT_GE(n, 3) << x;
    EXPECT_LE(n, 4) << x;
  }
  Keep(b, "canvas_wide_line");
}

TEST(CanvasLines, ThinLinesAreConnectedAndStopBeforeTheEnd) {
  // A fixed seed gives the same 300 lines on each run, so the k printed with a failure identifies
  // the line again.
  uint32_t seed = 12345;
  // Unsigned wrap-around keeps the sequence well defined. Taking the upper 32 bits of seed * n
  // scales the seed to 0 .. n - 1: a seed of 0x80000000 with n = 40 gives 20.
  auto next = [&seed](int32_t n) {
    seed = seed * 134775813u + 1;
    return static_cast<int32_t>((static_cast<uint64_t>(seed) * static_cast<uint32_t>(n)) >> 32);
  };
  for (int k = 0; k < 300; ++k) {
    // Braced initialisers are evaluated left to right, so x is drawn before y with any compiler;
    // ordinary function arguments would not promise that.
    const TPoint a{next(40), next(30)}, e{next(40), next(30)};
    TBitmap b;
    Make(b, 40, 30);
    TCanvas &cv = b.Canvas();
    cv.PenColor = kPaint;
    cv.MoveTo(a.X, a.Y);
    cv.LineTo(e.X, e.Y);
    // A thin line paints one pixel per step along its longer axis, end left out, so (0, 0) to (4,
    // 1) paints 4.
    const int32_t n = std::max(std::abs(e.X - a.X), std::abs(e.Y - a.Y));
    ASSERT_EQ(Cover(b).Count, n) << k;
    // Start and end are the same pixel here and nothing is painted, so the check below that the
    // start is painted would fail.
    if (n == 0)
      continue;
    EXPECT_TRUE(Painted(b, a.X, a.Y));
    EXPECT_FALSE(Painted(b, e.X, e.Y));
    // The painted pixels and the end point form an 8-connected chain: every painted pixel
    // has a painted or end neighbour closer to the end.
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        if (!Painted(b, x, y))
          continue;
        // Distance counted in steps where a diagonal move is one step, to match the 8-connected
        // chain.
        const int32_t dist = std::max(std::abs(e.X - x), std::abs(e.Y - y));
        bool linked = false;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t nx = x + dx, ny = y + dy;
            // The end point counts as part of the chain although it is unpainted. The range tests
            // must come before Painted, which would otherwise read outside the bitmap.
            const bool on = (nx == e.X && ny == e.Y) ||
                            (nx >= 0 && ny >= 0 && nx < 40 && ny < 30 && Painted(b, nx, ny));
            // Each painted pixel needs a neighbour exactly one step nearer, so following such
            // neighbours leads to the end point without a gap.
            if (on && std::max(std::abs(e.X - nx), std::abs(e.Y - ny)) == dist - 1)
              linked = true;
          }
        EXPECT_TRUE(linked) << k << ": " << x << "," << y;
      }
  }
}

// The first line leaves (5, 1) out and the second paints it as its start, so the corner is painted
// and the total is 4 + 4 = 8.
TEST(CanvasLines, ConsecutiveLinesJoin) {
  TBitmap b;
  Make(b, 10, 10);
  TCanvas &cv = b.Canvas();
  cv.PenColor = kPaint;
  cv.MoveTo(1, 1);
  cv.LineTo(5, 1);
  cv.LineTo(5, 5);
  EXPECT_TRUE(Painted(b, 5, 1));
  EXPECT_FALSE(Painted(b, 5, 5));
  EXPECT_EQ(Cover(b).Count, 8);
}

// Row 0 meets the ellipse only near its middle while row 5 crosses its full width. The lines begin
// and end outside the picture, so the missing end pixel cannot be mistaken for clipping.
TEST(CanvasLines, ClippedToEllipse) {
  TBitmap b;
  Make(b, 10, 10);
  TCanvas &cv = b.Canvas();
  cv.SelectClip(TClipRegion::Ellipse({0, 0, 10, 10}));
  cv.PenColor = kPaint;
  cv.MoveTo(-1, 0);
  cv.LineTo(11, 0);
  cv.MoveTo(-1, 5);
  cv.LineTo(11, 5);
  EXPECT_FALSE(Painted(b, 0, 0));
  EXPECT_TRUE(Painted(b, 5, 0));
  EXPECT_TRUE(Painted(b, 0, 5));
  EXPECT_TRUE(Painted(b, 9, 5));
}

TEST(CanvasPixels, SetAndReadInsideAndOutside) {
  TBitmap b;
  Make(b, 4, 4);
  TCanvas &cv = b.Canvas();
  cv.SetPixel(1, 2, kPaint);
  // Writes outside the picture are ignored, and reads there give TColor(0). Columns -1 and 4 and
  // row 4 lie just past the edges.
  cv.SetPixel(-1, 2, kPaint);
  cv.SetPixel(4, 0, kPaint);
  EXPECT_EQ(cv.Pixel(1, 2), kPaint);
  EXPECT_EQ(b.Scanline(2)[1], kPaintPx);
  EXPECT_EQ(cv.Pixel(-1, 0), TColor(0));
  EXPECT_EQ(cv.Pixel(0, 4), TColor(0));
  EXPECT_EQ(Cover(b).Count, 1);
  // SetPixel obeys the clip as well, even for a position inside the picture.
  cv.SelectClip(TClipRegion::Rect({0, 0, 1, 1}));
  cv.SetPixel(2, 2, kPaint);
  EXPECT_FALSE(Painted(b, 2, 2));
}

// ---- copies --------------------------------------------------------------------------

struct CopyCase {
  const char *Name;
  // Target position of the top left corner of Src, even where that corner lies outside the source
  // or the target.
  int32_t X, Y;
  TRect Src;
  TClipRegion Clip;
  TRect Box; // where the source shows up in the 10 x 8 target
};

class CanvasCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CanvasCopy, CopiesTheVisiblePart) {
  const CopyCase &c = GetParam();
  TBitmap src, dst;
  MakePattern(src, 6, 5);
  Make(dst, 10, 8);
  dst.Canvas().SelectClip(c.Clip);
  dst.Canvas().CopyRect(c.X, c.Y, src, c.Src);
  EXPECT_EQ(Cover(dst).Box, c.Box);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 10; ++x)
      if (Painted(dst, x, y)) {
        // Maps a target pixel back to its source position. In SourceNegative the left edge is -2
        // and the top -1, so target (2, 1) must hold source (0, 0). The box alone would not notice
        // shifted contents.
        EXPECT_EQ(dst.Scanline(y)[x], Pattern(x - c.X + c.Src.Left, y - c.Y + c.Src.Top))
            << x << "," << y;
      }
}

// PastRightAndBottom keeps 10 - 7 = 3 columns and 8 - 6 = 2 rows. SourcePartOutsideSource asks for
// more than the 6 x 5 source has, so just columns 4 and 5 and rows 3 and 4 arrive.
const CopyCase kCopyCases[] = {
    {"Inside", 2, 1, {0, 0, 6, 5}, {}, {2, 1, 8, 6}},
    {"NegativeOffset", -2, -3, {0, 0, 6, 5}, {}, {0, 0, 4, 2}},
    {"PastRightAndBottom", 7, 6, {0, 0, 6, 5}, {}, {7, 6, 10, 8}},
    {"SourcePart", 0, 0, {2, 1, 5, 3}, {}, {0, 0, 3, 2}},
    {"SourcePartOutsideSource", 0, 0, {4, 3, 9, 9}, {}, {0, 0, 2, 2}},
    {"SourceNegative", 0, 0, {-2, -1, 3, 3}, {}, {2, 1, 5, 4}},
    {"Clipped", 0, 0, {0, 0, 6, 5}, TClipRegion::Rect({1, 1, 3, 9}), {1, 1, 3, 5}},
    {"ClipReachingPastThePicture",
     2,
     1,
     {0, 0, 6, 5},
     TClipRegion::Rect({-5, 2, 30, 4}),
     {2, 2, 8, 4}},
    {"Away", 20, 0, {0, 0, 6, 5}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanvasCopy, ::testing::ValuesIn(kCopyCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// Source and target are both 10 wide and drawn at column 0, so complete rows are copied. The last
// case clips column 0 away, so its rows are no longer whole.
TEST(CanvasCopies, WholeRowsOfEqualWidth) {
  struct Case {
    int32_t Y;
    TClipRegion Clip;
    TRect Box;
  };
  const Case cases[] = {{2, {}, {0, 2, 10, 7}},
                        {-2, {}, {0, 0, 10, 3}},
                        {0, TClipRegion::Rect({0, 1, 10, 3}), {0, 1, 10, 3}},
                        {0, TClipRegion::Rect({1, 0, 10, 8}), {1, 0, 10, 5}}};
  for (const Case &c : cases) {
    TBitmap src, dst;
    MakePattern(src, 10, 5);
    Make(dst, 10, 8);
    dst.Canvas().SelectClip(c.Clip);
    dst.Canvas().Draw(0, c.Y, src);
    EXPECT_EQ(Cover(dst).Box, c.Box) << c.Y;
    // Visits the whole expected box, not just painted pixels, so a gap inside it fails too.
    for (int32_t y = c.Box.Top; y < c.Box.Bottom; ++y)
      for (int32_t x = c.Box.Left; x < c.Box.Right; ++x)
        EXPECT_EQ(dst.Scanline(y)[x], Pattern(x, y - c.Y));
  }
}

TEST(CanvasCopies, DrawIntoEllipseLeavesCorners) {
  TBitmap src, dst;
  MakePattern(src, 12, 12);
  Make(dst, 12, 12);
  dst.Canvas().SelectClip(TClipRegion::Ellipse({0, 0, 12, 12}));
  dst.Canvas().Draw(0, 0, src);
  EXPECT_FALSE(Painted(dst, 0, 0));
  EXPECT_FALSE(Painted(dst, 11, 11));
  EXPECT_EQ(dst.Scanline(6)[0], Pattern(0, 6));
  EXPECT_EQ(dst.Scanline(6)[11], Pattern(11, 6));
}

// The reference is copied from a separate bitmap with the same pattern, so it shows the result of
// reading the source before any of it is overwritten. The shifts cover both directions on each
// axis, because the order that protects one overlap destroys another.
TEST(CanvasCopies, OntoItselfOverlapping) {
  for (int32_t dx : {-2, 0, 2})
    for (int32_t dy : {-1, 0, 1})
      for (bool keyed : {false, true}) {
        TBitmap b, ref;
        MakePattern(b, 9, 7);
        MakePattern(ref, 9, 7);
        TBitmap copy;
        MakePattern(copy, 9, 7);
        if (keyed) {
          // The key colour does not occur in the pattern, so a keyed copy has to move the same
          // pixels as a plain one.
          b.Canvas().DrawKeyed(dx, dy, b, {0, 0, 9, 7}, TColor(0x123456));
          ref.Canvas().DrawKeyed(dx, dy, copy, {0, 0, 9, 7}, TColor(0x123456));
        } else {
          b.Canvas().CopyRect(dx, dy, b, {0, 0, 9, 7});
          ref.Canvas().CopyRect(dx, dy, copy, {0, 0, 9, 7});
        }
        EXPECT_TRUE(std::equal(b.Pixels().begin(), b.Pixels().end(), ref.Pixels().begin()))
            << dx << "," << dy << "," << keyed;
      }
}

TEST(CanvasCopies, KeyedLeavesTargetWhereKey) {
  constexpr uint32_t key = 0x00FF00FF;
  // 13 columns: a full vector step and a tail.
  TBitmap src, dst;
  MakePattern(src, 13, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 13; ++x)
      if ((x + y) % 3 == 0)
        src.Scanline(y)[x] = (x == 4 ? 0xFF000000u : 0u) | key; // top byte is ignored
  // The target's value differs from the key and from the pattern values, so an untouched pixel
  // cannot be confused with a copied one.
  Make(dst, 16, 4, 0x00000001);
  dst.Canvas().DrawKeyed(1, 1, src, {0, 0, 13, 3}, FromPixel(key));
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      // The source lands on columns 1 to 13 and rows 1 to 3. Row 3 is the target's last, so y
      // needs no upper test.
      const bool inside = x >= 1 && x < 14 && y >= 1;
      const bool isKey = inside && (x - 1 + y - 1) % 3 == 0;
      const uint32_t want = inside && !isKey ? Pattern(x - 1, y - 1) : 0x00000001;
      EXPECT_EQ(dst.Scanline(y)[x], want) << x << "," << y;
    }
}

TEST(CanvasCopies, LargeCopiesMatchPixelByPixel) {
  // Above a few megabytes copies take other paths (one block, the C library's copy).
  constexpr int32_t w = 1100, h = 1000;
  TBitmap src;
  MakePattern(src, w, h);
  struct Case {
    int32_t X, Y;
    TClipRegion Clip;
  };
  // Same position, a shift both ways, a negative shift with the last rows clipped, and a curved
  // clip that gives rows of different lengths.
  const Case cases[] = {{0, 0, {}},
                        {1, 2, {}},
                        {-3, 0, TClipRegion::Rect({0, 0, w, h - 5})},
                        {0, 0, TClipRegion::Ellipse({0, 0, w, h})}};
  for (const Case &c : cases) {
    TBitmap dst;
    Make(dst, w, h);
    dst.Canvas().SelectClip(c.Clip);
    dst.Canvas().Draw(c.X, c.Y, src);
    // Mismatches are counted and reported once, as a check per pixel could print over a million
    // messages.
    int32_t wrong = 0;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const bool in = x - c.X >= 0 && x - c.X < w && y - c.Y >= 0 && y - c.Y < h;
        const uint32_t got = dst.Scanline(y)[x];
        // Background is accepted here because the clip may leave pixels out. For the cases without
        // a clip, the count below catches pixels that were not copied.
        if (in && got != kBack && got != src.Scanline(y - c.Y)[x - c.X])
          ++wrong;
        if (!in && got != kBack)
          ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.X << "," << c.Y;
    const Coverage cov = Cover(dst);
    if (c.Clip.Kind == TClipKind::None) {
      // This formula needs offsets that are not negative, which holds for the two cases without a
      // clip.
      EXPECT_EQ(cov.Count, (w - c.X) * (h - c.Y));
    }
  }
}

// ---- stretching ----------------------------------------------------------------------

struct StretchCase {
  const char *Name;
  int32_t SrcW, SrcH;
  TRect Dst;
  TRect SrcRect;
  // Indexed from the left and top of Dst, even if those lie outside the target. An entry of -1
  // means that the sample falls outside the source and draws nothing.
  std::vector<int32_t> Cols, Rows; // source column/row of each target column/row of Dst
};

class CanvasStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(CanvasStretch, NearestPixel) {
  const StretchCase &c = GetParam();
  TBitmap src, dst;
  MakePattern(src, c.SrcW, c.SrcH);
  Make(dst, 12, 10);
  dst.Canvas().StretchDraw(c.Dst, src, c.SrcRect);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      const int32_t i = x - c.Dst.Left, j = y - c.Dst.Top;
      // The size tests come before the lookups, so the indexing stays in range. For the empty and
      // reversed targets both lists are empty, and the whole picture must remain background.
      const bool inside = i >= 0 && j >= 0 && i < static_cast<int32_t>(c.Cols.size()) &&
                          j < static_cast<int32_t>(c.Rows.size()) && c.Cols[i] >= 0 &&
                          c.Rows[j] >= 0;
      const uint32_t want = inside ? Pattern(c.Cols[i], c.Rows[j]) : kBack;
      EXPECT_EQ(dst.Scanline(y)[x], want) << x << "," << y;
    }
}

// The expected values are what the centre of each target pixel hits: for n source columns over m
// target columns, column i takes (2i + 1) * n / 2m, rounded down. Shrinking 6 to 4 gives 0.75,
// 2.25, 3.75 and 5.25, so columns 0, 2, 3 and 5.
const StretchCase kStretchCases[] = {
    {"Double", 3, 2, {0, 0, 6, 4}, {0, 0, 3, 2}, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1}},
    {"Triple", 2, 1, {1, 1, 7, 4}, {0, 0, 2, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 0}},
    {"TwoToThree", 2, 2, {0, 0, 3, 3}, {0, 0, 2, 2}, {0, 1, 1}, {0, 1, 1}},
    {"ThreeToFive", 3, 3, {0, 0, 5, 5}, {0, 0, 3, 3}, {0, 0, 1, 2, 2}, {0, 0, 1, 2, 2}},
    {"Shrink", 6, 3, {0, 0, 4, 2}, {0, 0, 6, 3}, {0, 2, 3, 5}, {0, 2}},
    {"SourcePart", 6, 5, {0, 0, 4, 2}, {2, 1, 4, 2}, {2, 2, 3, 3}, {1, 1}},
    // Off the target's left and top edges: columns keep their sampling.
    {"NegativeOffset", 3, 2, {-2, -1, 4, 3}, {0, 0, 3, 2}, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1}},
    {"PastRight", 3, 2, {8, 0, 14, 2}, {0, 0, 3, 2}, {0, 0, 1, 1, 2, 2}, {0, 1}},
    // Source rectangle partly outside the source picture: those samples draw nothing.
    {"SourceOutside", 2, 2, {0, 0, 8, 2}, {-1, 0, 3, 2}, {-1, -1, 0, 0, 1, 1, -1, -1}, {0, 1}},
    {"EmptyDst", 3, 2, {0, 0, 0, 4}, {0, 0, 3, 2}, {}, {}},
    {"ReversedDst", 3, 2, {6, 0, 0, 4}, {0, 0, 3, 2}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanvasStretch, ::testing::ValuesIn(kStretchCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// A damaged scene's target wider than 32 bits: the visible columns lie just past the
// middle of the target, so all of them sample the source's second column.
TEST(CanvasStretch, TargetWiderThan32Bits) {
  TBitmap src, dst;
  MakePattern(src, 2, 1);
  Make(dst, 12, 10);
  // The width is 4294966000, more than int32_t can hold. Column 0 lies 2147483000 columns in,
  // exactly half, so its centre already falls into source column 1.
  dst.Canvas().StretchDraw({-2147483000, 0, 2147483000, 2}, src, {0, 0, 2, 1});
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 12; ++x)
      EXPECT_EQ(dst.Scanline(y)[x], y < 2 ? Pattern(1, 0) : kBack) << x << "," << y;
}

TEST(CanvasStretchKeyed, KeyPixelsLeaveTarget) {
  TBitmap src, dst;
  MakePattern(src, 2, 2);
  // At double size this one key pixel becomes the 2 x 2 block at the target's top right, which
  // must keep the background.
  src.Scanline(0)[1] = 0x00ABCDEF;
  Make(dst, 4, 4);
  dst.Canvas().StretchDrawKeyed({0, 0, 4, 4}, src, {0, 0, 2, 2}, FromPixel(0x00ABCDEF));
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      const bool key = x >= 2 && y < 2;
      EXPECT_EQ(dst.Scanline(y)[x], key ? kBack : Pattern(x / 2, y / 2)) << x << "," << y;
    }
}

TEST(CanvasStretchKeyed, EllipseClip) {
  TBitmap src, dst;
  MakePattern(src, 5, 5);
  Make(dst, 20, 20);
  dst.Canvas().SelectClip(TClipRegion::Ellipse({0, 0, 20, 20}));
  dst.Canvas().StretchDraw({0, 0, 20, 20}, src);
  EXPECT_FALSE(Painted(dst, 0, 0));
  // Each source pixel spans 20 / 5 = 4 target pixels, so row 10 samples source row 2 and row 19
  // samples row 4.
  EXPECT_EQ(dst.Scanline(10)[0], Pattern(0, 2));
  EXPECT_EQ(dst.Scanline(19)[10], Pattern(2, 4));
}

// A picture of most of the above, to look at.
TEST(CanvasPicture, Composite) {
  TBitmap b;
  Make(b, 160, 100, 0x00303030);
  TCanvas &cv = b.Canvas();
  cv.SelectClip(TClipRegion::RoundRect({5, 5, 76, 56}, 24, 24));
  cv.BrushColor = TColor::FromRgb(200, 60, 60);
  cv.FillRect({0, 0, 160, 100});
  cv.SelectClip(TClipRegion::Ellipse({85, 5, 155, 55}));
  for (int32_t f = 0; f < 90; ++f) { // a gradient of lines, clipped to the ellipse
    // At the last step, f = 89, the colour parts are 178 and 72, so neither leaves the range of
    // uint8_t.
    cv.PenColor =
        TColor::FromRgb(static_cast<uint8_t>(f * 2), 100, static_cast<uint8_t>(250 - f * 2));
    cv.MoveTo(85 + f, 4);
    cv.LineTo(85 + f - 20, 56);
  }
  // The shapes below lie mostly outside the ellipse and would vanish if its clip stayed selected.
  cv.ClearClip();
  cv.BrushColor = TColor::FromRgb(60, 200, 60);
  cv.PenColor = TColor::FromRgb(255, 255, 0);
  cv.Polygon(std::vector<TPoint>{{10, 95}, {40, 62}, {70, 95}, {40, 80}});
  cv.PenWidth = 5;
  cv.PenColor = TColor::FromRgb(80, 160, 255);
  cv.MoveTo(85, 92);
  cv.LineTo(150, 65);
  cv.PenWidth = 1;
  TBitmap small;
  MakePattern(small, 4, 4);
  // The lowest two bits are the column here, as the picture is 4 wide: column 0 becomes the key
  // colour and the others 0x00FFFF00.
  for (uint32_t &p : small.Pixels())
    p = (p & 3) ? 0x00FFFF00 : 0x000000FF;
  small.Scanline(1)[1] = 0x00303030;
  // Each source pixel becomes 8 x 7 target pixels, and the key column leaves the background
  // visible.
  cv.StretchDrawKeyed({120, 70, 152, 98}, small, {0, 0, 4, 4}, FromPixel(0x000000FF));
  Keep(b, "canvas_composite");
  EXPECT_EQ(b.Scanline(5)[5], 0x00303030u); // rounded corner untouched
  EXPECT_EQ(b.Scanline(30)[40], ToPixel(TColor::FromRgb(200, 60, 60)));
}

TEST(PngFile, RoundTripAndErrors) {
  TBitmap b, back;
  MakePattern(b, 7, 5);
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  const std::string path = std::string(TEST_OUTPUT_DIR) + "/png_round_trip.png";
  SavePng(b, path);
  LoadPng(path, back);
  // The sizes must match before the pixels are compared, because std::equal takes its length from
  // the first range and would read past a smaller second one.
  ASSERT_EQ(back.Width(), 7);
  ASSERT_EQ(back.Height(), 5);
  EXPECT_TRUE(std::equal(b.Pixels().begin(), b.Pixels().end(), back.Pixels().begin()));
  // Relies on no file of this name being in the output directory.
  EXPECT_ANY_THROW(LoadPng(std::string(TEST_OUTPUT_DIR) + "/missing.png", back));
  // A bitmap that was never given a size has no pixels to write, so saving it must throw.
  TBitmap empty;
  EXPECT_ANY_THROW(SavePng(empty, path));
}

} // namespace
} // namespace vis
