// A video of a scene with sounds carries them where the schedule plays them.
#include "platform/linux_test_scenes.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace vis {
namespace {

namespace fs = std::filesystem;

// The video's sound as mono 16-bit samples at 1000 per second (one per millisecond),
// decoded by the ffmpeg program; empty when it has no sound track.
std::vector<int16_t> SoundOf(const fs::path &video) {
  const fs::path raw = video.string() + ".raw";
  fs::remove(raw);
  const std::string cmd = "ffmpeg -loglevel error -y -i " + video.string() +
                          " -vn -ac 1 -ar 1000 -f s16le " + raw.string() + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0 || !fs::exists(raw))
    return {};
  const std::vector<uint8_t> bytes = test::ReadAll(raw.string());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

int Peak(const std::vector<int16_t> &s, size_t fromMs, size_t toMs) {
  int peak = 0;
  for (size_t i = fromMs; i < toMs && i < s.size(); ++i)
    peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak;
}

TEST(VideoSound, TheScheduleIsHeardWhereItPlays) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "video-sound";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string wave = (dir / "beep.wav").string();
  test::WriteSquareWave(wave, 300);
  TKinetorama scene;
  scene.TimerInterval = 100;
  scene.LoopLength = 100;
  scene.BackgroundMode = 2;
  auto audio = std::make_unique<TAudioFile>();
  audio->FileName = wave;
  audio->DeviceType = TAudioFile::WaveAudio;
  audio->AddItem(6, 0, false); // at 600 ms on the clock: from 500 ms into the video
  scene.AudioFiles.push_back(std::move(audio));
  const std::string saver = (dir / "beep.scr").string();
  test::WriteSaver(saver, {},
                   WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, false)));

  for (const char *ext : {".mp4", ".webm"}) {
    SCOPED_TRACE(ext);
    const fs::path video = dir / (std::string("beep") + ext);
    const test::RunResult r =
        test::RunTool("render " + saver + " --size 64x48 --ticks 20 -o " + video.string());
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const std::vector<int16_t> sound = SoundOf(video);
    // Of the scene's length (20 ticks of 100 ms), give or take an encoder's frame.
    EXPECT_NEAR(static_cast<double>(sound.size()), 2000.0, 60.0);
    EXPECT_LT(Peak(sound, 0, 450), 300) << "sound before the schedule starts it";
    EXPECT_GT(Peak(sound, 550, 750), 3000) << "silent where the sound plays";
    EXPECT_LT(Peak(sound, 900, 1950), 300) << "sound after it has ended";
    // The same on every run.
    const fs::path again = dir / (std::string("again") + ext);
    ASSERT_EQ(
        test::RunTool("render " + saver + " --size 64x48 --ticks 20 -o " + again.string()).ExitCode,
        0);
    EXPECT_EQ(SoundOf(again), sound);
  }

  const fs::path silent = dir / "silent.mp4";
  ASSERT_EQ(
      test::RunTool("render " + saver + " --size 64x48 --ticks 20 --no-sound -o " + silent.string())
          .ExitCode,
      0);
  EXPECT_TRUE(SoundOf(silent).empty()) << "--no-sound left a sound track";
}

} // namespace
} // namespace vis
