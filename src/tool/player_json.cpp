/*
 * Collects the player's requests as JSON arrays through its Observer callback, until TakeJson
 * hands them out together with the player's present state. The callback holds a pointer to this
 * object, so the destructor detaches it; scene and player must both outlive the recorder.
 */
#include "tool/player_json.h"

#include "engine/motion/audio_file.h"

namespace vis::tool {

using json = nlohmann::ordered_json;

TPlayerCalls::TPlayerCalls(TKinetorama &scene, TMediaPlayer &player)
    : scene_(scene), player_(player) {
  player_.Observer = [this](TMediaPlayer::TRequest request) {
    switch (request) {
    case TMediaPlayer::TRequest::SetDeviceType:
      calls_.push_back(json::array({"SetDeviceType", player_.DeviceType}));
      break;
    case TMediaPlayer::TRequest::Open:
      // The index is looked up at the moment of the request, while FileName still names the file
      // being opened.
      calls_.push_back(json::array({"Open", IndexOf(player_.FileName)}));
      break;
    case TMediaPlayer::TRequest::Play:
      calls_.push_back(json::array({"Play"}));
      break;
    case TMediaPlayer::TRequest::Stop:
      calls_.push_back(json::array({"Stop"}));
      break;
    case TMediaPlayer::TRequest::Close:
      calls_.push_back(json::array({"Close"}));
      break;
    }
  };
}

TPlayerCalls::~TPlayerCalls() {
  player_.Observer = nullptr;
}

int32_t TPlayerCalls::IndexOf(const std::string &fileName) const {
  // An empty name matches no entry, and of several entries with the same name the first wins.
  for (size_t i = 0; i < scene_.AudioFiles.size(); ++i)
    if (!fileName.empty() && scene_.AudioFiles[i]->FileName == fileName)
      return static_cast<int32_t>(i);
  return -1;
}

json TPlayerCalls::TakeJson() {
  json j;
  const uint8_t mode = player_.Mode(); // a status request: changes nothing
  j["Mode"] = mode;
  j["Error"] = player_.Error;
  j["NextAudioFile"] = scene_.NextAudioFile;
  if (mode == TMediaPlayer::ModePlaying)
    j["Playing"] = IndexOf(player_.FileName);
  else
    j["Playing"] = nullptr;
  j["Calls"] = std::move(calls_);
  // The move leaves calls_ null; without a fresh array, a tick without requests would show null
  // instead of an empty list.
  calls_ = json::array();
  return j;
}

} // namespace vis::tool
