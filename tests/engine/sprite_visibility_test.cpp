// The per-tick visibility test: show windows, rewinding, hiding pauses, loop limits
// and the change of visibility.
#include "engine/motion/start_and_finish.h"
#include "sprite_test_util.h"

#include <gtest/gtest.h>

#include <limits>

namespace vis {
namespace {

using namespace vis::test;

void AddWindow(TSprite &s, int32_t start, int32_t finish) {
  auto w = std::make_unique<TStartAndFinish>();
  w->StartTick = start;
  w->FinishTick = finish;
  w->Sprite = &s;
  s.Windows().push_back(std::move(w));
}

struct WindowCase {
  const char *name;
  std::vector<std::pair<int32_t, int32_t>> windows;
  std::vector<int32_t> visibleTicks; // of ticks 1 to 40
  std::vector<int32_t> restartTicks; // ticks whose windows open
};

std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> r;
  for (int32_t t = from; t <= to; ++t)
    r.push_back(t);
  return r;
}

const WindowCase kWindowCases[] = {
    {"no_windows", {}, Range(1, 40), {}},
    {"overlapping", {{10, 20}, {15, 30}}, Range(10, 30), {10, 15}},
    {"one_tick", {{7, 7}}, {7}, {7}},
    {"reversed_opens_but_shows_nothing", {{12, 5}}, {}, {12}},
};

class SpriteShowWindows : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SpriteShowWindows, VisibleWithinAWindowAnimationRestartsWhereOneOpens) {
  const WindowCase &c = GetParam();
  SpriteRig rig;
  rig.scene.TimerInterval = 100;
  TFrame &f = rig.Frame(4, 4);
  TGifFile &gif = AttachGif(f, 3, 10);
  for (auto [start, finish] : c.windows)
    AddWindow(rig.sprite, start, finish);
  std::vector<int32_t> visible, restarts;
  for (int32_t tick = 1; tick <= 40; ++tick) {
    rig.scene.Tick = tick;
    f.Advance(-1); // the animation runs on: sub-picture 2 or 3 stands before the test
    f.PictureChanged = false;
    if (!rig.sprite.CheckHidden())
      visible.push_back(tick);
    if (f.PictureChanged) {
      restarts.push_back(tick);
      EXPECT_EQ(gif.LastRenderedIndex(), 1);
    }
  }
  EXPECT_EQ(visible, c.visibleTicks);
  EXPECT_EQ(restarts, c.restartTicks);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpriteShowWindows, ::testing::ValuesIn(kWindowCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Progress along the path and the frames, set to show whether it was rewound.
void SetProgress(SpriteRig &rig) {
  rig.Pause(0, 0);
  rig.Pause(5, 5);
  rig.Frame();
  rig.Frame().MediaCounter = 3;
  rig.moving.StepIndex = 1;
  rig.moving.StepTicks = 4;
  rig.moving.StepDistance = 2.5;
  rig.sprite.FrameIndex = 1;
  rig.sprite.FrameTicks = 2;
}

TEST(SpriteRewind, HiddenSpriteWithoutKeepMotionGoesBackToItsStart) {
  const struct {
    bool keepMotion;
    int32_t tick; // window 10..20
    bool rewound;
  } cases[] = {{false, 5, true}, {false, 15, false}, {true, 5, false}, {true, 25, false}};
  for (const auto &c : cases) {
    SpriteRig rig;
    SetProgress(rig);
    AddWindow(rig.sprite, 10, 20);
    rig.sprite.KeepMotion = c.keepMotion;
    rig.scene.Tick = c.tick;
    EXPECT_EQ(rig.sprite.CheckHidden(), c.tick < 10 || c.tick > 20);
    EXPECT_EQ(rig.moving.StepIndex, c.rewound ? 0 : 1);
    EXPECT_EQ(rig.moving.StepTicks, c.rewound ? 0 : 4);
    EXPECT_EQ(rig.moving.StepDistance, c.rewound ? 0 : 2.5);
    EXPECT_EQ(rig.sprite.FrameIndex, c.rewound ? 0 : 1);
    EXPECT_EQ(rig.sprite.FrameTicks, c.rewound ? 0 : 2);
    EXPECT_EQ(rig.sprite.Frames()[1]->MediaCounter, c.rewound ? 0 : 3);
  }
}

// The advance step tests visibility, then commits the path: a sprite held at its start
// is one committed tick into its first step when its window opens.
TEST(SpriteRewind, WindowOpensOneCommittedTickIntoThePath) {
  for (bool keepMotion : {false, true}) {
    SpriteRig rig;
    rig.Frame();
    rig.Pause(0, 0).Duration = 2;
    rig.Pause(5, 5).Duration = 2;
    AddWindow(rig.sprite, 10, 20);
    rig.sprite.KeepMotion = keepMotion;
    int32_t x = 0, y = 0;
    for (int32_t tick = 1; tick < 10; ++tick) {
      rig.scene.Tick = tick;
      rig.sprite.CheckHidden();
      rig.moving.Evaluate(true, x, y);
    }
    rig.scene.Tick = 10;
    EXPECT_FALSE(rig.sprite.CheckHidden());
    if (keepMotion) { // nine ticks over pauses of three ticks each: the second step begins
      EXPECT_EQ(rig.moving.StepIndex, 1);
      EXPECT_EQ(rig.moving.StepTicks, 0);
    } else {
      EXPECT_EQ(rig.moving.StepIndex, 0);
      EXPECT_EQ(rig.moving.StepTicks, 1);
    }
  }
}

// A hiding pause and the loop limit hide the sprite but do not rewind it.
TEST(SpriteHidden, HidingPauseAndLoopLimit) {
  const struct {
    const char *name;
    bool hidingPause;
    int32_t lastLoop, loopsDone;
    bool hidden;
  } cases[] = {
      {"shown", false, -1, 5, false},
      {"hiding_pause", true, -1, 0, true},
      {"first_loop_of_one", false, 0, 0, false},
      {"after_the_first_loop", false, 0, 1, true},
      {"within_the_limit", false, 2, 2, false},
      {"past_the_limit", false, 2, 3, true},
  };
  for (const auto &c : cases) {
    SpriteRig rig;
    rig.Frame();
    rig.Pause(0, 0, 1, 1, c.hidingPause);
    rig.moving.StepTicks = 3;
    rig.moving.LastLoop = c.lastLoop;
    rig.scene.LoopsDone = c.loopsDone;
    EXPECT_EQ(rig.sprite.CheckHidden(), c.hidden) << c.name;
    EXPECT_EQ(rig.moving.StepTicks, 3) << c.name;
  }
}

// Every call that sees the sprite's visibility differ from its Hidden flag moves
// LastX, so that both calls of the tick in which it disappears count.
TEST(SpriteHidden, ChangesOfVisibilityMoveLastX) {
  SpriteRig rig;
  rig.Frame();
  AddWindow(rig.sprite, 1, 2);
  rig.moving.LastX = 100;
  const struct {
    int32_t tick;
    bool hiddenBefore;
    bool hidden, hiddenAfter;
    int32_t lastX;
  } steps[] = {
      {1, false, false, false, 100}, // visible and shown: nothing to count
      {3, false, true, false, 99},   // advance step: disappears (Draw sets the flag)
      {3, false, true, false, 98},   // Draw's call in the same tick counts again
      {4, true, true, true, 98},     // stays hidden
      {1, true, false, false, 97},   // shown again: the flag is cleared here
  };
  for (const auto &s : steps) {
    rig.scene.Tick = s.tick;
    rig.sprite.Hidden = s.hiddenBefore;
    EXPECT_EQ(rig.sprite.CheckHidden(), s.hidden) << s.tick;
    EXPECT_EQ(rig.sprite.Hidden, s.hiddenAfter) << s.tick;
    EXPECT_EQ(rig.moving.LastX, s.lastX) << s.tick;
  }
  // A damaged scene's smallest LastX wraps around to the largest, as the registers do.
  rig.moving.LastX = std::numeric_limits<int32_t>::min();
  rig.scene.Tick = 3;
  rig.sprite.Hidden = false;
  EXPECT_TRUE(rig.sprite.CheckHidden());
  EXPECT_EQ(rig.moving.LastX, std::numeric_limits<int32_t>::max());
}

} // namespace
} // namespace vis
