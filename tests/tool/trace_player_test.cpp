// The headless commands' virtual player: what the sound schedule asks of it, tick by
// tick, on the virtual clock.
#include "platform/linux_test_scenes.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vis {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A scene of 100 ms ticks whose sound `wave` starts at tick 2; a second entry of
// another file at `stopTick` stops whatever plays (0: no such entry).
std::string PlayerScene(const std::string &name, const std::string &wave, int32_t stopTick) {
  TKinetorama scene;
  scene.TimerInterval = 100;
  // Longer than any trace below, which ends at tick 6 at the latest, so the schedule does not
  // start over in the middle of a case.
  scene.LoopLength = 20;
  scene.BackgroundMode = 2;
  auto audio = std::make_unique<TAudioFile>();
  audio->FileName = wave;
  audio->DeviceType = TAudioFile::WaveAudio;
  audio->AddItem(2, 0, false);
  scene.AudioFiles.push_back(std::move(audio));
  // The stopping entry belongs to a second TAudioFile object, although it names the same wave
  // file. This makes it an entry of another file for the player.
  if (stopTick > 0) {
    auto stopper = std::make_unique<TAudioFile>();
    stopper->FileName = wave;
    stopper->DeviceType = TAudioFile::WaveAudio;
    stopper->AddItem(0, stopTick, true);
    scene.AudioFiles.push_back(std::move(stopper));
  }
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "trace-player";
  const std::string path = (dir / name).string();
  test::WriteSaver(path, {},
                   WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, false)));
  return path;
}

// Keeps just the player's part of each state. The first line is the state after loading, so n
// ticks give n + 1 entries and the index equals the tick.
std::vector<json> Trace(const std::string &args) {
  const test::RunResult r = test::RunTool("trace " + args + " --json");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  std::vector<json> states;
  std::istringstream lines(r.Out);
  for (std::string line; std::getline(lines, line);)
    states.push_back(json::parse(line)["Player"]);
  return states;
}

TEST(TracePlayer, TheScheduleTickByTick) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "trace-player";
  fs::create_directories(dir);
  const std::string wave = (dir / "quarter.wav").string();
  test::WriteSquareWave(wave, 250); // plays over ticks 2 to 4: 250 ms from tick 2's time
  const std::string mp3 = (dir / "tone.mp3").string(); // told by decoding
  // The tone lasts 350 ms. Started at tick 2, it still plays at tick 5, after 300 ms, and is over
  // at tick 6, after 400 ms. The test needs ffmpeg on the path and stops here without it; -y
  // replaces the file of an earlier run.
  ASSERT_EQ(
      std::system(("ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=0.35 " + mp3)
                      .c_str()),
      0);
  const std::string noise = (dir / "noise.bin").string();
  std::ofstream(noise) << "not a sound";
  // The arrays are spelled out because nlohmann::json turns a plain brace list of pairs that begin
  // with a string into an object. The number after Open is the index of the audio file.
  const json start = json::array(
      {json::array({"SetDeviceType", 12}), json::array({"Open", 0}), json::array({"Play"})});
  const json none = json::array();
  // In these cases Mode is 0 until something has played, 2 while it plays and 1 once it has ended
  // or was stopped. Playing is the index of the audio file or null, and Calls holds the calls of
  // that one tick. Error stays set after a failed open, with no second try on the next tick.
  struct TTick {
    int Mode;
    json Playing, Calls;
    bool Error = false;
  };
  // The scene files are written while this table is built, before the first case runs. The quarter
  // second sound started at tick 2 has run 200 ms at tick 4 and 300 ms at tick 5, so tick 5 is the
  // first with Mode 1.
  const struct {
    const char *Name;
    std::string Args;
    std::vector<TTick> Ticks; // after loading, then after ticks 1, 2, ...
  } cases[] = {
      {"plays its length",
       PlayerScene("plays.scr", wave, 0),
       {{0, nullptr, none},
        {0, nullptr, none},
        {2, 0, start},
        {2, 0, none},
        {2, 0, none},
        {1, nullptr, none},
        {1, nullptr, none}}},
      {"an MP3 plays its decoded length",
       PlayerScene("mp3.scr", mp3, 0),
       {{0, nullptr, none},
        {0, nullptr, none},
        {2, 0, start},
        {2, 0, none},
        {2, 0, none},
        {2, 0, none},
        {1, nullptr, none}}},
      {"stopped by an entry of another file",
       PlayerScene("stopped.scr", wave, 3),
       {{0, nullptr, none},
        {0, nullptr, none},
        {2, 0, start},
        {1, nullptr, json::array({json::array({"Stop"})})},
        {1, nullptr, none}}},
      {"without sound nothing is asked",
       PlayerScene("plays.scr", wave, 0) + " --no-sound",
       {{0, nullptr, none}, {0, nullptr, none}, {0, nullptr, none}, {0, nullptr, none}}},
      {"a file whose length cannot be told fails to open",
       PlayerScene("noise.scr", noise, 0),
       {{0, nullptr, none},
        {0, nullptr, none},
        {0, nullptr, json::array({json::array({"SetDeviceType", 12}), json::array({"Open", 0})}),
         true},
        {0, nullptr, none, true}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // The table also has an entry for the state after loading, so the tool is asked for one tick
    // less than there are entries.
    const std::vector<json> states =
        Trace(c.Args + " --ticks " + std::to_string(c.Ticks.size() - 1));
    // The loop indexes both lists with one counter, so a difference in length has to end the test
    // first.
    ASSERT_EQ(states.size(), c.Ticks.size());
    for (size_t i = 0; i < states.size(); ++i) {
      SCOPED_TRACE("after tick " + std::to_string(i));
      EXPECT_EQ(states[i]["Mode"], c.Ticks[i].Mode);
      EXPECT_EQ(states[i]["Playing"], c.Ticks[i].Playing);
      EXPECT_EQ(states[i]["Calls"], c.Ticks[i].Calls);
      EXPECT_EQ(states[i]["Error"], c.Ticks[i].Error);
    }
  }
}

} // namespace
} // namespace vis
