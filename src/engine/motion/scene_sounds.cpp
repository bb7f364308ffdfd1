/*
 * Each tick, RunSceneSounds first runs the sound schedules, then hands the shared player to AVI
 * clips, then withdraws it from hidden ones. The schedules go from a sound to its entries, and
 * both ways of starting a sound end in StartAudioFile. The player's Error acts as a common brake:
 * once it is set, the tick, start and stop functions return without doing anything.
 */
#include "engine/motion/scene_sounds.h"

#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/media_player.h"
#include "engine/motion/moving.h"
#include "engine/sprite.h"

#include <stdexcept>

namespace vis {

namespace {

bool IsPlaying(TMediaPlayer &player) {
  return player.Mode() == TMediaPlayer::ModePlaying;
}

TAVIImage *ClipOf(const TFrame &frame) {
  if (!frame.HasMedia || frame.MediaFormat != mfAvi)
    return nullptr;
  return frame.AviMedia();
}

void RunSchedules(TKinetorama &scene, TMediaPlayer &player) {
  auto &files = scene.AudioFiles;
  const auto count = static_cast<int32_t>(files.size());
  if (IsPlaying(player)) {
    // A scheduled entry may replace or stop what plays.
    for (auto &file : files)
      ScheduleTick(*file, scene.Tick, player);
    return;
  }
  // Nothing plays: search on from where the last search stopped, up to the first
  // sound that starts.
  while (scene.NextAudioFile >= 0 && scene.NextAudioFile < count && !IsPlaying(player)) {
    // The index moves on even when this sound starts: if sound 1 of 3 starts, the next search
    // begins at 2. Running past the end brings it back to 0.
    ScheduleTick(*files[static_cast<size_t>(scene.NextAudioFile)], scene.Tick, player);
    ++scene.NextAudioFile;
  }
  if (scene.NextAudioFile >= count || scene.NextAudioFile < 0)
    scene.NextAudioFile = 0;
}

void LendPlayerToClips(TKinetorama &scene, TMediaPlayer &player) {
  for (auto &sprite : scene.Sprites) {
    if (sprite->Hidden)
      continue;
    for (auto &frame : sprite->Frames())
      if (TAVIImage *clip = ClipOf(*frame))
        clip->Player = &player;
  }
}

void SilenceHiddenClips(TKinetorama &scene, TMediaPlayer &player) {
  for (auto &sprite : scene.Sprites) {
    if (sprite->Frames().empty() || !sprite->Moving().NeedsRedraw)
      continue;
    const TFrame &frame = *sprite->Frames()[static_cast<size_t>(sprite->CurrentFrameIndex())];
    TAVIImage *clip = ClipOf(frame);
    if (!clip || clip->SoundFile().empty() || !sprite->Hidden)
      continue;
    // All clips share one player, so the file name tells whether this clip's sound is the one
    // loaded; any other sound plays on.
    clip->Player = nullptr;
    if (player.FileName == clip->SoundFile())
      player.Stop();
  }
}

} // namespace

void StartAudioFile(TAudioFile &file, TMediaPlayer &player) {
  player.SetDeviceType(file.DeviceType);
  if (file.FileName.empty())
    throw std::runtime_error("The sound has no file");
  player.FileName = file.FileName;
  player.Open();
  if (!player.Error)
    player.Play();
}

void ScheduleTick(TAudioFile &file, int32_t tick, TMediaPlayer &player) {
  if (player.Error)
    return;
  try {
    // Later ticks pass this test too, so a sound without entries can start again after it has
    // ended.
    if (file.Items.empty() && !IsPlaying(player) && tick >= 4) {
      StartAudioFile(file, player);
      return;
    }
    for (auto &item : file.Items)
      ScheduleTick(*item, tick, player);
  } catch (...) {
    player.Error = true;
  }
}

void ScheduleTick(TAudioItem &item, int32_t tick, TMediaPlayer &player) {
  if (player.Error)
    return;
  // Start comes before stop: with StartTick and StopTick both 8 and StopAtTick set, tick 8 starts
  // the sound and stops it at once.
  if (tick == item.StartTick)
    StartSound(item, player);
  if (item.StopAtTick && tick == item.StopTick)
    StopSound(item, player);
}

void StartSound(TAudioItem &item, TMediaPlayer &player) {
  if (player.Error || !item.AudioFile)
    return;
  try {
    StartAudioFile(*item.AudioFile, player);
  } catch (...) {
    player.Error = true;
  }
}

void StopSound(TAudioItem &, TMediaPlayer &player) {
  if (player.Error)
    return;
  try {
    if (IsPlaying(player))
      player.Stop();
  } catch (...) {
    // a sound that cannot be stopped ends by itself
  }
}

void RunSceneSounds(TKinetorama &scene, TMediaPlayer &player) {
  if (!scene.PlaySound)
    return;
  try {
    // One try spans all three steps, so an exception in the schedules also skips the lending and
    // withdrawing for this tick.
    RunSchedules(scene, player);
    LendPlayerToClips(scene, player);
    SilenceHiddenClips(scene, player);
  } catch (...) {
    // the tick goes on silently
  }
}

} // namespace vis
