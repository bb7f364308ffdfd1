// Records written byte by byte from the record layouts, so that the readers are checked
// against the layout itself and not only against the writer.
#include "base/real6.h"
#include "engine/frame.h"
#include "engine/frame_renderers.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "record_fixtures.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using namespace vis::testing;

// The text renderer of these tests: a 3 x 2 blue picture whose top-left pixel is green.
struct TextRendererScope {
  TextRendererScope() {
    FrameRenderers().Text = [](TFrame &f) {
      f.Picture->SetSize(3, 2);
      for (auto &p : f.Picture->Pixels())
        p = 0x0000FF;
      f.Picture->Pixels()[0] = 0x00AA00;
      f.Picture->Pixels()[5] = 0xAA0000;
    };
  }
  ~TextRendererScope() { FrameRenderers().Text = nullptr; }
};

void Strings(ByteWriter &w, std::initializer_list<const char *> texts) {
  for (const char *t : texts)
    w.CountedString(t);
}

// Frame rows 3 to 5 of a text frame.
void TextFrameFields(ByteWriter &w) {
  Strings(w, {"f.bmp"});
  w.Int32(6);         // Duration
  w.Byte(1);          // UseKeyColor
  w.UInt32(0x123456); // KeyColor
  w.Int32(3);         // the authoring copy of the picture, skipped
  w.Bytes(std::vector<uint8_t>{1, 2, 3});
  w.Int32(fkText);
  Strings(w, {"Hi"});
  w.Byte(1);      // FontCharset
  w.UInt32(0xFF); // FontColor
  w.Int32(-12);   // FontHeight
  Strings(w, {"Arial"});
  w.Byte(2);          // FontPitch
  w.Byte(3);          // FontStyle
  w.UInt32(0xFFFFFF); // TextBackColor
  w.Int32(1);         // TextEffect
  w.Int32(2);         // ShadowDistance
  w.Int32(3);         // ShadowPosition
  w.UInt32(0x800000); // ShadowColor
  w.Int32(4);         // ExtrudeDepth
  w.Int32(45);        // ExtrudeAngle
  w.UInt32(0x00FF00); // ExtrudeColor
}

// Rows 7 to 12 of the scene record (formats 2 and later); ShowAboutOnExit from format 4.
void DialogBlock(ByteWriter &w, int32_t v) {
  w.Int32(0);
  w.Int32(1);
  Strings(w, {"unused"});
  w.Byte(0);
  Strings(w, {""});
  w.Int32(0);

  Strings(w, {"Caption", "Speed"});
  w.Int32(0); // DialogLines1: no lines
  Strings(w, {"Web:", "http://example.org"});
  w.Int32(-3); // DialogLines2: a negative count reads nothing
  w.Byte(1);   // ShowGoButton
  w.Byte(0);   // ShowAboutButton
  w.Byte(9);
  Strings(w, {"Font"});
  w.Int32(10);

  Strings(w, {"About"});
  w.Int32(2);
  Strings(w, {"a", "b"});
  Strings(w, {"More:", "http://example.com"});
  w.Int32(0);
  w.Byte(1); // AboutShowGoButton
  Strings(w, {"AboutFont"});
  w.Int32(12);
  if (v > 3)
    w.Byte(1); // ShowAboutOnExit

  Strings(w, {"x"});
  w.Int32(1);
  Strings(w, {"y", "z", "w"});
  w.Int32(0);
  w.Byte(0);
  Strings(w, {"", "", ""});
  w.Int32(0);
  w.Byte(0);
  w.Byte(0);
}

// Scene rows 2 to 6.
void SceneHead(ByteWriter &w) {
  w.Int32(70);  // TimerInterval
  w.Int32(0);   // no background picture
  w.Int32(300); // LoopLength
  w.Int32(2);   // BackgroundMode
  Strings(w, {"bg"});
  w.UInt32(0x0000AA); // BackgroundFillColor2
  w.UInt32(0x0000BB); // BackgroundFillColor1
  w.Int32(1);         // BackgroundPlacement
  w.Int32(0);         // no sounds
  Strings(w, {"unused"});
}

void ExpectDialogBlock(const TKinetorama &s) {
  EXPECT_EQ(s.DialogCaption, "Caption");
  EXPECT_EQ(s.SpeedLabel, "Speed");
  EXPECT_TRUE(s.DialogLines1.empty());
  EXPECT_TRUE(s.DialogLines2.empty()); // cleared before reading, then nothing appended
  EXPECT_EQ(s.SupportAddress, "http://example.org");
  EXPECT_TRUE(s.ShowGoButton);
  EXPECT_FALSE(s.ShowAboutButton);
  EXPECT_EQ(s.DialogFont, "Font");
  EXPECT_EQ(s.DialogFontSize, 10);
  EXPECT_EQ(s.AboutLines1, (std::vector<AnsiString>{"a", "b"}));
  EXPECT_EQ(s.AboutAddress, "http://example.com");
  EXPECT_TRUE(s.AboutShowGoButton);
  EXPECT_EQ(s.AboutFont, "AboutFont");
  EXPECT_EQ(s.AboutFontSize, 12);
}

TEST(SceneRecordFixture, Format2StoresItsSpritesFirst) {
  TextRendererScope renderer;
  ByteWriter w;
  w.Int32(1); // one sprite
  w.Int32(1); // one show window
  w.Int32(5);
  w.Int32(7);
  w.Int32(1); // one frame
  w.Int32(0); // no bitmap
  TextFrameFields(w);
  w.Int32(1); // one step
  w.Int32(skLine);
  for (double r : {10.0, 20.0, 30.0, 40.0, 25.0, 50.0})
    w.Real(r);
  w.Int32(60);
  for (double r : {2.0, 3.0, 0.5, 1.5})
    w.Real(r);
  w.Int32(8); // Duration
  w.Int32(2); // EffectCount
  w.Real(99); // SpareReal
  w.Byte(1);  // HideSprite
  w.Int32(5); // EffectDelay
  w.Int32(3); // LastLoop
  w.Byte(1);  // PixelCoords
  w.Byte(0);  // PixelSpeed
  SceneHead(w);
  DialogBlock(w, 2);
  const Bytes bytes = w.Take();

  TKinetorama scene;
  scene.DialogLines2 = {"old"};
  VersionScope version(2);
  TSpanStream stream(bytes);
  scene.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());

  EXPECT_EQ(scene.TimerInterval, 70);
  EXPECT_EQ(scene.LoopLength, 300);
  EXPECT_EQ(scene.BackgroundMode, 2);
  EXPECT_EQ(scene.BackgroundName, "bg");
  EXPECT_EQ(scene.BackgroundFillColor2, TColor(0xAA));
  EXPECT_EQ(scene.BackgroundFillColor1, TColor(0xBB));
  EXPECT_EQ(scene.BackgroundPlacement, 1);
  EXPECT_EQ(scene.BackgroundPicture.Width(), 100);
  EXPECT_EQ(scene.SceneName, "NONAME");
  EXPECT_FALSE(scene.ShowAboutOnExit);
  ExpectDialogBlock(scene);

  ASSERT_EQ(scene.Sprites.size(), 1u);
  const TSprite &sprite = *scene.Sprites[0];
  ASSERT_EQ(sprite.Windows().size(), 1u);
  EXPECT_EQ(sprite.Windows()[0]->StartTick, 5);
  EXPECT_EQ(sprite.Windows()[0]->FinishTick, 7);

  ASSERT_EQ(sprite.Frames().size(), 1u);
  const TFrame &f = *sprite.Frames()[0];
  EXPECT_EQ(f.FileName, "f.bmp");
  EXPECT_EQ(f.Duration, 6);
  EXPECT_TRUE(f.UseKeyColor);
  EXPECT_EQ(f.KeyColor, TColor(0x123456));
  EXPECT_EQ(f.Kind, fkText);
  EXPECT_EQ(f.Text, "Hi");
  EXPECT_EQ(f.FontCharset, 1);
  EXPECT_EQ(f.FontColor, TColor(0xFF));
  EXPECT_EQ(f.FontHeight, -12);
  EXPECT_EQ(f.FontName, "Arial");
  EXPECT_EQ(f.FontPitch, 2);
  EXPECT_EQ(f.FontStyle, 3);
  EXPECT_EQ(f.TextEffect, 1);
  EXPECT_EQ(f.ShadowDistance, 2);
  EXPECT_EQ(f.ShadowPosition, 3);
  EXPECT_EQ(f.ShadowColor, TColor(0x800000));
  EXPECT_EQ(f.ExtrudeDepth, 4);
  EXPECT_EQ(f.ExtrudeAngle, 45);
  EXPECT_EQ(f.ExtrudeColor, TColor(0x00FF00));
  // An old text frame has no key pixel of its own: the top-left pixel is the key.
  EXPECT_EQ(f.TransparentX, 0);
  EXPECT_EQ(f.TransparentY, 0);
  EXPECT_TRUE(f.HasTransparentColor);
  EXPECT_EQ(f.TransparentColor, FromPixel(0x00AA00));
  EXPECT_EQ(f.Image->Width(), 3);

  const TMoving &m = sprite.Moving();
  ASSERT_EQ(m.Steps.size(), 1u);
  const TMovingStep &s = *m.Steps[0];
  EXPECT_EQ(s.Kind, skLine);
  EXPECT_EQ(s.AreaLeft, 10);
  EXPECT_EQ(s.AreaBottom, 40);
  EXPECT_EQ(s.StartX, 25);
  EXPECT_EQ(s.StartY, 50);
  EXPECT_EQ(s.Angle, 60);
  EXPECT_EQ(s.SpeedEnd, 3);
  EXPECT_EQ(s.ScaleXStart, 0.5);
  EXPECT_EQ(s.ScaleYEnd, 1.5);
  EXPECT_EQ(s.Duration, 8);
  EXPECT_EQ(s.EffectCount, 2);
  EXPECT_EQ(s.SpareReal, 99);
  EXPECT_EQ(s.EffectAngle, 270);
  EXPECT_TRUE(s.HideSprite);
  EXPECT_EQ(s.EffectDelay, 5);
  EXPECT_EQ(m.LastLoop, 3);
  EXPECT_TRUE(m.PixelCoords);
  EXPECT_FALSE(m.PixelSpeed);
  // Steps are prepared before PixelCoords is read: the origin is in percent (25 % of 800).
  EXPECT_EQ(m.LastX, 200);
  EXPECT_EQ(m.LastY, 300);
  EXPECT_FALSE(sprite.KeepMotion);
  EXPECT_EQ(sprite.Mark, 0);
}

TEST(SceneRecordFixture, Format14CarriesAnExtraBlockAfterTheBackgroundShape) {
  ByteWriter w;
  SceneHead(w);
  DialogBlock(w, 14);
  Strings(w, {"Night"}); // SceneName
  w.Int32(0);
  w.Int32(0);
  w.Byte(0);
  w.Int32(0);
  w.Int32(0);
  w.Byte(0);
  w.Int32(0);
  w.Int32(0);
  w.Int32(0);
  for (int i = 0; i < 4; ++i)
    w.Byte(0);
  w.Int32(0); // LoopLimit
  w.Byte(1);  // CloseAfterLoops
  w.Byte(7);  // SpareFlag
  w.Int32(8); // SpareValue
  w.Int32(2); // BackgroundGradientStyle
  w.UInt32(0x010203);
  w.Int32(45); // BackgroundGradientAngle
  w.Int32(1);  // BackgroundBevelStyle
  w.Int32(6);  // BackgroundBevelWidth
  w.UInt32(0x040506);
  w.UInt32(0x070809);
  w.Int32(3); // BackgroundBorderWidth
  w.UInt32(0x0A0B0C);
  w.Int32(20); // BackgroundCornerRadius
  w.Int32(5);  // the extra block
  w.Bytes(std::vector<uint8_t>(5, 0xEE));
  w.Int32(1); // one sprite: no windows, frames or steps
  w.Int32(0);
  w.Int32(0);
  w.Int32(0);
  w.Int32(-1); // LastLoop
  w.Byte(1);   // PixelCoords
  w.Byte(1);   // PixelSpeed
  w.Byte(0);   // HotSpotInPercent
  w.Int32(11); // HotSpotX
  w.Int32(12); // HotSpotY
  w.Byte(1);   // FitToScene
  w.Byte(1);   // KeepAspect
  w.Byte(1);   // KeepMotion
  w.Byte(2);   // Mark
  Strings(w, {"Moon"});
  const Bytes bytes = w.Take();

  TKinetorama scene;
  VersionScope version(14);
  TSpanStream stream(bytes);
  scene.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());

  ExpectDialogBlock(scene);
  EXPECT_TRUE(scene.ShowAboutOnExit);
  EXPECT_EQ(scene.SceneName, "Night");
  EXPECT_EQ(scene.LoopLimit, 0);
  EXPECT_TRUE(scene.CloseAfterLoops);
  EXPECT_EQ(scene.SpareFlag, 7);
  EXPECT_EQ(scene.SpareValue, 8);
  EXPECT_EQ(scene.BackgroundGradientStyle, 2);
  EXPECT_EQ(scene.BackgroundColor, TColor(0x010203));
  EXPECT_EQ(scene.BackgroundGradientAngle, 45);
  EXPECT_EQ(scene.BackgroundBevelStyle, 1);
  EXPECT_EQ(scene.BackgroundBevelWidth, 6);
  EXPECT_EQ(scene.BackgroundBevelLightColor, TColor(0x040506));
  EXPECT_EQ(scene.BackgroundBevelShadowColor, TColor(0x070809));
  EXPECT_EQ(scene.BackgroundBorderWidth, 3);
  EXPECT_EQ(scene.BackgroundBorderColor, TColor(0x0A0B0C));
  EXPECT_EQ(scene.BackgroundCornerRadius, 20);

  ASSERT_EQ(scene.Sprites.size(), 1u);
  const TSprite &sprite = *scene.Sprites[0];
  EXPECT_EQ(sprite.Name, "Moon");
  EXPECT_EQ(sprite.Mark, 2);
  EXPECT_TRUE(sprite.KeepMotion);
  const TMoving &m = sprite.Moving();
  EXPECT_EQ(m.LastLoop, -1);
  EXPECT_TRUE(m.PixelCoords);
  EXPECT_FALSE(m.HotSpotInPercent);
  EXPECT_EQ(m.HotSpotX, 11);
  EXPECT_EQ(m.HotSpotY, 12);
  EXPECT_TRUE(m.FitToScene);
  EXPECT_TRUE(m.KeepAspect);
}

TEST(FrameRecordFixture, Format12CarriesThe1212ByteBlockAndNoShapeFields) {
  ByteWriter w;
  w.Int32(0); // no bitmap
  TextFrameFields(w);
  w.Int32(-1); // TransparentX: no key pixel
  w.Int32(2);  // TransparentY
  w.Bytes(std::vector<uint8_t>(1212, 0xEE));
  w.Int32(0x7E57); // what follows the record
  const Bytes bytes = w.Take();

  TextRendererScope renderer;
  TFrame f;
  VersionScope version(12);
  TSpanStream stream(bytes);
  f.LoadFromStream(stream, true);
  EXPECT_EQ(stream.Position(), stream.Size() - 4);
  EXPECT_EQ(f.TransparentX, -1);
  EXPECT_EQ(f.TransparentY, 2);
  EXPECT_FALSE(f.HasTransparentColor);
  EXPECT_EQ(f.ShapeBackColor, TColor(0)); // shape fields start with format 13
  EXPECT_TRUE(f.ParamGroup1.Text1.empty());
  EXPECT_EQ(f.Width, 0); // the size is stored from format 14
}

TEST(FrameRecordFixture, Format13CarriesParameterGroupsShapeFieldsAndKeyPixel) {
  ByteWriter w;
  w.Int32(0);
  TextFrameFields(w);
  w.Int32(2); // TransparentX
  w.Int32(1); // TransparentY
  for (int group = 0; group < 2; ++group) {
    Strings(w, {"t1", "t2", "t3"});
    std::vector<uint8_t> data(TParamGroup::DataSize, static_cast<uint8_t>(0x10 + group));
    w.Bytes(data);
  }
  w.Int32(77); // SpareValue
  w.Byte(5);   // SpareFlag
  w.Byte(0);
  w.Int32(1); // ShapeGradientStyle
  w.UInt32(0x000002);
  w.UInt32(0x000003);
  w.UInt32(0x000004); // ShapeBackColor
  w.Int32(5);         // ShapeGradientAngle
  w.Int32(6);         // ShapeBevelStyle
  w.Int32(7);         // ShapeBevelWidth
  w.UInt32(0x000008);
  w.UInt32(0x000009);
  w.Int32(10); // ShapeBorderWidth
  w.UInt32(0x00000B);
  w.Int32(12); // ShapeCornerRadius
  for (int32_t c : {13, 14, 15, 16})
    w.Int32(c);
  const Bytes bytes = w.Take();

  TextRendererScope renderer;
  TFrame f;
  VersionScope version(13);
  TSpanStream stream(bytes);
  f.LoadFromStream(stream, true);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(f.ParamGroup1.Text3, "t3");
  EXPECT_EQ(f.ParamGroup2.Data[0], 0x11);
  EXPECT_EQ(f.SpareValue, 77);
  EXPECT_EQ(f.SpareFlag, 5);
  EXPECT_EQ(f.ShapeGradientStyle, 1);
  EXPECT_EQ(f.ShapeFillColor2, TColor(2));
  EXPECT_EQ(f.ShapeFillColor1, TColor(3));
  EXPECT_EQ(f.ShapeBackColor, TColor(4));
  EXPECT_EQ(f.ShapeGradientAngle, 5);
  EXPECT_EQ(f.ShapeBevelStyle, 6);
  EXPECT_EQ(f.ShapeBevelWidth, 7);
  EXPECT_EQ(f.ShapeBevelLightColor, TColor(8));
  EXPECT_EQ(f.ShapeBevelShadowColor, TColor(9));
  EXPECT_EQ(f.ShapeBorderWidth, 10);
  EXPECT_EQ(f.ShapeBorderColor, TColor(11));
  EXPECT_EQ(f.ShapeCornerRadius, 12);
  EXPECT_EQ(f.LineStart, (TPoint{13, 14}));
  EXPECT_EQ(f.LineEnd, (TPoint{15, 16}));
  // The key pixel (2, 1) of the rendered text picture.
  EXPECT_TRUE(f.HasTransparentColor);
  EXPECT_EQ(f.TransparentColor, FromPixel(0xAA0000));
}

// Step rows 1 to 9 up to the scale part, then the rest, for one format.
Bytes StepRecord(int32_t v) {
  ByteWriter w;
  w.Int32(skBounce);
  for (double r : {1.0, 2.0, 300.0, 400.0, 50.0, 60.0})
    w.Real(r);
  w.Int32(15);
  w.Real(4);
  w.Real(5);
  w.Real(0.25); // ScaleXStart
  w.Real(0.75); // ScaleXEnd
  if (v >= 13) {
    w.Real(2);
    w.Real(3);
  }
  w.Int32(-1); // Duration
  w.Int32(12); // EffectCount
  w.Real(40);  // SpareReal
  w.Int32(45); // EffectAngle
  w.Byte(0);
  w.Int32(3); // EffectDelay
  if (v > 12) {
    for (int32_t i : {1, 2})
      w.Int32(i);
    w.Byte(3);
    for (int32_t i : {4, 5, 6, 7, 8, 9, 10, 11})
      w.Int32(i);
    w.UInt32(0x0C);
    w.UInt32(0x0D);
  }
  return w.Take();
}

TEST(StepRecordFixture, Format12HasTheShorterScalePart) {
  const Bytes v12 = StepRecord(12), v13 = StepRecord(13);
  EXPECT_EQ(v13.size() - v12.size(), 12u + 49u); // vertical scales, then the start/end pairs

  TKinetorama scene;
  TMoving moving(scene);
  moving.PixelCoords = true;
  TMovingStep &step = moving.AddStepItem();
  VersionScope version(12);
  TSpanStream stream(v12);
  step.LoadFromStream(stream, scene, nullptr);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(step.Kind, skBounce);
  EXPECT_EQ(step.AreaRight, 300);
  EXPECT_EQ(step.Angle, 15);
  EXPECT_EQ(step.ScaleXStart, 0.25);
  EXPECT_EQ(step.ScaleYStart, 0.25);
  EXPECT_EQ(step.ScaleYEnd, 0.75);
  EXPECT_EQ(step.Duration, -1);
  EXPECT_EQ(step.EffectCount, 12);
  EXPECT_EQ(step.SpareReal, 40);
  EXPECT_EQ(step.EffectAngle, 45);
  EXPECT_EQ(step.EffectDelay, 3);
  EXPECT_EQ(step.PercentStart, 100);
  EXPECT_EQ(step.ParamDStart, 50);
  // Prepared in pixels: the origin is the start point.
  EXPECT_EQ(step.OriginX, 50);
  EXPECT_EQ(step.OriginY, 60);
}

TEST(StepRecordFixture, Format13ReadsVerticalScalesAndStartEndPairs) {
  const Bytes v13 = StepRecord(13);
  TKinetorama scene;
  TMoving moving(scene);
  TMovingStep &step = moving.AddStepItem();
  VersionScope version(13);
  TSpanStream stream(v13);
  step.LoadFromStream(stream, scene, nullptr);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(step.ScaleYStart, 2);
  EXPECT_EQ(step.ScaleYEnd, 3);
  EXPECT_EQ(step.PercentStart, 1);
  EXPECT_EQ(step.PercentEnd, 2);
  EXPECT_EQ(step.SpareFlag, 3);
  EXPECT_EQ(step.ParamAStart, 4);
  EXPECT_EQ(step.ParamAEnd, 5);
  EXPECT_EQ(step.ParamDStart, 6);
  EXPECT_EQ(step.ParamDEnd, 7);
  EXPECT_EQ(step.ParamBStart, 8);
  EXPECT_EQ(step.ParamCStart, 9);
  EXPECT_EQ(step.ParamBEnd, 10);
  EXPECT_EQ(step.ParamCEnd, 11);
  EXPECT_EQ(step.ColorStart, TColor(0x0C));
  EXPECT_EQ(step.ColorEnd, TColor(0x0D));
  // Percent units: 50 % of 800 by 60 % of 600.
  EXPECT_EQ(step.OriginX, 400);
  EXPECT_EQ(step.OriginY, 360);
}

} // namespace
} // namespace vis
