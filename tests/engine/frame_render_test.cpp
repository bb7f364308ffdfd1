// Re-rendering text and shape frames, and the renderers that frame reading uses.
#include "engine/frame.h"
#include "engine/frame_renderer_setup.h"
#include "engine/frame_renderers.h"
#include "engine/text_rasterizer_registry.h"
#include "picture_test_util.h"
#if !defined(_WIN32)
#include "platform/linux/text_rasterizer_install.h"
#endif

#include <gtest/gtest.h>

namespace vis {
namespace {

using namespace vis::test;

// Leaves no rasteriser behind for other tests.
class FrameTextRender : public ::testing::Test {
protected:
  void TearDown() override { SetTextRasterizer(nullptr); }

  // The text tests share these values. The plain-text test repeats the font name and height in a
  // TFontChoice of its own, so a change here must be made there too.
  static std::unique_ptr<TFrame> TextFrame(const char *text) {
    auto f = std::make_unique<TFrame>();
    f->Kind = fkText;
    f->Text = text;
    f->FontName = "Arial";
    f->FontHeight = -20;
    f->FontColor = kBlue;
    f->TextBackColor = kYellow;
    f->TextEffect = 1;
    return f;
  }
};

TEST_F(FrameTextRender, WithoutRasteriserTheTextPictureIsEmpty) {
  SetTextRasterizer(nullptr);
  auto f = TextFrame("Hi");
  // The picture has a size beforehand, so an empty one afterwards proves that RenderText cleared
  // it, not that it was empty from the start.
  f->Picture->SetSize(5, 5);
  f->RenderText();
  EXPECT_TRUE(f->Picture->Empty());
}

// Linux only: these draw with the Linux port's FreeType rasteriser.
#if !defined(_WIN32)
TEST_F(FrameTextRender, PlainTextIsOneDigitWiderThanTheText) {
  ASSERT_TRUE(InstallFreeTypeTextRasterizer());
  ASSERT_NE(TextRasterizer(), nullptr);
  auto f = TextFrame("Hi");
  f->RenderText();
  const TFontChoice font{"Arial", -20, 0, 0, 0};
  // Measured by the rasteriser itself, so no pixel count is tied to a font. The width is that of
  // the text with one "0" appended, the height that of the text alone.
  EXPECT_EQ(f->Picture->Width(), TextRasterizer()->TextExtent(font, "Hi0").Width);
  EXPECT_EQ(f->Picture->Height(), TextRasterizer()->TextExtent(font, "Hi").Height);
  EXPECT_EQ(At(*f->Picture, 0, 0), kYellow);
  SaveForReview(*f->Picture, "frame_text_plain");
}

// Drawing frees Picture once Image is made from it; rendering again makes a new one.
TEST_F(FrameTextRender, RendersAgainAfterDrawingFreedThePicture) {
  ASSERT_TRUE(InstallFreeTypeTextRasterizer());
  auto f = TextFrame("Hi");
  f->RenderText();
  // The frame gets its size from the rendered picture, and this copy is what the second rendering
  // is compared with once the first picture is gone.
  f->Width = f->Picture->Width();
  f->Height = f->Picture->Height();
  auto target = Filled(100, 40, kWhite);
  f->Draw(*target, 0, 0, 1, 1, 100, 40);
  ASSERT_EQ(f->Picture, nullptr);
  f->RenderText();
  ASSERT_NE(f->Picture, nullptr);
  EXPECT_EQ(f->Picture->Width(), f->Width);
}
#endif

std::unique_ptr<TFrame> ShapeFrame(int32_t kind) {
  auto f = std::make_unique<TFrame>();
  f->Kind = kind;
  f->Width = 40;
  f->Height = 30;
  f->ShapeBackColor = kWhite;
  // Equal fill colours make the inside flat, so one pixel of it can stand for the whole fill.
  f->ShapeFillColor1 = f->ShapeFillColor2 = kRed;
  f->ShapeBorderWidth = 2;
  f->ShapeBorderColor = kBlack;
  return f;
}

TEST(FrameShapeRender, RendersPictureAndImageAndFindsTheKeyPixel) {
  const struct {
    const char *name;
    int32_t kind;
    bool rendered;
    TColor key;
    // The fill case shows the search order. With a border of 2, column 2 is the first to hold red,
    // and row 12 is its first red pixel. A search by rows would stop higher up, near the middle of
    // the ellipse.
    TPoint keyPixel; // the first pixel of the key colour, columns first
  } cases[] = {
      {"rectangle_keyed_on_its_border", fkRectangle, true, kBlack, {0, 0}},
      {"ellipse_keyed_on_the_back", fkEllipse, true, kWhite, {0, 0}},
      {"ellipse_keyed_on_its_fill", fkEllipse, true, kRed, {2, 12}},
      {"key_colour_missing", fkRectangle, true, kGreen, {7, 7}},
      {"line_is_not_a_shape", fkLine, false, kBlack, {7, 7}},
  };
  for (const auto &c : cases) {
    auto f = ShapeFrame(c.kind);
    f->UseKeyColor = true;
    f->KeyColor = c.key;
    // Starting values that make both outcomes visible: 7, 7 remains when the key colour is not in
    // the picture (green) or nothing is rendered (the line), and the flag can be seen to fall.
    f->TransparentX = f->TransparentY = 7;
    f->HasTransparentColor = true;
    f->RenderShape();
    EXPECT_EQ(f->Image->Width(), c.rendered ? 40 : 0) << c.name;
    // Rendering forgets a key colour taken earlier, even if the new picture does not contain
    // KeyColor, so the next draw takes it afresh.
    EXPECT_EQ(f->HasTransparentColor, !c.rendered) << c.name;
    EXPECT_EQ(f->TransparentX, c.keyPixel.X) << c.name;
    EXPECT_EQ(f->TransparentY, c.keyPixel.Y) << c.name;
    if (c.rendered)
      SaveForReview(*f->Image, std::string("frame_shape_") + c.name);
  }
}

TEST(FrameShapeRender, RendersAgainAfterDrawingFreedThePicture) {
  auto f = ShapeFrame(fkRectangle);
  f->RenderUnstoredPicture(); // as read: Picture only, Image still empty
  auto target = Filled(50, 50, kGreen);
  f->Draw(*target, 0, 0, 1, 1, 50, 50);
  ASSERT_EQ(f->Picture, nullptr);
  // Both draws go to the same target, which still holds the red shape. Blue in the centre
  // therefore proves that the second draw used the new rendering and not an Image left from the
  // first.
  f->ShapeFillColor1 = f->ShapeFillColor2 = kBlue;
  f->RenderShape();
  f->Draw(*target, 0, 0, 1, 1, 50, 50);
  EXPECT_EQ(At(*target, 20, 15), kBlue);
  EXPECT_EQ(At(*target, 0, 0), kBlack);
}

TEST(FrameRenderers, InstalledForFramesWithoutStoredPictures) {
  InstallFrameRenderers();
  const TFrameRenderers &r = FrameRenderers();
  EXPECT_TRUE(r.Text && r.Shape && r.Line);
  auto rect = ShapeFrame(fkRectangle);
  rect->RenderUnstoredPicture();
  EXPECT_EQ(At(*rect->Picture, 0, 0), kBlack);
  EXPECT_EQ(At(*rect->Picture, 20, 15), kRed);
  auto line = ShapeFrame(fkLine);
  line->LineStart = {0, 0};
  line->LineEnd = {39, 29};
  line->RenderUnstoredPicture();
  EXPECT_FALSE(line->Picture->Empty());
  bool ink = false;
  // Which pixels a slanted line covers is left open; a single black one anywhere in the picture is
  // enough.
  for (uint32_t p : line->Picture->Pixels())
    ink |= FromPixel(p) == kBlack;
  EXPECT_TRUE(ink);
}

} // namespace
} // namespace vis
