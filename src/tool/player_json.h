#pragma once
#include "engine/kinetorama.h"
#include "engine/motion/media_player.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace vis::tool {

// Records the requests made of the scene's player, tick by tick, for the trace's
// "Player" member; Open names the audio file's index (-1: a clip's sound track).
class TPlayerCalls {
public:
  TPlayerCalls(TKinetorama &scene, TMediaPlayer &player);
  ~TPlayerCalls();
  TPlayerCalls(const TPlayerCalls &) = delete;
  TPlayerCalls &operator=(const TPlayerCalls &) = delete;

  // {"Mode", "Error", "NextAudioFile", "Playing", "Calls"}; the calls are forgotten.
  nlohmann::ordered_json TakeJson();

private:
  int32_t IndexOf(const std::string &fileName) const;

  TKinetorama &scene_;
  TMediaPlayer &player_;
  nlohmann::ordered_json calls_ = nlohmann::ordered_json::array();
};

} // namespace vis::tool
