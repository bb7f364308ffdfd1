/*
 * Drives the SDL device through TMediaPlayer and checks what would be heard: SDL's disk driver
 * writes the output to a file, and its loudest sample tells sound from silence. The driver is
 * chosen by environment variables, so they must be set before the device opens its output, and the
 * device must be gone before the capture is read. The sounds are made afresh in a temporary
 * directory. Where the disk driver cannot be opened the playing tests are skipped, and without the
 * ffmpeg program only the clip cases drop out.
 */
#include "platform/linux/sdl_mixer_device.h"

#include "base/errors.h"
#include "engine/motion/media_player.h"
#include "platform/linux/ffmpeg_sound_decoder.h"
#include "platform/linux/posix_temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace vis {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
  // Copies the old value before setenv, which may invalidate the pointer from getenv. The name is
  // kept as a pointer and must outlive the object; the tests pass literals.
  ScopedEnv(const char *name, const std::string &value) : name_(name) {
    if (const char *old = std::getenv(name))
      old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // No old value means that the variable did not exist, which differs from an empty one, so it is
  // removed again.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char *name_;
  std::optional<std::string> old_;
};

// RIFF numbers are little-endian, so the low byte goes first on any host: 0x1234 is written as 34
// 12.
void Put16(std::ofstream &out, uint16_t v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream &out, uint32_t v) {
  Put16(out, uint16_t(v & 0xFFFF));
  Put16(out, uint16_t(v >> 16));
}

// A mono 16-bit sine wave file.
void WriteSineWave(const fs::path &path, int rate, double seconds, double hz) {
  // Rounds down: 22050 * 0.25 = 5512.5 gives 5512 samples, which are 11024 bytes.
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk with its
  // header and 8 for the data header make 36, plus the samples, so 36 + 11024 = 11060 for the
  // fixture's wave.
  Put32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1); // PCM
  Put16(out, 1); // mono
  Put32(out, uint32_t(rate));
  Put32(out, uint32_t(rate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    Put16(out, uint16_t(int16_t(16000 * std::sin(2 * M_PI * hz * i / rate))));
}

// A format-0 MIDI file: one half-second note at the default tempo.
void WriteMidiNote(const fs::path &path) {
  const unsigned char bytes[] = {
      'M',  'T',  'h',  'd',  0,    0,   0, 6, 0,  0,    0,    1,    0,
      96,   'M',  'T',  'r',  'k',  0,   0, 0, 15, 0x00, 0xC0, 0x00, // piano
      0x00, 0x90, 0x45, 0x7F,                                        // note on
      0x60, 0x80, 0x45, 0x00,                                        // note off after 96 ticks
      0x00, 0xFF, 0x2F, 0x00, 0x00, 0x00};
  // The last two bytes of the array are not written.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes), sizeof bytes - 2);
}

// A small AVI clip with a sound track, made with the ffmpeg program.
bool WriteClipWithSound(const fs::path &path) {
  const std::string make =
      "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=32x24:rate=10 -f lavfi -i "
      "sine=frequency=440:duration=0.25 -frames:v 5 -c:v rawvideo -pix_fmt bgr24 -c:a "
      "pcm_s16le '" +
      path.string() + "'";
  // When the program is missing the shell returns non-zero as well, so the caller gets false and
  // leaves the clip cases out.
  return std::system(make.c_str()) == 0;
}

// The loudest sample of a capture of 16-bit output.
int PeakOf(const fs::path &capture) {
  // A missing or empty capture gives 0 and so fails the checks just as silence does.
  std::ifstream in(capture, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t s = 0;
    std::memcpy(&s, bytes.data() + i, 2);
    peak = std::max(peak, std::abs(int(s)));
  }
  return peak;
}

class SdlMixerDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = PosixTempBase() + "/vistrelle-sound-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    wave_ = dir_ / "sine.wav";
    WriteSineWave(wave_, 22050, 0.25, 440);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_, wave_;
};

// Polls like the scene does, with a generous bound so that a stuck device fails the
// test instead of hanging it.
bool WaitUntilNotPlaying(TMediaPlayer &player,
                         std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  const auto giveUp = std::chrono::steady_clock::now() + bound;
  // Any mode other than playing ends the wait and counts as success; a caller that needs a certain
  // mode has to check it.
  while (player.Mode() == TMediaPlayer::ModePlaying) {
    if (std::chrono::steady_clock::now() > giveUp)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST_F(SdlMixerDeviceTest, DiskDriverPlaysAGeneratedWaveAndRewindsAtItsEnd) {
  const fs::path output = dir_ / "output.raw";
  // Both variables are set outside the inner block and so outlast the device. The end of that
  // block destroys the device, so that the capture is complete when PeakOf reads it.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
  {
    TSdlMixerDevice device;
    TMediaPlayer player(device);
    player.SetDeviceType(12);
    player.FileName = wave_.string();
    player.Open();
    if (player.Error || device.AudioDriver() != "disk")
      GTEST_SKIP() << "SDL cannot open its disk audio driver here";
    uint32_t length = 0;
    ASSERT_EQ(device.Status(player.DeviceID, TMediaStatusItem::Length, length), TMediaError::Ok);
    EXPECT_NEAR(length, 250, 2);

    player.Play();
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
    ASSERT_TRUE(WaitUntilNotPlaying(player));
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModeStopped);
    uint32_t position = 0;
    device.Status(player.DeviceID, TMediaStatusItem::Position, position);
    // After a natural end the position is the length and not 0; the second Play starts out from
    // this state.
    EXPECT_EQ(position, length);

    player.Play(); // stands at its end: plays again from the start
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
    player.Stop();
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModeStopped);
    player.Close();
    EXPECT_FALSE(player.Error);
  }
  // A quarter of the 16000 that WriteSineWave uses as its peak, which leaves room for losses on
  // the way through the mixer.
  EXPECT_GT(PeakOf(output), 4000) << "the captured output is silent";
}

TEST_F(SdlMixerDeviceTest, EachKindOfSoundIsHeardThroughTheDiskDriver) {
  const fs::path midi = dir_ / "note.mid", clip = dir_ / "clip.avi";
  WriteMidiNote(midi);
  const bool haveClip = WriteClipWithSound(clip);
  struct Case {
    const char *name;
    uint8_t type;
    fs::path file;
  };
  // The synthesizer lets a MIDI note ring out for seconds; it is heard long before.
  const auto heard = [&](const Case &c) { return c.file == midi; };
  // Type 0 names no device, so the file alone must decide how it is played.
  const Case cases[] = {
      {"wave without a type", 0, wave_},
      {"MIDI on the sequencer", 9, midi},
      {"MIDI without a type", 0, midi},
      {"clip sound on the video device", 1, clip},
      {"clip sound on the wave device", 12, clip},
      {"clip sound without a type", 0, clip},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file == clip && !haveClip)
      continue; // the ffmpeg program is needed to make the clip
    const fs::path output = dir_ / "output.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
    {
      TSdlMixerDevice device;
      TMediaPlayer player(device);
      player.SetDeviceType(c.type);
      player.FileName = c.file.string();
      player.Open();
      // Asked after Open, because the driver name is empty until an output has been opened. The
      // skip ends the whole test, not just this case.
      if (device.AudioDriver() != "disk")
        GTEST_SKIP() << "SDL cannot open its disk audio driver here";
      ASSERT_FALSE(player.Error);
      player.Play();
      ASSERT_FALSE(player.Error);
      if (heard(c)) {
        // The result is not used: running out of time is expected here, and 700 ms capture enough
        // of the note.
        WaitUntilNotPlaying(player, std::chrono::milliseconds(700));
        player.Stop();
      } else {
        ASSERT_TRUE(WaitUntilNotPlaying(player));
      }
    }
    EXPECT_GT(PeakOf(output), 1000) << "the captured output is silent";
  }
}

// The base fixture is a plain Test, so the parameter has to come in through WithParamInterface.
class SdlMixerWithoutOutput : public SdlMixerDeviceTest,
                              public ::testing::WithParamInterface<const char *> {};

// The wave file exists and its type is valid, so the output alone makes the open fail. The failure
// must show as the player's error and leave it unopened, and a later Play must keep the mode at
// not ready.
TEST_P(SdlMixerWithoutOutput, OpensFailWithoutHarm) {
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
  TSdlMixerDevice device;
  TMediaPlayer player(device);
  player.SetDeviceType(12);
  player.FileName = wave_.string();
  player.Open();
  EXPECT_TRUE(player.Error);
  EXPECT_FALSE(player.Opened);
  player.Play();
  EXPECT_EQ(player.Mode(), TMediaPlayer::ModeNotReady);
  TMediaDeviceId id = 0;
  EXPECT_EQ(device.Open(std::string("WaveAudio"), wave_.string(), id), TMediaError::NoAudioDevice);
}

// "none" names no driver at all; the dummy driver plays into nothing.
INSTANTIATE_TEST_SUITE_P(SdlMixerDevice, SdlMixerWithoutOutput, ::testing::Values("none", "dummy"));

// Needs no driver setting, since each open is refused before an output is opened; the empty driver
// name at the end confirms it. An empty type counts as a wrong name, while type and element both
// absent count as a missing type.
TEST_F(SdlMixerDeviceTest, RequestsThatFailBeforeAnyOutputIsOpened) {
  struct Case {
    std::optional<std::string> type, element;
    TMediaError error;
  };
  const Case cases[] = {
      {"WaveAudio", (dir_ / "missing.wav").string(), TMediaError::FileNotFound},
      {"Toaster", wave_.string(), TMediaError::InvalidDeviceName},
      {"CDAudio", wave_.string(), TMediaError::UnsupportedDeviceType},
      {"", wave_.string(), TMediaError::InvalidDeviceName},
      {std::nullopt, std::nullopt, TMediaError::DeviceTypeRequired},
  };
  TSdlMixerDevice device;
  for (const auto &c : cases) {
    TMediaDeviceId id = 0;
    EXPECT_EQ(device.Open(c.type, c.element, id), c.error)
        << c.type.value_or("-") << " " << c.element.value_or("-");
  }
  uint32_t value = 0;
  // Nothing has been opened, so 0 and 7 are equally unknown ids.
  EXPECT_EQ(device.Play(0), TMediaError::InvalidDeviceId);
  EXPECT_EQ(device.Stop(0), TMediaError::InvalidDeviceId);
  EXPECT_EQ(device.Close(7), TMediaError::InvalidDeviceId);
  EXPECT_EQ(device.Status(0, TMediaStatusItem::Mode, value), TMediaError::InvalidDeviceId);
  EXPECT_EQ(device.AudioDriver(), "");
}

TEST_F(SdlMixerDeviceTest, SoundTrackDecoderConvertsToTheOutputFormat) {
  // 0.25 s of mono at 22050 Hz becomes 0.25 s of stereo at 44100 Hz.
  const auto samples = DecodeSoundTrack(wave_.string(), 44100, 2, size_t{1} << 24);
  // One stereo frame of 16-bit samples takes 4 bytes, so 44100 * 0.25 = 11025 frames are expected;
  // the slack of 64 allows for the resampler.
  EXPECT_NEAR(double(samples.size()) / 4, 44100 * 0.25, 64);
  // The last argument limits the decoded bytes. This sound needs about 44100, so a limit of 1000
  // throws instead of returning a shortened sound.
  EXPECT_THROW(DecodeSoundTrack(wave_.string(), 44100, 2, 1000), TReadError);

  const fs::path junk = dir_ / "junk.avi";
  std::ofstream(junk) << "RIFF this is not a clip";
  EXPECT_THROW(DecodeSoundTrack(junk.string(), 44100, 2, size_t{1} << 24), TReadError);
  EXPECT_THROW(DecodeSoundTrack((dir_ / "missing.avi").string(), 44100, 2, 1 << 24), TReadError);
}

} // namespace
} // namespace vis
