/*
 * Checks the media player against a recording device that logs each request as a line of text. A
 * table holds most of the behaviour: each row runs its calls on a new device and player, and then
 * the whole log, the error flag, the opened flag and the device id are compared. Rows can also
 * plant a failure or a play position in the device between calls, so the order inside a row
 * matters. Separate tests cover the starting state, the mode values, closing on destruction, the
 * type names and use through the interface.
 */
#include "engine/motion/media_player.h"
#include "motion/recording_media_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vis {
namespace {

using test::RecordingMediaDevice;
using Lines = std::vector<std::string>;

// One row: the calls to make and what must be left afterwards. The callback gets the device as
// well as the player, so a row can set positions and errors in between.
struct PlayerCase {
  const char *name;
  std::function<void(RecordingMediaDevice &, TMediaPlayer &)> run;
  Lines log; // every request sent while `run` ran
  bool error;
  bool opened;
  // 0 when no device is held, as after a failed open or a successful close.
  TMediaDeviceId deviceId;
};

// Index 12 is the one named WaveAudio in the log. Type and file are set before Open, which builds
// its request from them.
void OpenWave(TMediaPlayer &p, const std::string &file) {
  p.SetDeviceType(12);
  p.FileName = file;
  p.Open();
}

const PlayerCase kPlayerCases[] = {
    {"OpenWithTypeAndFile",
     [](auto &, auto &p) { OpenWave(p, "a.wav"); },
     {"open WaveAudio a.wav"},
     false,
     true,
     1},
    {"OpenWithoutTypeLetsTheServicesChoose",
     [](auto &, auto &p) {
       // The type stays 0, whose name is empty, and the log shows a dash in its place.
       p.FileName = "a.mid";
       p.Open();
     },
     {"open - a.mid"},
     false,
     true,
     1},
    {"OpenWithoutFileSendsNoElement",
     [](auto &, auto &p) {
       p.SetDeviceType(9);
       p.Open();
     },
     {"open Sequencer -"},
     false,
     true,
     1},
    {"TypeIndexIsTakenModulo128",
     [](auto &, auto &p) {
       // 129 modulo 128 is 1, the index of AVIVideo.
       p.SetDeviceType(128 + 1);
       p.FileName = "c.avi";
       p.Open();
     },
     {"open AVIVideo c.avi"},
     false,
     true,
     1},
    {"SecondOpenClosesTheFirstDevice",
     [](auto &, auto &p) {
       OpenWave(p, "a.wav");
       // The player still holds device 1 here, so it sends the close before the second open; the
       // new device then gets id 2.
       OpenWave(p, "b.wav");
     },
     {"open WaveAudio a.wav", "close 1", "open WaveAudio b.wav"},
     false,
     true,
     2},
    {"FailedOpenSetsError",
     [](auto &d, auto &p) {
       // The open request is still sent and logged, but its failure leaves no id and sets Error.
       d.openErrors["a.wav"] = TMediaError::FileNotFound;
       OpenWave(p, "a.wav");
     },
     {"open WaveAudio a.wav"},
     true,
     false,
     0},
    {"CloseWithNothingOpenSendsNothing", [](auto &, auto &p) { p.Close(); }, {}, false, false, 0},
    {"CloseFreesTheDevice",
     [](auto &, auto &p) {
       OpenWave(p, "a.wav");
       p.Close();
     },
     {"open WaveAudio a.wav", "close 1"},
     false,
     false,
     0},
    {"FailedCloseKeepsTheDeviceRecorded",
     [](auto &d, auto &p) {
       OpenWave(p, "a.wav");
       // Planted after the open, so only the close fails. The player then keeps id 1 and stays
       // opened, since the device was not released.
       d.closeError = TMediaError::InvalidDeviceId;
       p.Close();
     },
     {"open WaveAudio a.wav", "close 1"},
     true,
     true,
     1},
    {"PlayFromTheMiddleDoesNotRewind",
     [](auto &d, auto &p) {
       OpenWave(p, "a.wav");
       // Position 400 is not the end of the media, so the two status answers lead straight to play
       // without a seek.
       d.devices[1].position = 400;
       p.Play();
     },
     {"open WaveAudio a.wav", "status 1 position", "status 1 length", "play 1"},
     false,
     true,
     1},
    {"PlayAtTheEndRewindsFirst",
     [](auto &d, auto &p) {
       OpenWave(p, "a.wav");
       p.Play();
       // Moves the device to its end. The second Play finds position and length equal and sends a
       // seek before its play; the first Play needed none.
       d.Finish(1);
       p.Play();
     },
     {"open WaveAudio a.wav", "status 1 position", "status 1 length", "play 1", "status 1 position",
      "status 1 length", "seek 1", "play 1"},
     false,
     true,
     1},
    {"PlayWithoutAutoRewindOnlyPlays",
     [](auto &d, auto &p) {
       OpenWave(p, "a.wav");
       d.Finish(1);
       // The device is at its end, yet with the flag off neither the status requests nor the seek
       // are sent.
       p.AutoRewind = false;
       p.Play();
     },
     {"open WaveAudio a.wav", "play 1"},
     false,
     true,
     1},
    {"PlayDoesNotRewindWhenTheStatusFails",
     [](auto &d, auto &p) {
       OpenWave(p, "a.wav");
       d.Finish(1);
       // The device is at its end, but without a usable status the player does not seek. Play is
       // still sent, and the failed status leaves Error false.
       d.statusError = TMediaError::InvalidDeviceId;
       p.Play();
     },
     {"open WaveAudio a.wav", "status 1 position", "status 1 length", "play 1"},
     false,
     true,
     1},
    {"PlayWithNothingOpenFails",
     [](auto &, auto &p) { p.Play(); },
     {"status 0 position", "status 0 length", "play 0"},
     true,
     false,
     0},
    {"StopWithNothingOpenFails", [](auto &, auto &p) { p.Stop(); }, {"stop 0"}, true, false, 0},
    {"StopOfAnOpenDevice",
     [](auto &, auto &p) {
       OpenWave(p, "a.wav");
       p.Stop();
     },
     {"open WaveAudio a.wav", "stop 1"},
     false,
     true,
     1},
    {"FailedModeLeavesErrorAlone",
     [](auto &, auto &p) { EXPECT_EQ(p.Mode(), 0); },
     {"status 0 mode"},
     false,
     false,
     0},
    {"ErrorIsSticky",
     [](auto &d, auto &p) {
       // The failed open sets Error, and the good open and play after it do not clear it. No close
       // is sent between the two opens, because the first left nothing to close.
       d.openErrors["bad.wav"] = TMediaError::InvalidFile;
       OpenWave(p, "bad.wav");
       OpenWave(p, "good.wav");
       p.Play();
     },
     {"open WaveAudio bad.wav", "open WaveAudio good.wav", "status 1 position", "status 1 length",
      "play 1"},
     true,
     true,
     1},
};

// GoogleTest finds this overload by the argument's type and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PlayerCase &c, std::ostream *os) {
  *os << c.name;
}

class MediaPlayerCases : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(MediaPlayerCases, SendsTheRequestsAndKeepsItsState) {
  const PlayerCase &c = GetParam();
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  c.run(device, player);
  // The logs are compared whole, so an extra, absent or reordered request fails the row.
  EXPECT_EQ(device.log, c.log);
  EXPECT_EQ(player.Error, c.error);
  EXPECT_EQ(player.Opened, c.opened);
  EXPECT_EQ(player.DeviceID, c.deviceId);
}

INSTANTIATE_TEST_SUITE_P(MediaPlayer, MediaPlayerCases, ::testing::ValuesIn(kPlayerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MediaPlayer, StartsWithNothingOpen) {
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  EXPECT_EQ(player.DeviceID, 0);
  EXPECT_FALSE(player.Opened);
  EXPECT_EQ(player.DeviceType, 0);
  EXPECT_TRUE(player.FileName.empty());
  EXPECT_TRUE(player.AutoRewind);
  EXPECT_FALSE(player.Error);
}

TEST(MediaPlayer, ModeReportsTheDeviceModeFromNotReadyOn) {
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  OpenWave(player, "a.wav");
  // The values are not consecutive: Playing is 2 and Paused is 5. NotReady gives 0, the same value
  // Mode returns when its status request fails, so 0 alone does not tell the two apart.
  const std::pair<TMediaMode, uint8_t> modes[] = {{TMediaMode::NotReady, 0},
                                                  {TMediaMode::Stopped, 1},
                                                  {TMediaMode::Playing, 2},
                                                  {TMediaMode::Paused, 5},
                                                  {TMediaMode::Open, 6}};
  for (auto [mode, expected] : modes) {
    device.devices[1].mode = mode;
    EXPECT_EQ(player.Mode(), expected);
  }
  EXPECT_FALSE(player.Error);
}

TEST(MediaPlayer, DestructionClosesTheOpenDeviceWithoutLookingAtTheResult) {
  RecordingMediaDevice device;
  {
    TMediaPlayer player(device);
    OpenWave(player, "a.wav");
    // Set after the open, so that the close sent at the end of this scope fails.
    device.closeError = TMediaError::InvalidDeviceId;
  }
  EXPECT_EQ(device.log.back(), "close 1");
  { TMediaPlayer unused(device); }
  // A player that opened nothing sends nothing on destruction, so the log still holds just the
  // open and the close.
  EXPECT_EQ(device.log.size(), 2u);
}

TEST(MediaPlayer, DeviceTypeNames) {
  // Indexes wrap at 128: 128 reads as 0 and 140 as 12. 13 and 127 have no name and give an empty
  // string.
  const std::pair<unsigned, std::string_view> names[] = {
      {0, ""},  {1, "AVIVideo"}, {9, "Sequencer"}, {12, "WaveAudio"},
      {13, ""}, {127, ""},       {128, ""},        {140, "WaveAudio"}};
  for (auto [index, name] : names)
    EXPECT_EQ(TMediaPlayer::DeviceTypeName(static_cast<uint8_t>(index)), name) << index;
}

TEST(MediaPlayer, ServesAsAClipsPlayer) {
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  TMediaPlayerIface &iface = player;
  iface.SetFileName("clip.avi");
  iface.Open();
  iface.Play();
  EXPECT_EQ(device.Playing(), "clip.avi");
  EXPECT_EQ(device.Requests(), (Lines{"open - clip.avi", "play 1"}));
}

} // namespace
} // namespace vis
