/*
 * Drives a saver window with hand-made host messages and checks what it asks of its port, its
 * scene and the password service. A test sets the fakes up, calls Open, which builds the window
 * and sends hmCreate, and then feeds it timer, input and system messages. The evidence is mostly
 * the fake port's ordered log of calls, together with the message results and the shared
 * THostState. That state outlives a window, so tests that loop over cases clear the log and, where
 * earlier traces would matter, assign a fresh state before the next Open.
 */
#include "host/memory_settings_store.h"
#include "host/saver_window.h"
#include "host_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vis {
namespace {

using enum TRunMode;
using enum THostMessageKind;
using test::Count;
using test::TFakeScene;
using test::TFakeWindowPort;
using test::TLog;
using test::TMockPasswordService;
using ::testing::NiceMock;
using ::testing::Return;

// The window under test works on pointers and lambdas into this fixture, so a test can change a
// fake or a counter after Open and the window sees the new value on its next call.
class SaverWindow : public ::testing::Test {
protected:
  // Can be called repeatedly in one test: each call replaces the window but resets neither state
  // nor the fakes. RunMode is set first because the answer to hmCreate already depends on it.
  void Open(TRunMode mode) {
    state.RunMode = mode;
    TSaverWindow::TServices services;
    services.Scene = &scene;
    services.Passwords = &passwords;
    services.Settings = &settings;
    services.LoadSceneAndSettings = [this] {
      ++loads;
      if (onLoad)
        onLoad();
    };
    // Read through the fixture at the time of the call, so a test may set freeResources before or
    // after Open.
    services.FreeResources = [this] { return freeResources; };
    proc = std::make_unique<TSaverWindow>(state, std::move(services));
    Send(hmCreate);
  }
  TMessageResult Send(THostMessageKind kind, uintptr_t wParam = 0) {
    return proc->SaverWindowProc(port, {kind, wParam, 0});
  }
  void Tick() { Send(hmTimer, kTickTimer); }
  void RenewTolerance() { Send(hmTimer, kMouseTimer); }
  int Closes() const { return Count(port.log, "PostClose"); }
  // A prompt needs all of this: the desktop setting switched on, a service that can verify, and an
  // answer from Verify. The answers are only defaults, so a test's own EXPECT_CALL actions take
  // precedence. The setting lives in the settings store and is not cleared by a fresh THostState.
  void RequirePassword(bool accepted) {
    settings.Put(kDesktopSettingsKey, kUsePasswordValue, TSettingsValue::Int(1));
    ON_CALL(passwords, CanVerify()).WillByDefault(Return(true));
    ON_CALL(passwords, Verify).WillByDefault(Return(accepted));
  }

  THostState state;
  TFakeScene scene;
  TFakeWindowPort port;
  NiceMock<TMockPasswordService> passwords;
  TMemorySettingsStore settings;
  // Declared after the state, scene, port, passwords and settings it refers to, so that it is
  // destroyed before them.
  std::unique_ptr<TSaverWindow> proc;
  int loads = 0;
  int32_t freeResources = 100;
  std::function<void()> onLoad;
};

// The system is told that a saver runs only in rmSaver and only when ToolhelpAvailable is set; the
// same condition must hold on destruction, so that each "on" is paired with an "off". PostQuit
// comes last.
TEST_F(SaverWindow, CreateStartsBothTimers) {
  const struct {
    TRunMode mode;
    bool toolhelp;
    bool tellsSystem;
  } cases[] = {{rmSaver, true, true},
               {rmSaver, false, false},
               {rmStandalone, true, false},
               {rmPreview, true, false}};
  for (const auto &c : cases) {
    port.log.clear();
    state.ToolhelpAvailable = c.toolhelp;
    Open(c.mode);
    TLog want{"StartTimer 1 50", "StartTimer 2 2000"};
    if (c.tellsSystem)
      want.push_back("SaverRunning on");
    EXPECT_EQ(port.log, want);
    port.log.clear();
    Send(hmDestroy);
    want = {"StopTimer 2"};
    if (c.tellsSystem)
      want.push_back("SaverRunning off");
    want.push_back("PostQuit 0");
    EXPECT_EQ(port.log, want);
  }
}

// Loading may take longer than a timer period, so the tick timer is stopped before the load and
// started again after it. The restart uses the interval the load has just set: 40 here, in place
// of the 50 used at creation.
TEST_F(SaverWindow, FirstTickLoadsOnceWithTheTimerStopped) {
  Open(rmSaver);
  port.log.clear();
  onLoad = [this] {
    // Checked from inside the load: the timer is already stopped, and nothing else has been asked
    // of the port yet.
    EXPECT_EQ(port.log, TLog{"StopTimer 1"});
    scene.timerInterval = 40; // the configured speed
  };
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(port.log, (TLog{"StopTimer 1", "StartTimer 1 40", "HideCursor"}));
  EXPECT_EQ(scene.window, 77);
  EXPECT_TRUE(state.SceneLoaded);
}

// A message box runs its own message loop, so ticks can re-enter the window before the first one
// has returned. The two nested ticks must neither load again, nor open a second box, nor advance
// the scene.
TEST_F(SaverWindow, WarningBoxOfTheFirstTickDoesNotRepeatIt) {
  TLog sceneLog;
  freeResources = 14;
  Open(rmStandalone);
  scene.onTick = [&] { sceneLog.push_back("NextTick"); };
  port.onMessageBox = [this] {
    Tick(); // timer events arrive while the box is open
    Tick();
  };
  Tick();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Count(port.log, "MessageBox Out of system resources. Please close one or more unused "
                            "applications or run the program under Windows NT."),
            1);
  // The one scene tick is that of the outer Tick, made once the box has closed; the nested two
  // added none.
  EXPECT_EQ(sceneLog.size(), 1u); // the show waits for the box
  Tick();
  EXPECT_EQ(sceneLog.size(), 2u);
}

// The warning starts below 15: 14 warns and 15 does not. The saver and the preview stay silent
// even at 5.
TEST_F(SaverWindow, LowResourcesWarningOnlyInTheShows) {
  const struct {
    TRunMode mode;
    int32_t free;
    bool warns;
  } cases[] = {{rmStandalone, 14, true},
               {rmShowNoSettings, 0, true},
               {rmStandalone, 15, false},
               {rmSaver, 5, false},
               {rmPreview, 5, false}};
  for (const auto &c : cases) {
    port.log.clear();
    // The first tick of the previous case left SceneLoaded set in the state, so each case needs a
    // fresh one to have a first tick of its own.
    state = THostState{};
    freeResources = c.free;
    Open(c.mode);
    Tick();
    const bool warned = std::any_of(port.log.begin(), port.log.end(), [](const std::string &s) {
      return s.starts_with("MessageBox");
    });
    EXPECT_EQ(warned, c.warns) << static_cast<int>(c.mode) << " " << c.free;
  }
}

// The scene draws into a picture of its own full size, 640 x 480, which is then stretched into the
// preview rectangle of 152 x 112. The picture belongs to the state and the scene holds only a
// plain pointer to it. The scene gets no window, and its sound is turned off although it was on
// before the load.
TEST_F(SaverWindow, PreviewPlaysSilentlyIntoThePicture) {
  scene.width = 640;
  scene.height = 480;
  scene.playSound = 1;
  state.PreviewRect = {0, 0, 152, 112};
  Open(rmPreview);
  Tick();
  ASSERT_NE(state.PreviewPicture, nullptr);
  EXPECT_EQ(scene.preview, state.PreviewPicture.get());
  EXPECT_EQ(state.PreviewPicture->Width(), 640);
  EXPECT_EQ(state.PreviewPicture->Height(), 480);
  EXPECT_EQ(scene.playSound, 0);
  EXPECT_EQ(scene.window, 0);
  EXPECT_EQ(port.log.back(), "StretchPreview 640x480 into 152x112");
  for (auto kind : {hmKeyDown, hmLButtonDown, hmMouseMove, hmActivate})
    Send(kind);
  EXPECT_EQ(Closes(), 0);
}

// A new window tolerates 10000 moves, so the 10001st closes it. Once timer 2 has fired the
// tolerance is 4, and the fifth move closes.
TEST_F(SaverWindow, MouseToleranceInSaverMode) {
  const struct {
    bool renewed; // timer 2 has fired
    int moves;
    bool closes;
  } cases[] = {{false, 10000, false}, {false, 10001, true}, {true, 4, false}, {true, 5, true}};
  for (const auto &c : cases) {
    state = THostState{};
    port.log.clear();
    Open(rmSaver);
    if (c.renewed)
      RenewTolerance();
    for (int i = 0; i < c.moves; ++i)
      Send(hmMouseMove);
    EXPECT_EQ(Closes() > 0, c.closes) << c.moves;
  }
}

// A key press does not close by itself but spends what is left of the tolerance, so whatever input
// follows closes. That is why a lone Shift is harmless while a letter key, which also brings
// hmChar, ends the saver. A mouse button closes at once, whatever tolerance remains.
TEST_F(SaverWindow, KeysUseUpTheToleranceFirst) {
  const struct {
    const char *what;
    std::vector<THostMessageKind> input;
    bool closes;
  } cases[] = {
      {"a lone Shift", {hmKeyDown}, false},
      {"Shift, then a move", {hmKeyDown, hmMouseMove}, true},
      {"a letter key", {hmKeyDown, hmChar}, true},
      {"Alt+key twice", {hmSysKeyDown, hmSysKeyDown}, true},
      {"one click", {hmLButtonDown}, true},
      {"right click", {hmRButtonDown}, true},
      {"middle click", {hmMButtonDown}, true},
  };
  for (const auto &c : cases) {
    state = THostState{};
    port.log.clear();
    Open(rmSaver);
    RenewTolerance();
    for (auto kind : c.input)
      Send(kind);
    EXPECT_EQ(Closes() > 0, c.closes) << c.what;
  }
}

TEST_F(SaverWindow, ShowsEndOnKeyOrClickButNotOnMovement) {
  for (TRunMode mode : {rmStandalone, rmShowNoSettings}) {
    const struct {
      THostMessageKind kind;
      bool closes;
    } cases[] = {{hmMouseMove, false},  {hmKeyDown, true},     {hmChar, true},
                 {hmSysKeyDown, true},  {hmLButtonDown, true}, {hmRButtonDown, true},
                 {hmMButtonDown, true}, {hmActivate, false},   {hmActivateApp, false}};
    for (const auto &c : cases) {
      state = THostState{};
      port.log.clear();
      // Verify would refuse, so a prompt in these modes would show up as a missing close.
      RequirePassword(false); // never asked outside rmSaver
      Open(mode);
      for (int i = 0; i < 20; ++i)
        Send(c.kind);
      EXPECT_EQ(Closes() > 0, c.closes)
          << static_cast<int>(mode) << " " << static_cast<int>(c.kind);
    }
  }
}

TEST_F(SaverWindow, ClickAsksForThePassword) {
  RequirePassword(false);
  Open(rmSaver);
  // Exactly two prompts are allowed: the click is refused and the fifth move after it is accepted.
  // A third call to Verify would fail the test, which is how the later key presses prove that an
  // accepted password is remembered.
  EXPECT_CALL(passwords, Verify(77)).WillOnce(Return(false)).WillOnce(Return(true));
  Send(hmLButtonDown);
  EXPECT_EQ(Closes(), 0); // refused: the saver stays
  for (int i = 0; i < 4; ++i)
    Send(hmMouseMove); // four moves are tolerated after the prompt
  EXPECT_EQ(Closes(), 0);
  Send(hmMouseMove);
  EXPECT_EQ(Closes(), 1);
  // Accepted: further input closes without another prompt, once the tolerance the
  // prompt renewed is used up.
  Send(hmKeyDown);
  // The first key press only spent the renewed tolerance; this one closes, bringing the count from
  // 1 to 2.
  Send(hmKeyDown);
  EXPECT_EQ(Closes(), 2);
}

// The messages are sent from within Verify, as they would arrive while the prompt is open.
// WillOnce turns a nested prompt into a failure, and the refused password means that any close
// counted afterwards must have come from the nested input.
TEST_F(SaverWindow, InputDuringThePromptNeitherClosesNorPromptsAgain) {
  RequirePassword(true);
  Open(rmSaver);
  EXPECT_CALL(passwords, Verify(77)).WillOnce([this](THostWindow) {
    for (auto kind : {hmLButtonDown, hmKeyDown, hmActivateApp})
      Send(kind);
    EXPECT_EQ(Send(hmNcActivate, 0), TMessageResult::Default()); // the prompt may take focus
    return false;
  });
  Send(hmRButtonDown);
  EXPECT_EQ(Closes(), 0);
}

// Only the low word of wParam tells whether the window is being deactivated: 0x10000 has a low
// word of 0 and counts as a deactivation. No password is required here, so the check leads
// straight to a close.
TEST_F(SaverWindow, DeactivationInSaverMode) {
  const struct {
    THostMessageKind kind;
    uintptr_t wParam;
    bool checks;
  } cases[] = {{hmActivate, 0, true},
               {hmActivate, 0x10000, true}, // minimised flag in the high word
               {hmActivate, 1, false},
               {hmActivateApp, 0, true},
               {hmActivateApp, 1, false}};
  for (const auto &c : cases) {
    state = THostState{};
    port.log.clear();
    Open(rmSaver);
    const TMessageResult r = Send(c.kind, c.wParam);
    EXPECT_EQ(Closes() > 0, c.checks);
    EXPECT_EQ(r, c.checks ? TMessageResult::Return(0) : TMessageResult::Default());
  }
}

TEST_F(SaverWindow, SystemCommandsAndCaption) {
  Open(rmSaver);
  EXPECT_EQ(Send(hmSysCommand, kScClose), TMessageResult::Return(1));
  EXPECT_EQ(Send(hmSysCommand, kScScreenSave), TMessageResult::Return(1));
  // The low four bits of a system command are used by Windows itself, so the window has to mask
  // them off before comparing.
  EXPECT_EQ(Send(hmSysCommand, kScScreenSave | 2), TMessageResult::Return(1));
  EXPECT_EQ(Send(hmSysCommand, 0xF020), TMessageResult::Default());
  EXPECT_EQ(Send(hmNcActivate, 0), TMessageResult::Return(0));
  EXPECT_EQ(Send(hmNcActivate, 1), TMessageResult::Default());
  EXPECT_EQ(Send(hmEraseBackground), TMessageResult::Return(0));
  EXPECT_EQ(Closes(), 0);

  // The same two messages get default processing in a standalone show, so its close box works and
  // its caption may turn inactive.
  state = THostState{};
  Open(rmStandalone);
  EXPECT_EQ(Send(hmSysCommand, kScClose), TMessageResult::Default());
  EXPECT_EQ(Send(hmNcActivate, 0), TMessageResult::Default());
}

// What a slow tick is told about the input waiting behind it: that input would end the
// run exactly when dispatching it does (a close, or the password check in the saver),
// and asking changes nothing.
TEST_F(SaverWindow, WaitingInputEndsTheRunExactlyWhenDispatchingItWould) {
  // The waiting messages are judged as a sequence, not one by one: after a renewal four moves are
  // tolerated, so two end nothing and five end the run. Likewise hmKeyDown alone is harmless in
  // the saver, but followed by hmChar it is not.
  const struct {
    const char *what;
    TRunMode mode;
    bool renewed; // the mouse tolerance was renewed
    std::vector<THostMessage> waiting;
    bool ends;
  } cases[] = {
      {"saver: moves within the tolerance", rmSaver, true, {{hmMouseMove}, {hmMouseMove}}, false},
      {"saver: one move past it",
       rmSaver,
       true,
       {{hmMouseMove}, {hmMouseMove}, {hmMouseMove}, {hmMouseMove}, {hmMouseMove}},
       true},
      {"saver: a lone Shift", rmSaver, true, {{hmKeyDown}}, false},
      {"saver: a letter key", rmSaver, true, {{hmKeyDown}, {hmChar}}, true},
      {"saver: a click", rmSaver, true, {{hmLButtonDown}}, true},
      {"saver: losing the focus", rmSaver, true, {{hmActivateApp, 0}}, true},
      {"saver: gaining it", rmSaver, true, {{hmActivate, 1}}, false},
      {"saver: the close box", rmSaver, true, {{hmSysCommand, kScClose}}, false},
      {"saver: a close request", rmSaver, true, {{hmClose}}, true},
      {"show: moves", rmStandalone, false, {{hmMouseMove}, {hmMouseMove}}, false},
      {"show: a key", rmStandalone, false, {{hmKeyDown}}, true},
      {"show: a click", rmStandalone, false, {{hmRButtonDown}}, true},
      {"show: losing the focus", rmStandalone, false, {{hmActivateApp, 0}}, false},
      {"show: the close box", rmStandalone, false, {{hmSysCommand, kScClose}}, true},
      {"preview: a key and a click", rmPreview, false, {{hmKeyDown}, {hmLButtonDown}}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    state = THostState{};
    port.log.clear();
    Open(c.mode);
    if (c.renewed)
      RenewTolerance();
    // The question must come before the dispatch, which really uses the tolerance up. An unchanged
    // allowance shows that EndsRun counted without spending it.
    const int32_t allowance = state.MouseMoveAllowance;
    EXPECT_EQ(proc->EndsRun(c.waiting), c.ends);
    EXPECT_EQ(state.MouseMoveAllowance, allowance);
    bool ended = false;
    for (const THostMessage &m : c.waiting) {
      const TMessageResult r = proc->SaverWindowProc(port, m);
      // The port's default processing destroys the window for these.
      ended = ended || (r.DefaultProcessing &&
                        (m.Kind == hmClose || (m.Kind == hmSysCommand && m.WParam == kScClose)));
    }
    // A run can end in two ways: by PostClose in the port's log, or by default processing of a
    // close. In the saver the close box gives neither, since the window answers that command
    // itself.
    EXPECT_EQ(ended || Closes() > 0, c.ends);
  }
}

TEST_F(SaverWindow, WaitingInputEndsNothingWhileThePromptOrTheAboutDialogIsUp) {
  RequirePassword(false);
  Open(rmSaver);
  const std::vector<THostMessage> click{{hmLButtonDown}};
  // True although the password would be refused: bringing up the prompt is reason enough to
  // interrupt a slow tick.
  EXPECT_TRUE(proc->EndsRun(click)); // brings the prompt
  EXPECT_CALL(passwords, Verify(77)).WillOnce([&](THostWindow) {
    EXPECT_FALSE(proc->EndsRun(click)); // input goes to the prompt
    return false;
  });
  Send(hmLButtonDown);
  // While this session on the state is alive the dialog counts as open, and then even a close
  // request, which otherwise ends the saver's run, is not reported.
  TAboutWindowState::TSession about(state.AboutWindow);
  EXPECT_FALSE(proc->EndsRun(std::vector<THostMessage>{{hmClose}}));
}

// Only the standalone mode closes when no loops are left; rmShowNoSettings plays on with the same
// scene settings. The fake port does not destroy the window after PostClose, so the test sends
// hmDestroy itself.
TEST_F(SaverWindow, ClosesAfterTheLoopsOnlyWhenStandalone) {
  const struct {
    TRunMode mode;
    bool closes, about;
  } cases[] = {{rmStandalone, true, true}, {rmShowNoSettings, false, false}};
  for (const auto &c : cases) {
    state = THostState{};
    port.log.clear();
    scene.loopsLeft = 1;
    scene.closeAfterLoops = true;
    scene.showAboutOnExit = true;
    Open(c.mode);
    Tick();
    EXPECT_EQ(Closes(), 0); // loops still to go
    scene.loopsLeft = 0;
    Tick();
    EXPECT_EQ(Closes() > 0, c.closes);
    port.log.clear();
    // Called from inside hmDestroy, while the dialog is up. The key and the tick must be
    // swallowed: a further PostClose would appear in the log compared below.
    port.onAbout = [&] {
      // The saver window is only the dialog's owner while it runs.
      EXPECT_EQ(Send(hmKeyDown), TMessageResult::Return(0));
      EXPECT_EQ(Send(hmTimer, kTickTimer), TMessageResult::Return(0));
    };
    Send(hmDestroy);
    TLog want{"StopTimer 2"};
    if (c.about)
      want.push_back("About");
    want.push_back("PostQuit 0");
    // The dialog comes between stopping the timer and PostQuit, so the program does not quit
    // before it has been closed.
    EXPECT_EQ(port.log, want);
    EXPECT_FALSE(state.AboutWindow.IsOpen());
  }
}

TEST_F(SaverWindow, AboutOnlyWhenTheSceneAsksForIt) {
  scene.showAboutOnExit = false;
  Open(rmStandalone);
  Send(hmDestroy);
  EXPECT_EQ(Count(port.log, "About"), 0);
  // Even a scene that asks for the dialog does not get it in the saver mode.
  scene.showAboutOnExit = true;
  state = THostState{};
  Open(rmSaver);
  Send(hmDestroy);
  EXPECT_EQ(Count(port.log, "About"), 0);
}

// The screen is invalidated only if realizing the palette changed something. Outside palette mode
// the port is not asked at all, and an exception from it is contained: the message still returns 0
// and the screen stays valid.
TEST_F(SaverWindow, PaletteDisplays) {
  const struct {
    bool paletteMode, changes, throws;
    int realizes;
    bool invalidated;
  } cases[] = {{false, true, false, 0, false},
               {true, false, false, 1, false},
               {true, true, false, 1, true},
               {true, true, true, 1, false}};
  for (const auto &c : cases) {
    state = THostState{};
    state.PaletteMode = c.paletteMode;
    port.log.clear();
    port.paletteChanges = c.changes;
    port.paletteThrows = c.throws;
    scene.screenValid = true;
    Open(rmStandalone);
    EXPECT_EQ(Send(hmQueryNewPalette), TMessageResult::Return(0));
    EXPECT_EQ(Count(port.log, "RealizePalette"), c.realizes);
    EXPECT_EQ(scene.screenValid, !c.invalidated);
    // A change made by this window itself is not answered.
    EXPECT_EQ(Send(hmPaletteChanged, 77), TMessageResult::Return(0));
    EXPECT_EQ(Count(port.log, "RealizePalette"), c.realizes);
    Send(hmPaletteChanged, 12);
    // A change by another window, 12, is answered with a second realization, hence twice the
    // count; the window's own handle, 77, added none.
    EXPECT_EQ(Count(port.log, "RealizePalette"), 2 * c.realizes);
  }
}

// The palette is realized in a tick only while the screen is invalid, so a running show does not
// repeat it on every tick.
TEST_F(SaverWindow, TickRealisesThePaletteBeforeAFullRepaint) {
  state.PaletteMode = true;
  TLog order;
  Open(rmStandalone);
  Tick();
  EXPECT_EQ(Count(port.log, "RealizePalette"), 1); // the screen starts invalid
  Tick();
  EXPECT_EQ(Count(port.log, "RealizePalette"), 1); // the first tick made it valid
}

} // namespace
} // namespace vis
