/*
 * Runs the scene's sound schedule tick by tick against a recording device and compares the
 * requests that come out with the expected ones. Scene and player are the real ones, and sounds
 * are ended by hand, so no test waits for playback. The device counts ids up from 1 with each
 * successful open, which tells what an expected "close 1" or "play 2" refers to. A second group,
 * built outside Windows, checks which clips are lent the scene's player and when they lose it
 * again.
 */
#include "engine/motion/scene_sounds.h"

#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/media_player.h"
#include "engine/motion/moving.h"
#include "engine/motion/scene_sound_player.h"
#include "engine/sprite.h"
#include "images/avi_image.h"
#include "images/avi_source.h"
#include "motion/recording_media_device.h"
#if !defined(_WIN32)
#include "platform/linux/posix_temp_folder.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace vis {
namespace {

namespace fs = std::filesystem;
using test::RecordingMediaDevice;
using Lines = std::vector<std::string>;

// One schedule entry, given to AddItem in this field order. The test loop counts ticks from 1, so
// a 0 never matches, and stop counts only together with stopAt: {2, 3, false} sends nothing at
// tick 3, while {0, 7, true} starts nothing and stops at 7 what plays then.
struct Entry {
  int32_t start, stop;
  bool stopAt;
};
// A sound without entries is a background: it may start from tick 4 on, while nothing else plays.
// In the cases, deviceType 9 is requested as "Sequencer" and 0 as no type, logged as "-".
struct SoundSetup {
  std::string file; // "" = a sound without a file name
  std::vector<Entry> entries;
  uint8_t deviceType = TAudioFile::WaveAudio;
};

struct ScheduleCase {
  const char *name;
  std::vector<SoundSetup> sounds;
  int ticks;                   // ticks 1 .. ticks are run
  std::set<int> soundEndsAt;   // before these ticks the playing sound comes to its end
  std::set<std::string> fails; // files that cannot be opened
  Lines expected;              // "tick: request, request" for each tick with requests
  bool error = false;
};

// The search for the next sound begins behind the file that started last. In
// FilesBeforeTheSearchStartAreNotLookedAt b.wav starts at tick 4, so at tick 6 the search begins
// at c.wav, which starts as a background, and the entry of a.wav for that same tick is passed
// over.
const ScheduleCase kScheduleCases[] = {
    {"BackgroundStartsAtTickFour", {{"a.wav", {}}}, 6, {}, {}, {"4: open WaveAudio a.wav, play 1"}},
    {"BackgroundStartsAgainOnceItHasEnded",
     {{"a.wav", {}}},
     8,
     {7},
     {},
     {"4: open WaveAudio a.wav, play 1", "7: close 1, open WaveAudio a.wav, play 2"}},
    {"TwoBackgroundsAlternate",
     {{"a.wav", {}}, {"b.wav", {}}},
     10,
     {6, 9},
     {},
     {"4: open WaveAudio a.wav, play 1", "6: close 1, open WaveAudio b.wav, play 2",
      "9: close 2, open WaveAudio a.wav, play 3"}},
    {"EntryStartsAtItsTick",
     {{"a.wav", {{2, 0, false}}}},
     4,
     {},
     {},
     {"2: open WaveAudio a.wav, play 1"}},
    {"EntryAtTickZeroNeverStarts", {{"a.wav", {{0, 0, false}}}}, 5, {}, {}, {}},
    {"EntryReplacesWhatPlays",
     {{"a.wav", {}}, {"b.wav", {{6, 0, false}}}},
     7,
     {},
     {},
     {"4: open WaveAudio a.wav, play 1", "6: close 1, open WaveAudio b.wav, play 2"}},
    {"EntryStopsWhatPlaysAtItsStopTick",
     {{"a.wav", {}}, {"b.wav", {{0, 7, true}}}},
     8,
     {},
     {},
     {"4: open WaveAudio a.wav, play 1", "7: stop 1"}},
    {"StopTickWithoutStopAtTickDoesNothing",
     {{"a.wav", {{2, 3, false}}}},
     4,
     {},
     {},
     {"2: open WaveAudio a.wav, play 1"}},
    {"StopWhileNothingPlaysSendsNothing", {{"a.wav", {{0, 2, true}}}}, 3, {}, {}, {}},
    {"FilesBeforeTheSearchStartAreNotLookedAt",
     {{"a.wav", {{6, 0, false}}}, {"b.wav", {}}, {"c.wav", {}}},
     7,
     {6},
     {},
     {"4: open WaveAudio b.wav, play 1", "6: close 1, open WaveAudio c.wav, play 2"}},
    {"SearchStartsOverWhenNoSoundStarted",
     {{"a.wav", {{3, 0, false}}}, {"b.wav", {{0, 0, false}}}},
     3,
     {},
     {},
     {"3: open WaveAudio a.wav, play 1"}},
    {"SoundsKeepTheirDeviceType",
     {{"a.mid", {{1, 0, false}}, 9}, {"b.avi", {{2, 0, false}}, 0}},
     2,
     {},
     {},
     {"1: open Sequencer a.mid, play 1", "2: close 1, open - b.avi, play 2"}},
    {"FailedOpenSilencesEverySound",
     {{"a.wav", {}}, {"b.wav", {{5, 0, false}}}},
     8,
     {},
     {"a.wav"},
     {"4: open WaveAudio a.wav"},
     true},
    {"SoundWithoutFileNameSetsError",
     {{"", {{2, 0, false}}}, {"b.wav", {{3, 0, false}}}},
     4,
     {},
     {},
     {},
     true},
};

// googletest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the struct's bytes.
void PrintTo(const ScheduleCase &c, std::ostream *os) {
  *os << c.name;
}

class SceneSoundSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(SceneSoundSchedule, StartsAndStopsTheSounds) {
  const ScheduleCase &c = GetParam();
  TKinetorama scene;
  for (const auto &sound : c.sounds) {
    auto file = std::make_unique<TAudioFile>();
    file->FileName = sound.file;
    file->DeviceType = sound.deviceType;
    for (const auto &e : sound.entries)
      file->AddItem(e.start, e.stop, e.stopAt);
    scene.AudioFiles.push_back(std::move(file));
  }
  RecordingMediaDevice device;
  // Opens fail by file name. One failure reaches further than its own file: after a.wav fails at
  // tick 4, the entry of b.wav at tick 5 sends no request either.
  for (const auto &f : c.fails)
    device.openErrors[f] = TMediaError::FileNotFound;
  TMediaPlayer player(device);

  Lines got;
  // Number of requests already reported. The log only grows, so the index stays valid between
  // ticks: with 2 requests seen at tick 4, tick 6 reads on from index 2.
  size_t seen = 0;
  for (int tick = 1; tick <= c.ticks; ++tick) {
    // Sounds end before the schedule runs, so the same tick can already start the next one: an end
    // at 7 gives "7: close 1, open WaveAudio a.wav, play 2".
    if (c.soundEndsAt.count(tick))
      device.FinishAll();
    scene.Tick = tick;
    RunSceneSounds(scene, player);
    const Lines requests = device.Requests();
    std::string line;
    for (; seen < requests.size(); ++seen)
      line += (line.empty() ? "" : ", ") + requests[seen];
    if (!line.empty())
      got.push_back(std::to_string(tick) + ": " + line);
  }
  EXPECT_EQ(got, c.expected);
  EXPECT_EQ(player.Error, c.error);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(SceneSounds, SceneSoundSchedule, ::testing::ValuesIn(kScheduleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Watches NextAudioFile itself: the start of a.wav moves it to 1, and the start of c.wav, the last
// file at index 2, wraps it to 0.
TEST(SceneSounds, SearchResumesBehindTheFileThatStarted) {
  TKinetorama scene;
  for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
    scene.AudioFiles.push_back(std::make_unique<TAudioFile>());
    scene.AudioFiles.back()->FileName = name;
  }
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  scene.Tick = 4;
  RunSceneSounds(scene, player);
  EXPECT_EQ(scene.NextAudioFile, 1);
  device.FinishAll();
  scene.NextAudioFile = 2;
  RunSceneSounds(scene, player);
  EXPECT_EQ(device.Playing(), "c.wav");
  EXPECT_EQ(scene.NextAudioFile, 0);
}

// Ten ticks go well past the background start at 4. The raw log is checked instead of Requests(),
// so even a status request fails the test.
TEST(SceneSounds, PlaySoundOffSendsNoRequest) {
  TKinetorama scene;
  scene.AudioFiles.push_back(std::make_unique<TAudioFile>());
  scene.AudioFiles.back()->FileName = "a.wav";
  scene.PlaySound = false;
  RecordingMediaDevice device;
  TMediaPlayer player(device);
  for (int tick = 1; tick <= 10; ++tick) {
    scene.Tick = tick;
    RunSceneSounds(scene, player);
  }
  EXPECT_TRUE(device.log.empty());
  EXPECT_EQ(scene.NextAudioFile, 0);
}

// A device that a test keeps looking at after the scene has taken it over.
class SharedRecordingDevice : public TMediaDevice {
public:
  // Keeps a reference and owns nothing, so the recorder must outlive the scene that destroys this
  // object.
  explicit SharedRecordingDevice(RecordingMediaDevice &to) : to_(to) {}
  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override {
    return to_.Open(type, element, id);
  }
  TMediaError Close(TMediaDeviceId id) override { return to_.Close(id); }
  TMediaError Play(TMediaDeviceId id) override { return to_.Play(id); }
  TMediaError SeekToStart(TMediaDeviceId id) override { return to_.SeekToStart(id); }
  TMediaError Stop(TMediaDeviceId id) override { return to_.Stop(id); }
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override {
    return to_.Status(id, item, value);
  }

private:
  RecordingMediaDevice &to_;
};

// The recorder stands outside the inner block, so its log can be read after the scene is gone. As
// a.wav still plays when the block ends, "close 1" comes from the scene's destruction.
TEST(SceneSounds, TheSceneRunsItsScheduleEachTickAndClosesThePlayerAtItsEnd) {
  RecordingMediaDevice device;
  {
    TKinetorama scene;
    scene.AudioFiles.push_back(std::make_unique<TAudioFile>());
    scene.AudioFiles.back()->FileName = "a.wav";
    scene.Sounds =
        std::make_unique<TSceneSoundPlayer>(std::make_unique<SharedRecordingDevice>(device));
    scene.LoopLength = 10;
    for (int i = 0; i < 4; ++i)
      scene.NextTick();
    EXPECT_EQ(device.Playing(), "a.wav");
  }
  EXPECT_EQ(device.Requests(), (Lines{"open WaveAudio a.wav", "play 1", "close 1"}));
}

// Linux only: the clips' sound copies go into the Linux port's private temporary folder.
#if !defined(_WIN32)
// A clip reader that finds a video stream and one sound track in any file.
class FakeClipSource : public TAviSource {
public:
  FakeClipSource() {
    info_.HasVideo = true;
    info_.Length = 10;
    info_.Rate = 10;
    info_.Scale = 1;
    info_.AudioStreamCount = 1;
  }
  const TAviStreamInfo &Info() const override { return info_; }
  void ReadFrame(int32_t, TBitmap &) override {}

private:
  TAviStreamInfo info_;
};

// Ignores the path, so the fixture's text file passes as a clip.
std::unique_ptr<TAviSource> OpenFakeClip(const std::string &) {
  return std::make_unique<FakeClipSource>();
}

// Sprites with clip frames, a clip reader that needs no codecs and a folder for the
// clips' sound copies.
class SceneSoundClips : public ::testing::Test {
protected:
  void SetUp() override {
    // Saved before anything can fail: googletest runs TearDown even after a fatal failure in
    // SetUp, and the old factory is put back there.
    saved_ = AviSourceFactory();
    RegisterAviSourceFactory(&OpenFakeClip);
    // mkdtemp needs the six X at the end and overwrites them in place, so pattern then holds the
    // real directory name.
    std::string pattern = PosixTempBase() + "/vistrelle-sound-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    folder_ = OpenPosixTempFolder({base_.string(), false});
    clipPath_ = base_ / "clip.avi";
    std::ofstream(clipPath_) << "not really a clip";
  }
  // Goes from user to used: first the sprites with their clips, then the folder object, then the
  // directory on disk. The factory is global, so without the restore later tests would get fake
  // clips.
  void TearDown() override {
    scene_.Sprites.clear();
    folder_.reset();
    RegisterAviSourceFactory(saved_);
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // A sprite with a picture frame and then a clip frame.
  TSprite &AddClipSprite(bool hidden) {
    int32_t index = 0;
    TSprite &sprite = scene_.AddSprite(index);
    sprite.Hidden = hidden;
    sprite.AddFrame();
    TFrame &frame = sprite.AddFrame();
    frame.HasMedia = true;
    frame.MediaFormat = mfAvi;
    auto clip = std::make_unique<TAVIImage>([] { return 1000u; }, folder_);
    clip->Open(clipPath_.string());
    frame.Media = std::move(clip);
    sprite.FrameIndex = 1;
    return sprite;
  }
  // Relies on AddClipSprite putting the clip at index 1. It is also called after MediaFormat was
  // changed, so AviMedia() must still give the clip then.
  static TAVIImage &ClipOf(TSprite &sprite) { return *sprite.Frames()[1]->AviMedia(); }

  TKinetorama scene_;
  RecordingMediaDevice device_;
  TMediaPlayer player_{device_};
  TAviSourceFactory saved_ = nullptr;
  fs::path base_, clipPath_;
  std::shared_ptr<TTempFolder> folder_;
};

TEST_F(SceneSoundClips, VisibleSpritesGetThePlayerHiddenOnesDoNot) {
  TSprite &shown = AddClipSprite(false);
  TSprite &hidden = AddClipSprite(true);
  ASSERT_FALSE(ClipOf(shown).SoundFile().empty());
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(shown).Player, &player_);
  EXPECT_EQ(ClipOf(hidden).Player, nullptr);
}

TEST_F(SceneSoundClips, FramesWithoutTheAviFormatGetNoPlayer) {
  TSprite &sprite = AddClipSprite(false);
  sprite.Frames()[1]->MediaFormat = mfGif;
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(sprite).Player, nullptr);
}

TEST_F(SceneSoundClips, ClipsGetNoPlayerWithPlaySoundOff) {
  TSprite &sprite = AddClipSprite(false);
  scene_.PlaySound = false;
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(sprite).Player, nullptr);
}

// An error silences the scheduled sounds, as the failed open among the cases shows, but lending
// the player to clips goes on.
TEST_F(SceneSoundClips, ClipsGetThePlayerAlsoAfterAnError) {
  TSprite &sprite = AddClipSprite(false);
  player_.Error = true;
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(sprite).Player, &player_);
}

// Plays the clip's part by hand after a first run has lent the player, then hides the sprite and
// marks it changed. The second run must take the player away and stop device 1, the one the clip
// opened.
TEST_F(SceneSoundClips, HiddenChangedSpriteLosesThePlayerAndStopsItsTrack) {
  TSprite &sprite = AddClipSprite(false);
  RunSceneSounds(scene_, player_);
  TAVIImage &clip = ClipOf(sprite);
  // The clip starts its track as it shows its first picture.
  clip.Player->SetFileName(clip.SoundFile());
  clip.Player->Open();
  clip.Player->Play();
  clip.Player = &player_; // lent again, not yet used
  sprite.Hidden = true;
  sprite.Moving().NeedsRedraw = true;
  // Leaves out the open and play sent so far, so the comparison sees only what the second run
  // sends.
  const size_t before = device_.Requests().size();
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(clip.Player, nullptr);
  const Lines requests = device_.Requests();
  const Lines after(requests.begin() + static_cast<long>(before), requests.end());
  EXPECT_EQ(after, Lines{"stop 1"});
}

// The player holds other.wav and not the clip's own track, so taking it from the clip must send
// the device nothing.
TEST_F(SceneSoundClips, HiddenSpriteLeavesOtherSoundsPlaying) {
  TSprite &sprite = AddClipSprite(true);
  sprite.Moving().NeedsRedraw = true;
  ClipOf(sprite).Player = &player_;
  player_.FileName = "other.wav";
  player_.Open();
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(sprite).Player, nullptr);
  EXPECT_EQ(device_.Requests(), Lines{"open - other.wav"});
}

// Unlike in the test before, NeedsRedraw is not set: being hidden is not enough to lose the
// player.
TEST_F(SceneSoundClips, HiddenSpriteThatDidNotChangeKeepsThePlayer) {
  TSprite &sprite = AddClipSprite(true);
  ClipOf(sprite).Player = &player_;
  RunSceneSounds(scene_, player_);
  EXPECT_EQ(ClipOf(sprite).Player, &player_);
}

#endif

} // namespace
} // namespace vis
