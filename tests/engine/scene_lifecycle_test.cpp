/*
 * Checks how a scene is prepared, restarted and destroyed: where the background picture lands,
 * which palette is taken, which marked sprites go and what Restart resets. Most tests set fields
 * of a SceneRig's scene directly, call Prepare and then read BackgroundBitmap or the sprites'
 * paths. Ticks follow Prepare, and a field changed later is checked after a second Prepare.
 * Palette mode is shared by the whole process, so the tests that need it hold a PaletteModeOn.
 */
#include "engine/palette_mode.h"
#include "engine/scene_sounds.h"
#include "scene_test_rig.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::SceneRig;

// Switches palette mode off again even when a failed ASSERT leaves the test early. Declared before
// the rig, it outlives the scene. It ends with false rather than the earlier value, so it must not
// be nested.
struct PaletteModeOn {
  PaletteModeOn() { SetPaletteMode(true); }
  ~PaletteModeOn() { SetPaletteMode(false); }
};

// A picture whose every pixel tells where it came from.
void Coded(TBitmap &bm, int32_t w, int32_t h) {
  bm.SetSize(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      bm.Scanline(y)[x] = static_cast<uint32_t>(x << 8 | y) & 0xFFFFFF;
}
// The value Coded stores at (x, y): (3, 5) gives 0x000305. Codes are unique while y is below 256;
// the 300-row picture repeats some further down, but its test shows just the first 100 rows.
uint32_t Code(int32_t x, int32_t y) {
  return static_cast<uint32_t>(x << 8 | y) & 0xFFFFFF;
}

// A painted background whose shape is flat green all over.
void PaintedGreen(TKinetorama &s) {
  s.BackgroundMode = 2;
  s.BackgroundFillColor1 = s.BackgroundFillColor2 = kGreen;
}

uint32_t Bg(TKinetorama &s, int32_t x, int32_t y) {
  return s.BackgroundBitmap.Scanline(y)[x];
}

// --- Background picture placement ------------------------------------------------------

struct PlacementCase {
  const char *Name;
  int32_t Placement, PicW, PicH, OutW, OutH;
  int32_t X, Y; // where the picture's top-left lands (centre), checked by pixels
};

class BackgroundPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Works out the expected value of each output pixel from the case and compares it with the
// prepared background. Green is expected wherever no picture belongs, which for placements 0 and 4
// is everywhere.
TEST_P(BackgroundPlacement, PutsThePictureWhereItBelongs) {
  const PlacementCase &c = GetParam();
  SceneRig rig(c.OutW, c.OutH);
  TKinetorama &s = rig.Scene();
  PaintedGreen(s);
  s.BackgroundName = "picture.bmp";
  s.BackgroundPlacement = c.Placement;
  Coded(s.BackgroundPicture, c.PicW, c.PicH);
  rig.Prepare();
  ASSERT_EQ(s.BackgroundBitmap.Width(), c.OutW);
  ASSERT_EQ(s.BackgroundBitmap.Height(), c.OutH);
  for (int32_t y = 0; y < c.OutH; ++y) {
    for (int32_t x = 0; x < c.OutW; ++x) {
      uint32_t want = ToPixel(kGreen);
      if (c.Placement == 1) {
        const int32_t px = x - c.X, py = y - c.Y;
        if (px >= 0 && py >= 0 && px < c.PicW && py < c.PicH)
          want = Code(px, py);
      } else if (c.Placement == 2) {
        // Tiles start at the top-left corner: with a 300-wide picture, output column 650 shows
        // picture column 50.
        want = Code(x % c.PicW, y % c.PicH);
      } else if (c.Placement == 3) {
        // Samples at the middle of each output pixel, in whole numbers. For 2 columns stretched to
        // 200, x = 99 gives 398 / 400 = 0 and x = 100 gives 402 / 400 = 1, so the change falls
        // exactly halfway.
        want = Code((2 * x + 1) * c.PicW / (2 * c.OutW), (2 * y + 1) * c.PicH / (2 * c.OutH));
      }
      // ASSERT ends the test at the first wrong pixel; EXPECT could report thousands.
      ASSERT_EQ(Bg(s, x, y), want) << "at " << x << "," << y;
    }
  }
}

// Centring halves the spare room: 50 x 20 in 200 x 100 starts at (75, 40). A 300-wide picture
// would start at -50 and is held at 0, so its left part shows. The tile cases cover a last tile
// cut short (800) and an exact fit (900).
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundPlacement,
    ::testing::Values(PlacementCase{"CentreNarrower", 1, 50, 20, 200, 100, 75, 40},
                      PlacementCase{"CentreOddSizes", 1, 51, 21, 201, 101, 75, 40},
                      PlacementCase{"CentreWiderStartsAtZero", 1, 300, 20, 200, 100, 0, 40},
                      PlacementCase{"CentreTallerStartsAtZero", 1, 20, 300, 200, 100, 90, 0},
                      PlacementCase{"Tile300On800", 2, 300, 40, 800, 100, 0, 0},
                      PlacementCase{"Tile300On900", 2, 300, 40, 900, 100, 0, 0},
                      PlacementCase{"Stretch", 3, 2, 2, 200, 100, 0, 0},
                      PlacementCase{"NoPlacement", 0, 20, 20, 200, 100, 0, 0},
                      PlacementCase{"UnknownPlacement", 4, 20, 20, 200, 100, 0, 0}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ScenePrepare, EmptyNameShowsOnlyColourAndShape) {
  SceneRig rig;
  TKinetorama &s = rig.Scene();
  PaintedGreen(s);
  s.BackgroundColor = kRed;
  s.BackgroundCornerRadius = 60;
  // Picture and placement are both usable here, so the empty name alone has to keep the picture
  // out. Stretched, it would cover the centre pixel.
  s.BackgroundPlacement = 3;
  Coded(s.BackgroundPicture, 4, 4);
  rig.Prepare();
  EXPECT_EQ(Bg(s, 0, 0), ToPixel(kRed)); // outside the round corner
  EXPECT_EQ(Bg(s, 100, 50), ToPixel(kGreen));
}

TEST(ScenePrepare, PictureStaysInsideTheShapesInnerArea) {
  SceneRig rig;
  TKinetorama &s = rig.Scene();
  PaintedGreen(s);
  s.BackgroundBorderWidth = 10;
  s.BackgroundBorderColor = kBlue;
  s.BackgroundName = "x";
  // Stretched over the whole scene, the white picture would hide the blue border. The two blue
  // checks lie in opposite corners, inside the 10-pixel border.
  s.BackgroundPlacement = 3;
  s.BackgroundPicture.SetSize(4, 4); // white
  rig.Prepare();
  EXPECT_EQ(Bg(s, 2, 2), ToPixel(kBlue));
  EXPECT_EQ(Bg(s, 197, 97), ToPixel(kBlue));
  EXPECT_EQ(Bg(s, 100, 50), ToPixel(kWhite));
}

struct DesktopCase {
  const char *Name;
  int32_t DeskW, DeskH; // 0: no desktop picture
  int32_t X, Y;
  TColor Expected;
};

class DesktopBackground : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopBackground, CopiesTheScreenPicture) {
  const DesktopCase &c = GetParam();
  // Built without SceneRig, whose constructor takes just a size and leaves no way to pass a
  // desktop picture.
  THeadlessOptions o;
  o.Width = 200;
  o.Height = 100;
  // Options keep a plain pointer to this picture, so it is declared before the run and destroyed
  // after it.
  auto desk = test::Filled(c.DeskW, c.DeskH, kBlue);
  if (c.DeskW > 0)
    o.Desktop = desk.get();
  THeadlessRun run(THeadlessRun::NewScene(o), o);
  run.Scene().BackgroundMode = 1;
  run.Scene().BackgroundName = "ignored";
  run.Scene().PrepareScene();
  EXPECT_EQ(test::At(run.Scene().BackgroundBitmap, c.X, c.Y), c.Expected);
}

// The desktop is copied at its natural size from the top-left corner: of 50 x 40, pixel (49, 39)
// is the last one copied and column 50 stays black. A larger desktop is cut at the scene's edge.
INSTANTIATE_TEST_SUITE_P(Cases, DesktopBackground,
                         ::testing::Values(DesktopCase{"None", 0, 0, 10, 10, kBlack},
                                           DesktopCase{"Inside", 50, 40, 49, 39, kBlue},
                                           DesktopCase{"Beyond", 50, 40, 50, 39, kBlack},
                                           DesktopCase{"Larger", 400, 400, 199, 99, kBlue}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(ScenePrepare, OtherModesKeepTheResizedPicture) {
  for (int32_t mode : {0, 3}) {
    SceneRig rig(300, 150);
    rig.Scene().BackgroundMode = mode;
    rig.Prepare();
    EXPECT_EQ(rig.Scene().BackgroundBitmap.Width(), 300);
    EXPECT_EQ(test::At(rig.Scene().BackgroundBitmap, 250, 120), kWhite);
  }
}

TEST(ScenePrepare, PreparesPathsAndInvalidatesTheScreen) {
  SceneRig rig;
  TMovingStep &step = SceneRig::Pause(rig.Sprite(kRed), 30, 40);
  rig.Prepare();
  rig.Tick();
  EXPECT_TRUE(rig.Scene().ScreenValid);
  // Prepare derives OriginX from StartX, so the new 70 must arrive there. The tick before made the
  // screen valid, which lets the second Prepare be seen to invalidate it.
  step.StartX = 70;
  rig.Prepare();
  EXPECT_FALSE(rig.Scene().ScreenValid);
  EXPECT_EQ(step.OriginX, 70);
  EXPECT_EQ(step.OriginY, 40);
  EXPECT_FALSE(rig.Scene().BackgroundBitmap.PaletteChanged); // no palette display
}

// --- Palettes ----------------------------------------------------------------------------

struct FrameSetup {
  int32_t Kind;
  bool EightBit;
  std::vector<TColor> PicturePalette, ImagePalette;
};

struct ChooseCase {
  const char *Name;
  std::vector<std::vector<FrameSetup>> Sprites;
  std::vector<TColor> Expected;
};

// The target's palette before the choice; finding it afterwards means that no frame supplied one.
const std::vector<TColor> kKept{kBlack};
const std::vector<TColor> kP1{kRed, kGreen}, kP2{kBlue, kWhite}, kP3{kGreen};

class ChoosePaletteTest : public ::testing::TestWithParam<ChooseCase> {};

// Calls ChoosePalette directly, without Prepare, on sprites that hold just the frames of the case.
// PaletteChanged is expected even when the old palette stays.
TEST_P(ChoosePaletteTest, TakesTheFirstSuitableFrame) {
  PaletteModeOn on;
  SceneRig rig;
  for (const auto &frames : GetParam().Sprites) {
    TSprite &s = rig.Sprite(kRed);
    // The rig's sprite comes with a solid frame, which would otherwise be searched as well.
    s.Frames().clear();
    for (const FrameSetup &setup : frames) {
      TFrame &f = s.AddFrame();
      f.Kind = setup.Kind;
      f.Picture->SetSize(2, 2);
      if (setup.EightBit)
        f.Picture->SetPixelFormat(TPixelFormat::pf8bit);
      f.Picture->SetPalette(setup.PicturePalette);
      f.Image->SetPalette(setup.ImagePalette);
    }
  }
  TBitmap target;
  target.SetPalette(kKept);
  rig.Scene().ChoosePalette(target);
  EXPECT_EQ(target.Palette(), GetParam().Expected);
  EXPECT_TRUE(target.PaletteChanged);
}

// In FirstPassWins the 8-bit frame qualifies because its image has a palette (kP1), but the
// palette taken is its picture's (kP2). In NotEightBit both palettes are present, yet the frame is
// passed over at first and wins only as the first frame whose picture has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosePaletteTest,
    ::testing::Values(
        ChooseCase{"NoSprites", {}, kKept},
        ChooseCase{"NoPalettes", {{{1, true, {}, {}}, {2, false, {}, {}}}}, kKept},
        // An 8-bit picture frame with a palette in its image beats an earlier frame.
        ChooseCase{"FirstPassWins",
                   {{{2, false, kP1, {}}}, {{3, false, kP3, kP3}, {1, true, kP2, kP1}}},
                   kP2},
        // The picture frame's image has no palette: the second pass takes the first
        // frame of any kind whose picture has one - that very frame.
        ChooseCase{"SecondPass", {{{1, true, kP1, {}}, {3, false, kP2, {}}}}, kP1},
        ChooseCase{"NotEightBit", {{{1, false, kP1, kP1}}, {{5, false, kP2, {}}}}, kP1}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ScenePreparePalette, MarksBothPicturesAndTakesTheBackgroundPicturesPalette) {
  PaletteModeOn on;
  SceneRig rig;
  TKinetorama &s = rig.Scene();
  PaintedGreen(s);
  s.BackgroundName = "x";
  s.BackgroundPlacement = 1;
  s.BackgroundPicture.SetSize(10, 10);
  s.BackgroundPicture.SetPixelFormat(TPixelFormat::pf8bit);
  s.BackgroundPicture.SetPalette(kP2);
  TSprite &sp = rig.Sprite(kRed);
  sp.Frames()[0]->Picture->SetPalette(kP1); // not chosen: the background has a name
  rig.Prepare();
  EXPECT_EQ(s.BackgroundBitmap.Palette(), kP2);
  EXPECT_TRUE(s.BackgroundBitmap.PaletteChanged);
  EXPECT_TRUE(s.ScreenBitmap.PaletteChanged);
  // Centred, the 10 x 10 picture covers columns 95 to 104 and rows 45 to 54, so this pixel is the
  // white of a new picture and not the green shape.
  EXPECT_EQ(Bg(s, 100, 50), ToPixel(kWhite)); // the picture is placed, clipped as usual

  s.BackgroundName.clear(); // now the frames choose
  rig.Prepare();
  EXPECT_EQ(s.BackgroundBitmap.Palette(), kP1);
}

// --- Marks, restart, destruction --------------------------------------------------------

struct MarkCase {
  std::vector<uint8_t> Marks, Kept;
};

class RemoveMarked : public ::testing::TestWithParam<MarkCase> {};

// Only mark 1 removes a sprite; 0, 2 and 3 stay. Neighbouring ones matter, because a loop that
// moves on after each removal would skip the second.
TEST_P(RemoveMarked, DropsMarkOneInOrder) {
  SceneRig rig;
  for (size_t i = 0; i < GetParam().Marks.size(); ++i) {
    TSprite &s = rig.Sprite(kRed);
    s.Mark = GetParam().Marks[i];
    // The name records the original position, which tells whether the survivor is the right sprite
    // and not just one with the right mark.
    s.Name = std::to_string(i);
  }
  rig.Scene().RemoveMarkedSprites();
  std::vector<uint8_t> kept;
  for (auto &s : rig.Scene().Sprites)
    kept.push_back(s->Mark);
  EXPECT_EQ(kept, GetParam().Kept);
  if (GetParam().Marks == std::vector<uint8_t>{1, 1, 2}) {
    EXPECT_EQ(rig.Scene().Sprites[0]->Name, "2");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveMarked,
                         ::testing::Values(MarkCase{{1, 1, 2}, {2}}, MarkCase{{0, 1, 0, 1}, {0, 0}},
                                           MarkCase{{1, 1}, {}}, MarkCase{{}, {}},
                                           MarkCase{{3, 2, 0}, {3, 2, 0}}));

TEST(SceneRestart, BackToTheStartOfEveryPath) {
  SceneRig rig;
  TSprite &s = rig.Sprite(kRed);
  s.AddFrame();
  SceneRig::Pause(s, 10, 10, 3);
  SceneRig::Pause(s, 50, 10);
  rig.Prepare();
  // Six ticks outlast the first pause of 3, so the path is on its second step when Restart is
  // called.
  rig.Tick(6);
  TKinetorama &scene = rig.Scene();
  TMoving &m = s.Moving();
  // Set by hand to values other than zero, so each reset below can be seen.
  m.StepDistance = 2.5;
  s.FrameIndex = 1;
  s.FrameTicks = 3;
  s.Frames()[1]->MediaCounter = 7;
  scene.NextAudioFile = 2;
  scene.LoopsDone = 3;
  ASSERT_EQ(m.StepIndex, 1);
  const int32_t lastX = m.LastX;
  scene.Restart();
  EXPECT_EQ(scene.Tick, 1);
  EXPECT_EQ(scene.NextAudioFile, 0);
  // The count of finished loops survives a restart, unlike the tick and audio counters.
  EXPECT_EQ(scene.LoopsDone, 3);
  EXPECT_EQ(scene.LoopsLeft, 1);
  EXPECT_EQ(m.StepIndex, 0);
  EXPECT_EQ(m.StepTicks, 0);
  EXPECT_EQ(m.StepDistance, 0);
  // Moving the remembered position by one makes it differ from where the sprite last was, so a
  // path that begins at that same place still counts as a change.
  EXPECT_EQ(m.LastX, lastX - 1);
  EXPECT_EQ(s.FrameIndex, 0);
  EXPECT_EQ(s.FrameTicks, 0);
  EXPECT_EQ(s.Frames()[1]->MediaCounter, 0);
  rig.Tick(); // the first step again, reported as a change
  // A 20 x 20 sprite at (10, 10); right and bottom are exclusive, hence 30.
  EXPECT_EQ(s.ScreenRect, (TRect{10, 10, 30, 30}));
}

// A bare scene, never prepared and with no window, must be able to restart. Tick goes back to 1,
// not 0.
TEST(SceneRestart, WithoutSpritesOnlyCountersMove) {
  TKinetorama scene;
  scene.Tick = 9;
  scene.NextAudioFile = 4;
  scene.Restart();
  EXPECT_EQ(scene.Tick, 1);
  EXPECT_EQ(scene.NextAudioFile, 0);
}

// Counts the scene's sprites at the moment the player is destroyed. The scene owns this object, so
// the plain Scene pointer is usable in the destructor only while the scene still has its sprites.
struct WitnessSounds : TSceneSounds {
  TKinetorama *Scene;
  size_t *SpritesAtEnd;
  WitnessSounds(TKinetorama *s, size_t *out) : Scene(s), SpritesAtEnd(out) {}
  ~WitnessSounds() override { *SpritesAtEnd = Scene->Sprites.size(); }
  void Step(TKinetorama &) override {}
};

TEST(SceneDestruction, PlayerGoesBeforeTheSprites) {
  // Declared outside the block because the destructor writes to it as the scene goes. A remaining
  // 99 would mean that the player was never destroyed; 1 means that the sprite was still there.
  size_t spritesAtEnd = 99;
  {
    auto scene = std::make_unique<TKinetorama>();
    scene->Sprites.push_back(scene->CreateSprite());
    scene->Sounds = std::make_unique<WitnessSounds>(scene.get(), &spritesAtEnd);
  }
  EXPECT_EQ(spritesAtEnd, 1u);
}

} // namespace
} // namespace vis
