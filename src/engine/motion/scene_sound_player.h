#pragma once
#include "engine/motion/media_device.h"
#include "engine/motion/media_player.h"
#include "engine/scene_sounds.h"

#include <memory>

namespace vis {

// The scene's sound step with the scene's one player, over the system's media
// services. Install it as TKinetorama::Sounds.
class TSceneSoundPlayer : public TSceneSounds {
public:
  explicit TSceneSoundPlayer(std::unique_ptr<TMediaDevice> device);
  // Empties the player's file name and closes it (errors ignored) before it goes, so
  // that no sound file stays held.
  ~TSceneSoundPlayer() override;
  TSceneSoundPlayer(const TSceneSoundPlayer &) = delete;
  TSceneSoundPlayer &operator=(const TSceneSoundPlayer &) = delete;

  void Step(TKinetorama &scene) override;

  TMediaPlayer &Player() { return *player_; }
  TMediaDevice &Device() { return *device_; }

private:
  std::unique_ptr<TMediaDevice> device_;
  std::unique_ptr<TMediaPlayer> player_; // goes before the device
};

} // namespace vis
