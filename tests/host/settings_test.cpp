/*
 * Checks how settings travel between a key named after the program's file, the scene and the host
 * state. The first tests cover the pure helpers that derive the key and parse stored numbers. The
 * fixture then reads and saves through an in-memory store, where the run mode decides which values
 * are used or written. The sound setting links both directions: reading fills it, and saver runs
 * with a failing player count it down.
 */
#include "host/memory_settings_store.h"
#include "host/settings.h"
#include "host_fakes.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using enum TRunMode;
using test::TFakeScene;

// The key expected for any program file called Fish, whatever its folder or extension.
constexpr const char *kFishKey = "SOFTWARE\\Orvantic\\Screen Savers\\Fish";

TEST(Settings, StripExtension) {
  // Only a dot after the last backslash, slash or colon starts an extension, so "C:\a.b\Fish"
  // stays whole. Of several dots the last counts, and ".scr" leaves an empty name.
  const struct {
    const char *in, *out;
  } cases[] = {{"Fish.scr", "Fish"},
               {"My.Fish.scr", "My.Fish"},
               {"Fish", "Fish"},
               {"Fish.", "Fish"},
               {"C:\\a.b\\Fish", "C:\\a.b\\Fish"},
               {"a.b:Fish", "a.b:Fish"},
               {"/home/a.b/Fish", "/home/a.b/Fish"},
               {"/home/a.b/Fish.scr", "/home/a.b/Fish"},
               {".scr", ""},
               {"", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(StripExtension(c.in), c.out) << c.in;
}

TEST(Settings, KeyIsNamedAfterTheFileOnly) {
  EXPECT_EQ(SettingsKeyFor("C:\\Windows\\Fish.scr"), kFishKey);
  EXPECT_EQ(SettingsKeyFor("D:\\Downloads\\Fish.exe"), kFishKey);
  EXPECT_EQ(SettingsKeyFor("/home/u/savers/Fish.scr"), kFishKey);
  const std::string longName(300, 'x');
  const std::string key = SettingsKeyFor("C:\\" + longName + ".scr");
  // The whole key is cut, not the name alone: the prefix takes 32 characters, which leaves 223 of
  // the 300.
  EXPECT_EQ(key.size(), 255u);
  EXPECT_EQ(key.substr(0, 32), "SOFTWARE\\Orvantic\\Screen Savers\\");
}

TEST(Settings, ParsesStoredIntegers) {
  // The entire text must be a number. Leading blanks are accepted, trailing ones are not, and a
  // value beyond 32 bits is rejected, not clipped. After "$" the digits are taken as a 32-bit
  // pattern, so "$FFFFFFFF" is -1.
  const struct {
    const char *text;
    std::optional<int32_t> value;
  } cases[] = {{"40", 40},
               {"-3", -3},
               {"+7", 7},
               {"  12", 12},
               {"$1F", 31},
               {"0", 0},
               {"2147483647", 2147483647},
               {"-2147483648", INT32_MIN},
               {"2147483648", std::nullopt},
               {"", std::nullopt},
               {"fast", std::nullopt},
               {"12 ", std::nullopt},
               {"12ms", std::nullopt},
               {"-", std::nullopt},
               {"$", std::nullopt},
               {"$FFFFFFFF", -1},
               {"99999999999999999999", std::nullopt}};
  for (const auto &c : cases)
    EXPECT_EQ(ParseSettingsInteger(c.text), c.value) << c.text;
}

class SettingsRead : public ::testing::Test {
protected:
  SettingsRead() {
    state.ProgramPath = "C:\\Savers\\Fish.scr";
    state.RunMode = rmSaver;
    scene.timerInterval = 50;
    scene.playSound = 1;
  }
  THostState state;
  TMemorySettingsStore store;
  TFakeScene scene;
};

TEST_F(SettingsRead, MissingKeyKeepsTheScenesValues) {
  ReadSettings(state, store, scene);
  EXPECT_EQ(scene.timerInterval, 50);
  EXPECT_EQ(scene.playSound, 1);
  // The setting gets its default of 10 even though the scene keeps its own 1.
  EXPECT_EQ(state.PlaySoundSetting, 10);
}

TEST_F(SettingsRead, ValuesOverrideTheScene) {
  // The setting keeps the full number while the scene gets its low 8 bits: 256 becomes 0 and -1
  // becomes 255. Sound text that is no number counts as 10.
  const struct {
    const char *interval, *sound;
    int32_t wantInterval;
    int32_t wantSetting;
    uint8_t wantPlaySound;
  } cases[] = {
      {"100", "10", 100, 10, 10}, {"fast", "3", 50, 3, 3}, // not a number: the scene's own interval
      {"20", "256", 20, 256, 0},                           // low 8 bits: sound off
      {"20", "0", 20, 0, 0},      {"20", "loud", 20, 10, 10}, {"20", "-1", 20, -1, 255},
  };
  for (const auto &c : cases) {
    // An unreadable interval leaves the scene's value alone, so without this reset the "fast" row
    // would find the 100 of the row before.
    scene.timerInterval = 50;
    store.Put(kFishKey, "Timer Interval", TSettingsValue::String(c.interval));
    store.Put(kFishKey, "Play Sound", TSettingsValue::String(c.sound));
    ReadSettings(state, store, scene);
    EXPECT_EQ(scene.timerInterval, c.wantInterval) << c.interval;
    EXPECT_EQ(state.PlaySoundSetting, c.wantSetting) << c.sound;
    EXPECT_EQ(scene.playSound, c.wantPlaySound) << c.sound;
  }
}

TEST_F(SettingsRead, OnlyTheModesThatUseSettingsRead) {
  store.Put(kFishKey, "Timer Interval", TSettingsValue::String("1000"));
  const struct {
    TRunMode mode;
    bool reads;
  } cases[] = {{rmStandalone, false},    {rmPreview, true},         {rmSaver, true},
               {rmConfigure, true},      {rmChangePassword, false}, {rmConfigureNoSave, true},
               {rmShowNoSettings, false}};
  for (const auto &c : cases) {
    // Undoes the 1000 of a reading mode, which would otherwise look like a read in the next row.
    scene.timerInterval = 50;
    state.RunMode = c.mode;
    ReadSettings(state, store, scene);
    EXPECT_EQ(scene.timerInterval, c.reads ? 1000 : 50) << static_cast<int>(c.mode);
  }
}

TEST_F(SettingsRead, AValueOfAnotherTypeIsAnError) {
  store.Put(kFishKey, "Timer Interval", TSettingsValue::Int(100));
  store.Put(kFishKey, "Play Sound", TSettingsValue::String("0"));
  // The interval is read before the sound, so the exception leaves the stored "0" unused.
  EXPECT_THROW(ReadSettings(state, store, scene), TSettingsError);
  EXPECT_EQ(scene.playSound, 1); // the values after it are not read
}

TEST_F(SettingsRead, CrcCheckedFlag) {
  EXPECT_FALSE(ReadCrcChecked(store, state.ProgramPath));
  store.Put(kFishKey, "CRC Checked", TSettingsValue::String("1"));
  EXPECT_TRUE(ReadCrcChecked(store, state.ProgramPath));
  store.Put(kFishKey, "CRC Checked", TSettingsValue::String("0"));
  EXPECT_FALSE(ReadCrcChecked(store, state.ProgramPath));
  store.Put(kFishKey, "CRC Checked", TSettingsValue::String("yes"));
  EXPECT_FALSE(ReadCrcChecked(store, state.ProgramPath));
  // Here a value of the wrong type simply means false, where ReadSettings throws.
  store.Put(kFishKey, "CRC Checked", TSettingsValue::Int(1));
  EXPECT_FALSE(ReadCrcChecked(store, state.ProgramPath));
}

TEST_F(SettingsRead, WhatEachModeWrites) {
  // A false result means that not even the key is created. A true one means that the key exists,
  // though possibly without values, as for rmChangePassword. In saver mode a player error lowers
  // the sound setting from 3 to 2, and configuration writes 10 for sound that is on.
  const struct {
    TRunMode mode;
    bool playerError;
    bool result;
    std::optional<std::string> crc, interval, sound;
  } cases[] = {
      {rmStandalone, true, false, {}, {}, {}},
      {rmShowNoSettings, true, false, {}, {}, {}},
      {rmConfigureNoSave, false, false, {}, {}, {}},
      {rmPreview, true, true, "1", {}, {}}, // the preview's player never counts
      {rmSaver, false, true, "1", {}, {}},
      {rmSaver, true, true, "1", {}, "2"},
      {rmConfigure, false, true, {}, "75", "10"},
      {rmChangePassword, false, true, {}, {}, {}},
  };
  for (const auto &c : cases) {
    // A new store for each row, so a value found in it was written by this mode.
    TMemorySettingsStore out;
    state.RunMode = c.mode;
    // Saving may lower this field, so each row starts again from 3.
    state.PlaySoundSetting = 3;
    scene.playerError = c.playerError;
    scene.timerInterval = 75;
    scene.playSound = 1;
    EXPECT_EQ(SaveSettings(state, out, scene), c.result);
    // Gives nothing for a value that was not written, which the table expresses as an empty
    // optional.
    auto text = [&](const char *name) -> std::optional<std::string> {
      const auto v = out.ReadValue(kFishKey, name);
      return v ? std::optional(v->Text) : std::nullopt;
    };
    const int m = static_cast<int>(c.mode);
    EXPECT_EQ(out.KeyExists(kFishKey), c.result) << m;
    EXPECT_EQ(text("CRC Checked"), c.crc) << m;
    EXPECT_EQ(text("Timer Interval"), c.interval) << m;
    EXPECT_EQ(text("Play Sound"), c.sound) << m;
  }
}

TEST_F(SettingsRead, SoundCountdownStopsAtZero) {
  // The fixture's saver mode applies, the one in which a failing player is counted.
  scene.playerError = true;
  state.PlaySoundSetting = 1;
  SaveSettings(state, store, scene);
  EXPECT_EQ(store.ReadValue(kFishKey, "Play Sound")->Text, "0");
  SaveSettings(state, store, scene);
  EXPECT_EQ(store.ReadValue(kFishKey, "Play Sound")->Text, "0");
  // Ten failing runs from a fresh configuration switch the sound off.
  state.PlaySoundSetting = 10;
  // Each save lowers the setting held in the state, so the runs add up without reading the store
  // in between.
  for (int i = 0; i < 10; ++i)
    SaveSettings(state, store, scene);
  EXPECT_EQ(state.PlaySoundSetting, 0);
}

TEST_F(SettingsRead, ConfigurationWritesTheSoundSwitch) {
  state.RunMode = rmConfigure;
  scene.playSound = 0;
  SaveSettings(state, store, scene);
  EXPECT_EQ(store.ReadValue(kFishKey, "Play Sound")->Text, "0");
  // Any value other than 0 counts as on and is stored as 10, which also restarts the countdown.
  scene.playSound = 200;
  SaveSettings(state, store, scene);
  EXPECT_EQ(store.ReadValue(kFishKey, "Play Sound")->Text, "10");
}

TEST_F(SettingsRead, AKeyThatCannotBeCreatedWritesNothing) {
  store.SetReadOnly(true);
  // The refusal must not surface as an exception, since that would fail the test here.
  SaveSettings(state, store, scene);
  EXPECT_FALSE(store.KeyExists(kFishKey));
}

} // namespace
} // namespace vis
