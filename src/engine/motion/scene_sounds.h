#pragma once
#include <cstdint>

namespace vis {

class TKinetorama;
class TMediaPlayer;
class TAudioFile;
class TAudioItem;

// The scene's sound step, run at the start of every tick with the scene's Tick: starts,
// replaces and stops the scene's sounds on the one player, lends the player to the AVI
// clips of visible sprites and takes it back from the clip of a sprite that was just
// hidden. Does nothing while PlaySound is off; swallows every exception.
void RunSceneSounds(TKinetorama &scene, TMediaPlayer &player);

// One tick of a sound's schedule: a sound without entries starts from tick 4 on while
// nothing plays; otherwise each entry gets its tick.
void ScheduleTick(TAudioFile &file, int32_t tick, TMediaPlayer &player);
// One tick of one entry: starts its sound at StartTick, stops what plays at StopTick.
void ScheduleTick(TAudioItem &item, int32_t tick, TMediaPlayer &player);
// Starts the entry's sound; a failure sets the player's Error.
void StartSound(TAudioItem &item, TMediaPlayer &player);
// Stops whatever plays, whether or not it is this entry's sound.
void StopSound(TAudioItem &item, TMediaPlayer &player);

// Opens the sound on the player and, unless that failed, plays it. Throws
// std::runtime_error for a sound without a file name.
void StartAudioFile(TAudioFile &file, TMediaPlayer &player);

} // namespace vis
