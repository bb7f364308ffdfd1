// Scenes written in every format version and read back: the fields a version carries
// come back, the others keep their defaults, and writing again gives the same bytes.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "record_fixtures.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using namespace vis::testing;

// Sets the fields of a text frame to values the test can recognise later. A gated check compares
// the result with either the source or a default-built frame, so a value that equals the default
// would pass whether or not the record carried it. Give a new field a value that differs from its
// default.
void FillText(TFrame &f) {
  f.Kind = fkText;
  f.FileName = "hello.txt";
  f.Duration = 7;
  f.UseKeyColor = true;
  f.KeyColor = TColor(0x00FF00);
  f.Text = "Hello";
  f.FontCharset = 1;
  f.FontColor = TColor(0x0000FF);
  f.FontHeight = -14;
  f.FontName = "Liberation Sans";
  f.FontPitch = 2;
  f.FontStyle = 5;
  f.TextBackColor = TColor(0x101010);
  f.TextEffect = 3;
  f.ShadowDistance = 2;
  f.ShadowPosition = 4;
  f.ShadowColor = TColor(0x202020);
  f.ExtrudeDepth = 3;
  f.ExtrudeAngle = 200;
  f.ExtrudeColor = TColor(0x303030);
  f.TransparentX = 1;
  f.TransparentY = 1;
  f.ParamGroup1.Text2 = "group";
  // A single marked byte far into the data block. The test compares the whole block from format 13
  // on, so a block that is cut short or shifted loses this byte or moves it.
  f.ParamGroup2.Data[427] = 0x5A;
  f.SpareValue = 77;
  f.SpareFlag = 1;
}

// The shape fields travel from format 13, but Width and Height only from format 14. A format 13
// shape therefore comes back with its colours and no size. Most values differ from each other, so
// that two fields read in the wrong order show up as a mismatch.
void FillShape(TFrame &f) {
  f.Kind = fkRectangle;
  f.Width = 5;
  f.Height = 6;
  f.ShapeGradientStyle = 2;
  f.ShapeFillColor2 = TColor(0x111111);
  f.ShapeFillColor1 = TColor(0x222222);
  f.ShapeBackColor = TColor(0x336699);
  f.ShapeGradientAngle = 45;
  f.ShapeBevelStyle = 1;
  f.ShapeBevelWidth = 3;
  f.ShapeBevelLightColor = TColor(0x444444);
  f.ShapeBevelShadowColor = TColor(0x555555);
  f.ShapeBorderWidth = 2;
  f.ShapeBorderColor = TColor(0x666666);
  f.ShapeCornerRadius = 8;
  f.LineStart = {1, 2};
  f.LineEnd = {3, 4};
}

// Builds the source scene that is both written and used as the expected result. The test relies on
// the order here: one audio file with two items, then a filled sprite at index 0 whose frames are
// picture, text and shape, then an empty sprite at index 1.
std::unique_ptr<TKinetorama> RichScene() {
  auto s = std::make_unique<TKinetorama>();
  s->TimerInterval = 40;
  s->BackgroundPicture.LoadFromBitmapFile(SolidBitmapFile(3, 2, 0x123456));
  s->LoopLength = 500;
  s->BackgroundMode = 2;
  s->BackgroundName = "back.bmp";
  s->BackgroundFillColor2 = TColor(0xAA);
  s->BackgroundFillColor1 = TColor(0xBB);
  s->BackgroundPlacement = 3;
  auto audio = std::make_unique<TAudioFile>();
  audio->FileName = "C:\\sounds\\missing.wav"; // no such file: no data
  audio->DeviceType = 7;
  // The second and third arguments come back as StopTick and StopAtTick. The two items differ in
  // the flag, so a reader that ignored it would be noticed.
  audio->AddItem(10, 20, true);
  audio->AddItem(30, 40, false);
  s->AudioFiles.push_back(std::move(audio));
  s->DialogCaption = "Caption";
  s->SpeedLabel = "Speed";
  // Within each pair the two line lists differ in length, 2 and 1 here, 1 and 2 for the About
  // texts, so a count applied to the wrong list changes the result.
  s->DialogLines1 = {"one", "two"};
  s->SupportLabel = "Web:";
  s->SupportAddress = "http://example.org";
  s->DialogLines2 = {"three"};
  s->ShowGoButton = true;
  s->ShowAboutButton = true;
  s->DialogFont = "Arial";
  s->DialogFontSize = 9;
  s->AboutCaption = "About";
  s->AboutLines1 = {"a"};
  s->AboutLabel = "More:";
  s->AboutAddress = "http://example.com";
  s->AboutLines2 = {"b", "c"};
  s->AboutShowGoButton = true;
  s->AboutFont = "Tahoma";
  s->AboutFontSize = 11;
  s->ShowAboutOnExit = true;
  s->SceneName = "Night";
  s->LoopLimit = 3;
  s->CloseAfterLoops = true;
  s->SpareFlag = 4;
  s->SpareValue = 5;
  s->BackgroundGradientStyle = 6;
  s->BackgroundColor = TColor(0x7F7F7F);
  s->BackgroundGradientAngle = 30;
  s->BackgroundBevelStyle = 1;
  s->BackgroundBevelWidth = 4;
  s->BackgroundBevelLightColor = TColor(0x010101);
  s->BackgroundBevelShadowColor = TColor(0x020202);
  s->BackgroundBorderWidth = 2;
  s->BackgroundBorderColor = TColor(0x030303);
  s->BackgroundCornerRadius = 12;

  int32_t index = 0;
  TSprite &star = s->AddSprite(index);
  star.Name = "Star";
  star.KeepMotion = true;
  star.Mark = 2;
  // The owning sprite is not set on these windows, yet the test expects the windows it reads back
  // to point to their sprite. That link has to come from loading, not from the record.
  for (auto [start, finish] : {std::pair{2, 9}, std::pair{20, 30}}) {
    star.Windows().push_back(std::make_unique<TStartAndFinish>());
    star.Windows().back()->StartTick = start;
    star.Windows().back()->FinishTick = finish;
  }
  TFrame &picture = star.AddFrame();
  picture.Kind = fkPicture;
  picture.Picture->LoadFromBitmapFile(SolidBitmapFile(4, 3, 0xFF0000));
  picture.PictureStored = true;
  picture.Width = 4;
  picture.Height = 3;
  FillText(star.AddFrame());
  FillShape(star.AddFrame());
  TMoving &m = star.Moving();
  AddFullStep(m, skLine, 10);
  // The last step decides the motion's last position, so its 50 is the number behind the 400
  // expected for LastX. The test also compares this step field by field, which needs the reader to
  // get past the first one correctly.
  AddFullStep(m, skPause, 50);
  m.LastLoop = 2;
  m.PixelCoords = true;
  m.PixelSpeed = false;
  m.HotSpotInPercent = false;
  m.HotSpotX = 3;
  m.HotSpotY = 4;
  m.FitToScene = true;
  m.KeepAspect = true;
  // Its lists are empty, so its record begins in the right place only if the filled sprite before
  // it was consumed to the last byte.
  s->AddSprite(index); // a sprite with nothing in it
  return s;
}

// The parameter is the format version. Each version runs as a separate test with its own scenes,
// so a failure in one does not stop the others.
class SceneRoundTrip : public ::testing::TestWithParam<int32_t> {};

TEST_P(SceneRoundTrip, VersionCarriesItsFieldsAndDefaultsTheRest) {
  const int32_t v = GetParam();
  const auto src = RichScene();
  const Bytes bytes = WriteSceneRecord(*src, v);
  TKinetorama read;
  ReadScene(read, bytes, v);
  // Never loaded, so it supplies the defaults expected for fields that a version lacks. The test
  // thus shows that the reader leaves such fields alone, but it does not pin what the default
  // values are.
  const TKinetorama fresh;

  // Chooses the expected value by version. For LoopLimit, since is 11: format 10 must give the
  // value of the fresh scene, format 11 and later the source's 3.
  auto gated = [&](int since, auto get, const char *what) {
    EXPECT_EQ(get(read), v >= since ? get(*src) : get(fresh)) << what << " in format " << v;
  };
// The expression is pasted after "x." and also turned into the failure text, so it can be a
// member, a chain of members or a call such as AudioFiles.size(). The lambda returns a copy.
#define GATED(since, expr)                                                                         \
  gated(                                                                                           \
      since, [](const auto &x) { return x.expr; }, #expr)
  GATED(1, TimerInterval);
  GATED(1, LoopLength);
  GATED(1, BackgroundMode);
  GATED(1, BackgroundName);
  GATED(1, BackgroundFillColor2);
  GATED(1, BackgroundPlacement);
  GATED(2, DialogCaption);
  GATED(2, DialogLines1);
  GATED(2, DialogLines2);
  GATED(2, SupportAddress);
  GATED(2, ShowAboutButton);
  GATED(2, DialogFontSize);
  GATED(2, AboutLines2);
  GATED(2, AboutFont);
  GATED(2, AboutFontSize);
  GATED(4, ShowAboutOnExit);
  GATED(5, SceneName);
  GATED(11, LoopLimit);
  GATED(11, CloseAfterLoops);
  GATED(14, SpareValue);
  GATED(14, BackgroundColor);
  GATED(14, BackgroundGradientAngle);
  GATED(14, BackgroundBevelShadowColor);
  GATED(14, BackgroundCornerRadius);
  GATED(1, AudioFiles.size());
  GATED(1, Sprites.size());
  EXPECT_EQ(read.BackgroundPicture.Width(), 3);
  EXPECT_EQ(read.BackgroundPicture.Pixels()[0], 0x123456u);

  // ASSERT rather than EXPECT, because the lines below index the list and must not run if it is
  // short.
  ASSERT_EQ(read.AudioFiles.size(), 1u);
  const TAudioFile &audio = *read.AudioFiles[0];
  EXPECT_EQ(audio.FileName, "C:\\sounds\\missing.wav");
  EXPECT_EQ(audio.DeviceType, 7);
  EXPECT_FALSE(audio.IsTempFile);
  ASSERT_EQ(audio.Items.size(), 2u);
  EXPECT_EQ(audio.Items[0]->StopTick, 20);
  EXPECT_TRUE(audio.Items[0]->StopAtTick);
  // The item must point to the audio file inside the scene that was read, not to the one in the
  // source.
  EXPECT_EQ(audio.Items[1]->AudioFile, &audio);

  ASSERT_EQ(read.Sprites.size(), 2u);
  const TSprite &star = *read.Sprites[0];
  const TSprite &srcStar = *src->Sprites[0];
  const TSprite freshSprite(read);
  auto gatedSprite = [&](int since, auto get, const char *what) {
    EXPECT_EQ(get(star), v >= since ? get(srcStar) : get(freshSprite))
        << what << " in format " << v;
  };
#define GATED_SPRITE(since, expr)                                                                  \
  gatedSprite(                                                                                     \
      since, [](const TSprite &x) { return x.expr; }, #expr)
  GATED_SPRITE(3, KeepMotion);
  GATED_SPRITE(4, Mark);
  GATED_SPRITE(14, Name);
  GATED_SPRITE(1, Windows().size());
  GATED_SPRITE(1, Frames().size());
  GATED_SPRITE(1, Moving().Steps.size());
  GATED_SPRITE(1, Moving().LastLoop);
  GATED_SPRITE(2, Moving().PixelCoords);
  GATED_SPRITE(2, Moving().PixelSpeed);
  // Format 6 is the case that separates these lines from the next: it carries the hot spot and
  // FitToScene, while KeepAspect must still be the default.
  GATED_SPRITE(6, Moving().HotSpotInPercent);
  GATED_SPRITE(6, Moving().HotSpotY);
  GATED_SPRITE(6, Moving().FitToScene);
  GATED_SPRITE(7, Moving().KeepAspect);
  ASSERT_EQ(star.Windows().size(), 2u);
  EXPECT_EQ(star.Windows()[1]->FinishTick, 30);
  EXPECT_EQ(star.Windows()[1]->Sprite, &star);
  ASSERT_EQ(star.Moving().Steps.size(), 2u);
  const TMovingStep &step1 = *star.Moving().Steps[1];
  const TMovingStep &srcStep1 = *srcStar.Moving().Steps[1];
  const TMovingStep freshStep;
  auto gatedStep = [&](int since, auto get, const char *what) {
    EXPECT_EQ(get(step1), v >= since ? get(srcStep1) : get(freshStep))
        << what << " in format " << v;
  };
#define GATED_STEP(since, expr)                                                                    \
  gatedStep(                                                                                       \
      since, [](const TMovingStep &x) { return x.expr; }, #expr)
  GATED_STEP(1, AreaBottom);
  GATED_STEP(1, StartX);
  GATED_STEP(1, SpeedEnd);
  GATED_STEP(1, ScaleXEnd);
  GATED_STEP(1, Duration);
  GATED_STEP(1, SpareReal);
  GATED_STEP(1, HideSprite);
  GATED_STEP(1, EffectDelay);
  GATED_STEP(10, EffectAngle);
  GATED_STEP(13, PercentEnd);
  GATED_STEP(13, SpareFlag);
  GATED_STEP(13, ParamCStart);
  GATED_STEP(13, ParamBEnd);
  GATED_STEP(13, ColorEnd);
  for (const auto &step : star.Moving().Steps) {
    // Before format 13 a step has no vertical scales and takes over the horizontal ones, 0.5 and
    // 1.5. Comparing with a fresh step would be wrong here, so the numbers are written out.
    EXPECT_EQ(step->ScaleYStart, v >= 13 ? 2.0 : 0.5);
    EXPECT_EQ(step->ScaleYEnd, v >= 13 ? 2.5 : 1.5);
    EXPECT_EQ(step->Owner, &star.Moving());
  }
  // The motion's last position is the last step's origin. PixelCoords follows the steps
  // in the record, so they are prepared in percent units: 50 % of 800.
  EXPECT_EQ(star.Moving().LastX, 400);

  const TFrame &picture = *star.Frames()[0];
  const TFrame &text = *star.Frames()[1];
  const TFrame &shape = *star.Frames()[2];
  const TFrame &srcText = *srcStar.Frames()[1];
  const TFrame &srcShape = *srcStar.Frames()[2];
  const TFrame freshFrame;
  // Takes both frames as arguments because the text and the shape frame share it, each with its
  // own source.
  auto gatedFrame = [&](int since, const TFrame &f, const TFrame &s, auto get, const char *what) {
    EXPECT_EQ(get(f), v >= since ? get(s) : get(freshFrame)) << what << " in format " << v;
  };
#define GATED_TEXT(since, expr)                                                                    \
  gatedFrame(                                                                                      \
      since, text, srcText, [](const TFrame &x) { return x.expr; }, #expr)
#define GATED_SHAPE(since, expr)                                                                   \
  gatedFrame(                                                                                      \
      since, shape, srcShape, [](const TFrame &x) { return x.expr; }, #expr)
  EXPECT_TRUE(picture.PictureStored);
  // Not gated, although the record stores the size only from format 14: a picture frame must
  // report its bitmap's width in older formats too, unlike the shape, which falls back to the
  // default.
  EXPECT_EQ(picture.Width, 4);
  EXPECT_EQ(picture.Image->Width(), 4);
  EXPECT_EQ(picture.Image->Pixels()[0], 0xFF0000u);
  EXPECT_EQ(picture.Sprite, &star);
  GATED_TEXT(1, FileName);
  GATED_TEXT(1, Duration);
  GATED_TEXT(1, UseKeyColor);
  GATED_TEXT(1, KeyColor);
  GATED_TEXT(1, Kind);
  GATED_TEXT(1, Text);
  GATED_TEXT(1, FontCharset);
  GATED_TEXT(1, FontColor);
  GATED_TEXT(1, FontHeight);
  GATED_TEXT(1, FontName);
  GATED_TEXT(1, FontPitch);
  GATED_TEXT(1, FontStyle);
  GATED_TEXT(1, TextBackColor);
  GATED_TEXT(1, TextEffect);
  GATED_TEXT(1, ShadowDistance);
  GATED_TEXT(1, ShadowPosition);
  GATED_TEXT(1, ShadowColor);
  GATED_TEXT(1, ExtrudeDepth);
  GATED_TEXT(1, ExtrudeAngle);
  GATED_TEXT(1, ExtrudeColor);
  GATED_TEXT(9, TransparentX);
  GATED_TEXT(13, ParamGroup1.Text2);
  GATED_TEXT(13, ParamGroup2.Data);
  GATED_TEXT(13, SpareValue);
  GATED_TEXT(13, SpareFlag);
  GATED_SHAPE(13, ShapeGradientStyle);
  GATED_SHAPE(13, ShapeFillColor1);
  GATED_SHAPE(13, ShapeBackColor);
  GATED_SHAPE(13, ShapeBevelWidth);
  GATED_SHAPE(13, ShapeBevelLightColor);
  GATED_SHAPE(13, ShapeBorderColor);
  GATED_SHAPE(13, ShapeCornerRadius);
  GATED_SHAPE(13, LineStart);
  GATED_SHAPE(13, LineEnd);
  GATED_SHAPE(14, Width);
  GATED_SHAPE(14, Height);
  // Shapes render at their stored size, filled with their back colour.
  EXPECT_EQ(shape.Image->Width(), v >= 14 ? 5 : 0);
  // Below format 14 the picture has width 0 and there is no first pixel to look at.
  if (v >= 14) {
    EXPECT_EQ(shape.Image->Pixels()[0], ToPixel(TColor(0x336699)));
  }
#undef GATED
#undef GATED_SPRITE
#undef GATED_STEP
#undef GATED_TEXT
#undef GATED_SHAPE

  // This also covers written fields without a check of their own, such as SupportLabel or
  // HotSpotX: if the reader lost one, its default would be written and the bytes would differ. A
  // layout mistake made alike in reader and writer still passes here; the byte-by-byte fixtures
  // are there for that.
  EXPECT_EQ(WriteSceneRecord(read, v), bytes) << "format " << v;
}

// The end of Range is exclusive, so this runs formats 1 to 16. The highest threshold above is 14,
// so 14, 15 and 16 expect the same fields. A new format needs a higher end here.
INSTANTIATE_TEST_SUITE_P(EveryFormat, SceneRoundTrip, ::testing::Range(1, 17));

} // namespace
} // namespace vis
