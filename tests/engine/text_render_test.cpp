/*
 * Checks how text and its effects become a sized picture. RenderText measures through a
 * rasterizer, sizes the bitmap and writes the layers from back to front; a fake rasterizer records
 * those writes, so positions, colours and order are compared exactly. Decoding of ANSI bytes and
 * the choice of substitute fonts are tested on their own. The last group runs the real FreeType
 * rasterizer and needs the Liberation fonts installed, because it expects their family names and
 * cell heights.
 */
#include "engine/text_render.h"

#include "base/errors.h"
#include "images/canvas.h"
#include "picture_test_util.h"
#include "platform/freetype/freetype_text.h"
#include "platform/linux/fontconfig_locator.h"

#include <gtest/gtest.h>

#include <vector>

namespace vis {
namespace {

using namespace vis::test;

// Every character is 7 pixels wide, the cell 12 high; a write paints the cell's top-left
// pixel and is recorded.
class TFakeRasterizer : public TTextRasterizer {
public:
  // One recorded write. The defaulted comparison lets whole lists be compared, so a missing, extra
  // or reordered layer fails the test.
  struct TWrite {
    int32_t X, Y;
    std::string Text;
    TColor Colour;
    friend bool operator==(const TWrite &, const TWrite &) = default;
  };
  // Nothing clears this list, so each case that compares it starts with a new rasterizer.
  std::vector<TWrite> Writes;

  // The width counts bytes: "Hi" is 14 wide and "Hi" with one more digit 21. The expected picture
  // sizes below are built on this.
  TTextExtent TextExtent(const TFontChoice &, std::string_view text) override {
    return {static_cast<int32_t>(7 * text.size()), 12};
  }
  void DrawText(TBitmap &target, int32_t x, int32_t y, const TFontChoice &font,
                std::string_view text, TColor colour) override {
    LastFont = font;
    // Recorded before the range check, so a write that starts outside the picture still shows up
    // in the list.
    Writes.push_back({x, y, std::string(text), colour});
    if (x >= 0 && y >= 0 && x < target.Width() && y < target.Height())
      target.Scanline(y)[x] = ToPixel(colour);
  }
  TFontChoice LastFont;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print readable writes when a
// comparison fails.
void PrintTo(const TFakeRasterizer::TWrite &w, std::ostream *os) {
  *os << "(" << w.X << "," << w.Y << " " << w.Text << " ";
  PrintTo(w.Colour, os);
  *os << ")";
}

// Effect 1 is plain, 2 a shadow and 3 an extrusion. Each part has its own colour so that a
// recorded write can be told by it; distances, angles and positions are left to the tests.
TTextParams Params(int32_t effect) {
  TTextParams p;
  p.Text = "Hi";
  p.FontName = "Arial";
  p.FontHeight = -12;
  p.FontStyle = fsBold;
  p.FontCharset = 204;
  p.FontColor = kBlack;
  p.TextBackColor = kYellow;
  p.TextEffect = effect;
  p.ShadowColor = kGrey;
  p.ExtrudeColor = kRed;
  return p;
}

TEST(TextRender, PlainIsOneDigitWiderThanTheText) {
  TFakeRasterizer r;
  TBitmap bm;
  // The bitmap starts with another size to show that RenderText replaces it.
  bm.SetSize(2, 2);
  RenderText(bm, Params(1), r);
  EXPECT_EQ(bm.Width(), 21);
  EXPECT_EQ(bm.Height(), 12);
  EXPECT_EQ(r.Writes, (std::vector<TFakeRasterizer::TWrite>{{1, 0, "Hi", kBlack}}));
  EXPECT_EQ(At(bm, 0, 0), kYellow);
  EXPECT_EQ(At(bm, 20, 11), kYellow);
  EXPECT_EQ(r.LastFont, (TFontChoice{"Arial", -12, fsBold, 0, 204}));
}

// The picture grows by twice the distance, here 6, and the text stands at (3, 3). The shadow lies
// at 0 or 6 on each axis, with positions 1 to 4 going clockwise from the top left. Other positions
// draw no shadow but keep the same size. The shadow is written first so that the text covers it.
TEST(TextRender, ShadowFallsToItsCorner) {
  struct {
    int32_t Position;
    std::vector<TFakeRasterizer::TWrite> Writes;
  } const cases[] = {
      {1, {{0, 0, "Hi", kGrey}, {3, 3, "Hi", kBlack}}},
      {2, {{6, 0, "Hi", kGrey}, {3, 3, "Hi", kBlack}}},
      {3, {{6, 6, "Hi", kGrey}, {3, 3, "Hi", kBlack}}},
      {4, {{0, 6, "Hi", kGrey}, {3, 3, "Hi", kBlack}}},
      {0, {{3, 3, "Hi", kBlack}}},
      {5, {{3, 3, "Hi", kBlack}}},
  };
  for (const auto &c : cases) {
    TFakeRasterizer r;
    TBitmap bm;
    TTextParams p = Params(2);
    p.ShadowDistance = 3;
    p.ShadowPosition = c.Position;
    RenderText(bm, p, r);
    EXPECT_EQ(bm.Width(), 4 * 7 + 6) << c.Position;
    EXPECT_EQ(bm.Height(), 12 + 6) << c.Position;
    EXPECT_EQ(r.Writes, c.Writes) << "position " << c.Position;
  }
}

TEST(TextRender, ExtrusionLayers) {
  using W = TFakeRasterizer::TWrite;
  // Depth 3 gives layers 0 to 3, whose offsets i * 0.707 round to 0, 1, 1 and 2. From (3, 3) that
  // is (3, 3), (4, 4) twice and (5, 5). The last offset is above 1, so (5, 4) is written just
  // before it to fill the row between.
  const std::vector<W> downRight = {{3, 3, "Hi", kRed}, {4, 4, "Hi", kRed}, {4, 4, "Hi", kRed},
                                    {5, 4, "Hi", kRed}, {5, 5, "Hi", kRed}, {3, 3, "Hi", kBlack}};
  struct {
    int32_t Angle, Depth;
    std::vector<W> Writes;
  } const cases[] = {
      // 0 degrees: straight right.
      {0, 2, {{2, 2, "Hi", kRed}, {3, 2, "Hi", kRed}, {4, 2, "Hi", kRed}, {2, 2, "Hi", kBlack}}},
      // 45 degrees: up and right; i * 0.707 rounds to 0, 1, 1, 2, 3.
      {45,
       4,
       {{4, 4, "Hi", kRed},
        {5, 3, "Hi", kRed},
        {5, 3, "Hi", kRed},
        {6, 2, "Hi", kRed},
        {7, 1, "Hi", kRed},
        {4, 4, "Hi", kBlack}}},
      // 270 degrees: straight down; offsets above 1 fill the gap row above as well.
      {270,
       3,
       {{3, 3, "Hi", kRed},
        {3, 4, "Hi", kRed},
        {3, 4, "Hi", kRed},
        {3, 5, "Hi", kRed},
        {3, 5, "Hi", kRed},
        {3, 6, "Hi", kRed},
        {3, 3, "Hi", kBlack}}},
      // 180 degrees: straight left.
      {180, 1, {{1, 1, "Hi", kRed}, {0, 1, "Hi", kRed}, {1, 1, "Hi", kBlack}}},
      // 315 and -45 (brought into range) both go down and right.
      {315, 3, downRight},
      {-45, 3, downRight},
      // No depth: only the text itself (layer 0 lies under it).
      {30, 0, {{0, 0, "Hi", kRed}, {0, 0, "Hi", kBlack}}},
  };
  for (const auto &c : cases) {
    TFakeRasterizer r;
    TBitmap bm;
    TTextParams p = Params(3);
    p.ExtrudeAngle = c.Angle;
    p.ExtrudeDepth = c.Depth;
    RenderText(bm, p, r);
    // Depth is added on both sides, so the text can start at (depth, depth) and the layers have
    // room in any direction. Depth 2 gives 28 + 4 = 32 by 12 + 4 = 16.
    EXPECT_EQ(bm.Width(), 28 + 2 * c.Depth) << c.Angle;
    EXPECT_EQ(bm.Height(), 12 + 2 * c.Depth) << c.Angle;
    EXPECT_EQ(r.Writes, c.Writes) << "angle " << c.Angle;
  }
}

// Y grows downwards, so -1 means up. Each quadrant includes its upper limit: 90 still goes up and
// right, 91 up and left. Angles out of range are brought in first, -90 acting as 270 and 450 as
// 90, but 360 stays in the last quadrant and does not act as 0.
TEST(TextRender, ExtrudeSignsByQuadrant) {
  struct {
    int32_t Angle, X, Y;
  } const cases[] = {{0, 1, -1},   {90, 1, -1}, {91, -1, -1}, {180, -1, -1}, {181, -1, 1},
                     {270, -1, 1}, {271, 1, 1}, {360, 1, 1},  {-90, -1, 1},  {450, 1, -1}};
  for (const auto &c : cases) {
    const TExtrudeSigns s = ExtrudeSigns(c.Angle);
    EXPECT_EQ(s.X, c.X) << c.Angle;
    EXPECT_EQ(s.Y, c.Y) << c.Angle;
  }
}

TEST(TextRender, UnknownEffectLeavesThePictureEmpty) {
  for (const int32_t effect : {0, 4, -1}) {
    TFakeRasterizer r;
    TBitmap bm;
    // Given a size first, so that an empty result shows the old picture was discarded.
    bm.SetSize(2, 2);
    RenderText(bm, Params(effect), r);
    EXPECT_TRUE(bm.Empty());
    EXPECT_TRUE(r.Writes.empty());
  }
}

TEST(TextRender, RefusesAbsurdOffsets) {
  TFakeRasterizer r;
  TBitmap bm;
  TTextParams p = Params(3);
  // Twice this offset is 2^31, one more than int32_t can hold. The size has to be refused before
  // it is used, and the negative distance below likewise, as it would make the picture's size
  // negative.
  p.ExtrudeDepth = 1 << 30;
  EXPECT_THROW(RenderText(bm, p, r), TReadError);
  p = Params(2);
  p.ShadowDistance = -(1 << 30);
  EXPECT_THROW(RenderText(bm, p, r), TReadError);
}

// The same byte stands for different letters depending on the charset. Charset 128 is a
// double-byte one, so its two bytes must give a single character.
TEST(AnsiDecoding, CharsetChoosesTheCodePage) {
  struct {
    uint8_t Charset;
    std::string Bytes;
    std::u32string Text;
  } const cases[] = {
      {0, "A\x80\xE9", U"A\u20AC\u00E9"},
      {1, "\x81", U"\u0081"}, // undefined in 1252: stands for itself
      {204, "\xC0\xFF", U"\u0410\u044F"},
      {238, "\xA3", U"\u0141"},
      {161, "\xC1", U"\u0391"},
      {177, "\xE0", U"\u05D0"},
      {128, "\x82\xA0", U"\u3042"},
      {2, "\xB7", U"\u00B7"}, // symbol bytes are glyph codes
  };
  for (const auto &c : cases)
    EXPECT_EQ(DecodeAnsi(c.Bytes, c.Charset), c.Text) << int(c.Charset);
}

// Names are matched without regard to case. An unknown face yields an empty list, so callers must
// not take front() without checking.
TEST(FontMapping, ClassicFacesHaveStandIns) {
  EXPECT_EQ(StandInFamilies("Arial").front(), "Liberation Sans");
  EXPECT_EQ(StandInFamilies("times new roman").front(), "Liberation Serif");
  EXPECT_EQ(StandInFamilies("Courier New").front(), "Liberation Mono");
  EXPECT_TRUE(StandInFamilies("Some Unknown Face").empty());
}

class FreeTypeText : public ::testing::Test {
protected:
  TFreeTypeTextRasterizer Raster{std::make_unique<TFontconfigLocator>()};
};

TEST_F(FreeTypeText, ResolvesClassicFacesToInstalledFonts) {
  EXPECT_EQ(Raster.ResolvedFamily({"Arial", -12, 0, 0, 0}), "Liberation Sans");
  EXPECT_EQ(Raster.ResolvedFamily({"Times New Roman", -12, fsItalic, 0, 0}), "Liberation Serif");
  EXPECT_EQ(Raster.ResolvedFamily({"Courier New", -12, fsBold, 0, 0}), "Liberation Mono");
  EXPECT_FALSE(Raster.ResolvedFamily({"No Such Face", -12, 0, 2, 0}).empty());
}

// A negative height asks for a character height and the cell comes out larger, while a positive
// height is the cell height itself: -12 gives 14, 20 gives 20.
TEST_F(FreeTypeText, HeightRule) {
  // Arial at a character height of 12 pixels has a cell of 14 (ascent 11, descent 3).
  EXPECT_EQ(Raster.TextExtent({"Arial", -12, 0, 0, 0}, "Hi").Height, 14);
  EXPECT_EQ(Raster.TextExtent({"Arial", 20, 0, 0, 0}, "Hi").Height, 20);
  // Advances add up without kerning or rounding drift, so doubling the text exactly doubles its
  // width.
  const TTextExtent wide = Raster.TextExtent({"Arial", -12, 0, 0, 0}, "HiHi");
  EXPECT_EQ(wide.Width, 2 * Raster.TextExtent({"Arial", -12, 0, 0, 0}, "Hi").Width);
  EXPECT_EQ(Raster.TextExtent({"Arial", -12, 0, 0, 0}, "").Width, 0);
}

TEST_F(FreeTypeText, PlainTextIsCrispAndOneDigitWider) {
  TTextParams p = Params(1);
  p.FontHeight = -24;
  p.FontStyle = fsUnderline;
  p.FontCharset = 0;
  // Bytes above 0x7F make the text pass through decoding; charset 0 reads them as accented capital
  // and small e.
  p.Text = "Hi \xC9t\xE9";
  TBitmap bm;
  RenderText(bm, p, Raster);
  SaveForReview(bm, "text_plain_arial24");
  const TFontChoice font = p.Font();
  EXPECT_EQ(bm.Width(), Raster.TextExtent(font, p.Text + "0").Width);
  EXPECT_EQ(bm.Height(), Raster.TextExtent(font, p.Text).Height);
  int32_t ink = 0;
  for (uint32_t px : bm.Pixels()) {
    const TColor c = FromPixel(px);
    ASSERT_TRUE(c == kBlack || c == kYellow) << "no blended edge pixels";
    ink += c == kBlack;
  }
  // The colour check alone would also pass on a blank yellow picture, so a minimum of black pixels
  // is required.
  EXPECT_GT(ink, 50);
  // The column of the added digit stays clear of ink.
  for (int32_t y = 0; y < bm.Height() - 4; ++y)
    ASSERT_EQ(At(bm, bm.Width() - 1, y), kYellow);
}

TEST_F(FreeTypeText, EffectsRender) {
  TTextParams p = Params(2);
  p.FontHeight = -28;
  p.FontStyle = fsBold | fsItalic;
  p.FontName = "Times New Roman";
  p.Text = "Shadow";
  p.ShadowDistance = 3;
  p.ShadowPosition = 3;
  TBitmap bm;
  RenderText(bm, p, Raster);
  SaveForReview(bm, "text_shadow");
  // Starting again from Params drops the shadow settings and the serif face of the first picture.
  p = Params(3);
  p.FontHeight = -28;
  p.FontStyle = fsStrikeOut;
  p.Text = "Extrude";
  p.ExtrudeDepth = 6;
  p.ExtrudeAngle = 315;
  RenderText(bm, p, Raster);
  SaveForReview(bm, "text_extrude");
  // Everything else is kept from the extrusion above; only charset and bytes change, and the six
  // bytes decode to six Cyrillic letters.
  p.FontCharset = 204;
  p.Text = "\xCF\xF0\xE8\xE2\xE5\xF2";
  RenderText(bm, p, Raster);
  SaveForReview(bm, "text_cyrillic");
  EXPECT_FALSE(bm.Empty());
}

} // namespace
} // namespace vis
