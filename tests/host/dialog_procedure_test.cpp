/*
 * Checks the dialogs' decisions without a window: a message goes into Handle, and the reply says
 * whether it was handled and lists actions for the caller to carry out. The configuration dialog
 * also writes speed and sound straight into the settings object it was given, so its tests look at
 * both the reply and the settings. Free functions convert between timer interval, frames per
 * second and scroll position. A separate state object keeps a second about window from opening.
 */
#include "host/about_dialog.h"
#include "host/config_dialog.h"
#include "host/dialog_layout.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using Actions = std::vector<TDialogAction>;

// The rate is 1000 / interval with halves rounded to even: 2000 gives 0.5 and so 0, 1999 gives
// just over 0.5 and so 1, 400 gives 2.5 and so 2. An interval of 0 is answered with 1 instead of a
// division by zero.
TEST(DialogSpeed, FramesPerSecondOfAnInterval) {
  const struct {
    int32_t interval, fps;
  } cases[] = {{50, 20}, {0, 1},   {2000, 0}, {25, 40},   {1, 1000}, {333, 3},
               {400, 2}, {667, 1}, {1000, 1}, {-50, -20}, {2001, 0}, {1999, 1}};
  for (const auto &c : cases)
    EXPECT_EQ(FramesPerSecond(c.interval), c.fps) << c.interval;
}

// The inverse rounds the same way, 1000 / 16 = 62.5 giving 62, and maps 0 to 1000. A round trip
// need not return its start: 0 becomes 1000, which reads back as 1 frame per second.
TEST(DialogSpeed, IntervalOfAChosenRate) {
  const struct {
    int32_t fps, interval;
  } cases[] = {{40, 25}, {16, 62}, {3, 333}, {0, 1000}, {39, 26}, {1, 1000}, {8, 125}, {48, 21}};
  for (const auto &c : cases)
    EXPECT_EQ(TimerIntervalForFps(c.fps), c.interval) << c.fps;
}

// On the bar the result is x * 39 / width with halves to even: x 100 of 100 gives 39, and x 10
// gives 3.9 and so 4. The right edge still counts as on the bar. Off it, line actions move by 1
// and page actions by 5, while saLeft jumps to 1, not 0.
TEST(DialogSpeed, ScrollPositionFromPointerOrAction) {
  using enum TScrollAction;
  const struct {
    TScrollAction action;
    int32_t thumb, x, y, current, out;
  } cases[] = {
      // pointer on a 100 x 17 bar: its place decides, whatever the action
      {saPageRight, 0, 100, 5, 20, 39},
      {saLineLeft, 0, 0, 5, 20, 0},
      {saThumbTrack, 33, 50, 5, 20, 20}, // 19.5 to even
      {saEndScroll, 0, 10, 16, 20, 4},   // 3.9
      // pointer off the bar: the action decides, kept within 0..40
      {saLineRight, 0, 150, 5, 40, 40},
      {saLineRight, 0, -3, 5, 12, 13},
      {saLineLeft, 0, 50, 30, 1, 0},
      {saLineLeft, 0, 50, -1, 0, 0},
      {saPageRight, 0, 200, 5, 38, 40},
      {saPageLeft, 0, -200, 5, 12, 7},
      {saThumbTrack, 17, 120, 5, 3, 17},
      {saThumbPosition, 45, 120, 5, 3, 40},
      {saThumbPosition, -9, -20, 5, 3, 0},
      {saLeft, 0, -1, 0, 25, 1},
      {saRight, 0, 101, 0, 25, 40},
      {saEndScroll, 0, 300, 5, 25, 25},
  };
  for (const auto &c : cases) {
    TDialogScrollMsg m{c.action, c.thumb, c.x, c.y, 100, 17};
    EXPECT_EQ(SpeedFromScroll(m, c.current), c.out)
        << static_cast<int>(c.action) << " at " << c.x << "," << c.y;
  }
  // A bar without width gives the pointer nothing to measure.
  EXPECT_EQ(SpeedFromScroll({saLineRight, 0, 0, 0, 0, 0}, 7), 8);
}

class DialogConfig : public ::testing::Test {
protected:
  TDialogReply Init(TConfigDialog &d) { return d.Handle(TDialogInitMsg{1025, 768, 300, 201}); }
  TDialogReply Command(TConfigDialog &d, uint16_t id) { return d.Handle(TDialogCommandMsg{id}); }
  // Dialogs built in these tests change this object in place, so it must outlive them.
  TConfigSettings settings{50, 1};
};

TEST_F(DialogConfig, InitCentresAndShowsTheSpeedAndSound) {
  TConfigDialog d(settings, "", 3);
  const auto r = Init(d);
  EXPECT_FALSE(r.Handled);
  // Centring halves the free space and rounds halves to even: (1025 - 300) / 2 = 362.5 gives 362,
  // (768 - 201) / 2 = 283.5 gives 284. The comparison fixes the order too: the range comes before
  // the position, because a Windows scroll bar clamps a position to its range.
  EXPECT_EQ(r.Actions,
            (Actions{TMoveDialogAction{362, 284}, TSetScrollRangeAction{kIdSpeedBar, 1, 40, false},
                     TSetScrollPosAction{kIdSpeedBar, 0, false},
                     TSetScrollPosAction{kIdSpeedBar, 20, true},
                     TSetItemTextAction{kIdSpeedText, "20 frames per second"},
                     TSetCheckAction{kIdSoundBox, true}}));
}

TEST_F(DialogConfig, InitWithIntervalsOutsideTheBar) {
  const struct {
    int32_t interval;
    uint8_t sound;
    int32_t bar;
    const char *text;
  } cases[] = {{2000, 0, 1, "0 frames per second"},
               {0, 1, 1, "1 frames per second"},
               {10, 1, 40, "100 frames per second"}};
  for (const auto &c : cases) {
    settings = {c.interval, c.sound};
    TConfigDialog d(settings, "", 3);
    const auto a = Init(d).Actions;
    // Stops the test on a short list, since the indexing below would run past its end.
    ASSERT_EQ(a.size(), 6u);
    // The bar is held within 1 to 40 while the text shows the unclamped rate: an interval of 2000
    // shows 0 with the bar at 1, and 10 shows 100 with the bar at 40.
    EXPECT_EQ(a[3], TDialogAction(TSetScrollPosAction{kIdSpeedBar, c.bar, true})) << c.interval;
    EXPECT_EQ(a[4], TDialogAction(TSetItemTextAction{kIdSpeedText, c.text}));
    EXPECT_EQ(a[5], TDialogAction(TSetCheckAction{kIdSoundBox, c.sound != 0}));
  }
}

TEST_F(DialogConfig, ScrollingSetsTextBarAndInterval) {
  TConfigDialog d(settings, "", 3);
  Init(d);
  auto r = d.Handle(TDialogScrollMsg{TScrollAction::saPageRight, 0, 187, 3, 187, 19});
  EXPECT_FALSE(r.Handled);
  EXPECT_EQ(r.Actions, (Actions{TSetScrollPosAction{kIdSpeedBar, 39, true},
                                TSetItemTextAction{kIdSpeedText, "39 frames per second"}}));
  // The pointer at x 187 of 187 gives 39, and 1000 / 39 = 25.6 is stored as 26.
  EXPECT_EQ(settings.TimerInterval, 26);

  r = d.Handle(TDialogScrollMsg{TScrollAction::saPageLeft, 0, 0, 3, 187, 19});
  EXPECT_EQ(r.Actions, (Actions{TSetScrollPosAction{kIdSpeedBar, 1, true},
                                TSetItemTextAction{kIdSpeedText, "0 frames per second"}}));
  EXPECT_EQ(settings.TimerInterval, 1000);

  // The keyboard, with the pointer elsewhere, steps from the current speed.
  d.Handle(TDialogScrollMsg{TScrollAction::saLineRight, 0, -400, -400, 187, 19});
  // The step starts from the speed of 0 that the dialog holds. Starting from the bar's 1, or from
  // the interval of 1000 that reads back as 1, would give 2.
  EXPECT_EQ(d.Speed(), 1);
  EXPECT_EQ(settings.TimerInterval, 1000);
}

TEST_F(DialogConfig, SoundBoxTogglesTheSetting) {
  const uint8_t starts[] = {0, 1, 10};
  for (uint8_t start : starts) {
    settings.PlaySound = start;
    TConfigDialog d(settings, "", 3);
    auto r = Command(d, kIdSoundBox);
    EXPECT_FALSE(r.Handled);
    EXPECT_TRUE(r.Actions.empty()); // the box keeps its own mark
    // Any non-zero value counts as on. A start of 10 goes to 0 and need not come back as 10, so
    // the check after the second toggle compares on and off, not the number.
    EXPECT_EQ(settings.PlaySound, start != 0 ? 0 : 1);
    Command(d, kIdSoundBox);
    EXPECT_EQ(settings.PlaySound != 0, start != 0);
  }
}

TEST_F(DialogConfig, ButtonsByMode) {
  // OK saves before it quits in mode 3 but just quits in mode 5; Cancel and About answer alike in
  // both. Unknown ids and the speed text are left unhandled with no actions.
  const struct {
    int32_t mode;
    uint16_t id;
    bool handled;
    Actions actions;
  } cases[] = {
      {3, kIdOk, true, {TSaveSettingsAction{}, TPostQuitAction{}}},
      {5, kIdOk, true, {TPostQuitAction{}}},
      {3, kIdCancel, true, {TPostQuitAction{}}},
      {5, kIdCancel, true, {TPostQuitAction{}}},
      {3, kIdGo, false, {TOpenAddressAction{"www.support.example"}}},
      {3, kIdAbout, false, {TShowAboutAction{}}},
      {5, kIdAbout, false, {TShowAboutAction{}}},
      {3, 99, false, {}},
      {3, kIdSpeedText, false, {}},
  };
  for (const auto &c : cases) {
    TConfigDialog d(settings, "www.support.example", c.mode);
    const auto r = Command(d, c.id);
    EXPECT_EQ(r.Handled, c.handled) << c.mode << "/" << c.id;
    EXPECT_EQ(r.Actions, c.actions) << c.mode << "/" << c.id;
  }
}

// The close box is handled with an empty action list, so unlike Cancel it does not post a quit.
TEST_F(DialogConfig, CloseBoxAndScreenSaverRequestsAreSwallowed) {
  TConfigDialog d(settings, "", 3);
  const struct {
    TSysCommand cmd;
    bool handled;
  } cases[] = {{TSysCommand::scClose, true},
               {TSysCommand::scScreenSave, true},
               {TSysCommand::scOther, false}};
  for (const auto &c : cases) {
    const auto r = d.Handle(TDialogSysCommandMsg{c.cmd});
    EXPECT_EQ(r.Handled, c.handled);
    EXPECT_TRUE(r.Actions.empty());
  }
}

TEST(DialogAbout, ProcedureAnswers) {
  const TAboutDialog d("http://author.example");
  // The first row centres with (800 - 401) / 2 = 199.5, rounded to 200. Unlike the configuration
  // dialog, this one leaves kIdAbout without an action.
  const struct {
    TDialogMsg msg;
    bool handled;
    Actions actions;
  } cases[] = {
      {TDialogInitMsg{800, 600, 401, 300}, false, {TMoveDialogAction{200, 150}}},
      {TDialogCommandMsg{kIdOk}, true, {TPostQuitAction{}}},
      {TDialogCommandMsg{kIdCancel}, true, {TPostQuitAction{}}},
      {TDialogCommandMsg{kIdGo}, false, {TOpenAddressAction{"http://author.example"}}},
      {TDialogCommandMsg{kIdAbout}, false, {}},
      {TDialogSysCommandMsg{TSysCommand::scClose}, true, {}},
      {TDialogSysCommandMsg{TSysCommand::scScreenSave}, true, {}},
      {TDialogSysCommandMsg{TSysCommand::scOther}, false, {}},
      {TDialogScrollMsg{}, false, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto r = d.Handle(cases[i].msg);
    EXPECT_EQ(r.Handled, cases[i].handled) << i;
    EXPECT_EQ(r.Actions, cases[i].actions) << i;
  }
}

TEST(DialogAbout, OneAboutWindowAtATime) {
  TAboutWindowState state;
  EXPECT_FALSE(state.IsOpen());
  {
    TAboutWindowState::TSession outer(state);
    EXPECT_TRUE(outer.Acquired());
    EXPECT_TRUE(state.IsOpen());
    {
      // A session that failed to acquire must remember it: releasing regardless in its destructor
      // would mark the window closed while the outer session is still running.
      TAboutWindowState::TSession inner(state);
      EXPECT_FALSE(inner.Acquired());
    }
    EXPECT_TRUE(state.IsOpen()); // the second attempt does not close the first
  }
  EXPECT_FALSE(state.IsOpen());
}

} // namespace
} // namespace vis
