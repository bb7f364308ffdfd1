/*
 * Owns the media device and the single player built on it, and passes that player to
 * RunSceneSounds at each scene step.
 */
#include "engine/motion/scene_sound_player.h"

#include "engine/motion/scene_sounds.h"

namespace vis {

TSceneSoundPlayer::TSceneSoundPlayer(std::unique_ptr<TMediaDevice> device)
    : device_(std::move(device)), player_(std::make_unique<TMediaPlayer>(*device_)) {}

TSceneSoundPlayer::~TSceneSoundPlayer() {
  player_->FileName.clear();
  player_->Close();
  player_.reset();
}

void TSceneSoundPlayer::Step(TKinetorama &scene) {
  RunSceneSounds(scene, *player_);
}

} // namespace vis
