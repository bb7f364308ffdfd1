/*
 * Runs the password check and the password change against fakes, so no dialog or registry is
 * involved. The fixture passes one shared state, settings store, window port and scene to each
 * check. A test stores the setting, declares the service calls it expects, then compares the
 * verdict with what was left in the cursor count, the window log and the state.
 */
#include "host/memory_settings_store.h"
#include "host/password.h"
#include "host_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vis {
namespace {

using test::TFakeScene;
using test::TFakeWindowPort;
using test::TMockPasswordService;
using ::testing::Return;
using ::testing::StrictMock;

class PasswordCheck : public ::testing::Test {
protected:
  PasswordCheck() { state.RunMode = TRunMode::rmSaver; }
  void UsePassword(int32_t v) {
    settings.Put(kDesktopSettingsKey, kUsePasswordValue, TSettingsValue::Int(v));
  }
  bool Verify() { return VerifyPassword(state, service, settings, window, &scene); }

  THostState state;
  // Strict, so a service call that a test did not declare fails it; tests without expectations
  // thereby prove that nobody was prompted.
  StrictMock<TMockPasswordService> service;
  TMemorySettingsStore settings;
  TFakeWindowPort window;
  TFakeScene scene;
};

TEST_F(PasswordCheck, NoPasswordSettingEndsWithoutPrompt) {
  EXPECT_TRUE(Verify()); // no key at all
  EXPECT_EQ(window.cursorCount, 0);
  EXPECT_TRUE(window.log.empty());
  EXPECT_FALSE(scene.screenValid);
}

TEST_F(PasswordCheck, SwitchOffOrUnreadableEndsWithoutPrompt) {
  const std::optional<TSettingsValue> values[] = {
      TSettingsValue::Int(0), TSettingsValue::String("1"), std::nullopt /* key only */};
  for (const auto &v : values) {
    // An accepted verdict is remembered in the state, so a reused one could let the later values
    // pass without the store being read.
    THostState fresh;
    TMemorySettingsStore store;
    store.CreateKey(kDesktopSettingsKey);
    if (v)
      store.Put(kDesktopSettingsKey, kUsePasswordValue, *v);
    EXPECT_TRUE(VerifyPassword(fresh, service, store, window, &scene));
    EXPECT_TRUE(fresh.PasswordAccepted);
  }
  EXPECT_EQ(window.cursorCount, 0);
}

TEST_F(PasswordCheck, WrongPasswordKeepsTheSaver) {
  UsePassword(1);
  // Starts at 0, so the 4 found below can only come from the prompt.
  state.MouseMoveAllowance = 0;
  EXPECT_CALL(service, CanVerify()).WillOnce(Return(true));
  EXPECT_CALL(service, Verify(77)).WillOnce(Return(false));
  scene.screenValid = true;
  EXPECT_FALSE(Verify());
  EXPECT_EQ(window.log, (test::TLog{"ShowCursor", "HideCursor"}));
  EXPECT_EQ(window.cursorCount, 0);
  EXPECT_EQ(state.MouseMoveAllowance, 4);
  EXPECT_FALSE(state.PasswordCheckActive);
  EXPECT_FALSE(scene.screenValid); // the prompt's area gets repainted
}

TEST_F(PasswordCheck, RightPasswordIsRemembered) {
  UsePassword(1);
  EXPECT_CALL(service, CanVerify()).WillOnce(Return(true));
  EXPECT_CALL(service, Verify(77)).WillOnce(Return(true));
  EXPECT_TRUE(Verify());
  EXPECT_TRUE(Verify()); // no second prompt (StrictMock)
}

TEST_F(PasswordCheck, MissingOrFailingServiceLetsTheSaverEnd) {
  UsePassword(1);
  EXPECT_CALL(service, CanVerify()).WillOnce(Return(false));
  EXPECT_TRUE(Verify());
  EXPECT_EQ(window.cursorCount, 0);

  // Forgets the first acceptance; otherwise the next call would return true before reaching the
  // service.
  state.PasswordAccepted = false;
  EXPECT_CALL(service, CanVerify()).WillOnce(Return(true));
  EXPECT_CALL(service, Verify(77)).WillOnce([](THostWindow) -> bool {
    throw std::runtime_error("entry point missing");
  });
  EXPECT_TRUE(Verify());
  EXPECT_EQ(window.cursorCount, 0);
}

TEST_F(PasswordCheck, InputDuringThePromptGetsFalse) {
  UsePassword(1);
  int nested = 0;
  EXPECT_CALL(service, CanVerify()).WillOnce(Return(true));
  EXPECT_CALL(service, Verify(77)).WillOnce([&](THostWindow) {
    // Clicks and keys reach the saver window while the prompt runs its own loop.
    EXPECT_TRUE(state.PasswordCheckActive);
    // These calls run inside the outer prompt. Each must return false at once, and WillOnce makes
    // a second prompt an error.
    for (int i = 0; i < 3; ++i)
      nested += Verify() ? 1 : 0;
    return true;
  });
  EXPECT_TRUE(Verify());
  EXPECT_EQ(nested, 0);
}

TEST(PasswordChange, ParentComesFromTheSecondArgument) {
  const struct {
    std::vector<std::string> args;
    THostWindow parent;
  } cases[] = {{{"/a", "1234"}, 1234}, {{"/a"}, 0}, {{"-A", "x"}, 0}};
  // The parent is the second argument read as a number: "1234" gives 1234, while a missing
  // argument or "x" gives 0.
  for (const auto &c : cases) {
    StrictMock<TMockPasswordService> service;
    EXPECT_CALL(service, Change(c.parent));
    ChangePassword(service, c.args);
  }
}

} // namespace
} // namespace vis
