/*
 * Plays sounds through the page's audio object, with a set of open ids as the gate. Open checks
 * the request, finds the sound in the memory folder and registers an id with the page; the other
 * calls answer InvalidDeviceId for an id outside that set and never reach the page with it. Close,
 * or the destructor for ids still open, releases the page's side.
 */
#include "platform/web/web_media_device.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>

// The page's side (vistrelle.js): sounds by the path of their copy, devices by id, times
// in milliseconds. Opening answers -1 for a sound the page could not decode.
// clang-format off
EM_JS(int, vis_audio_open, (int id, const char *path), {
  return Module.vistrelleAudio ? Module.vistrelleAudio.open(id, UTF8ToString(path)) : -1;
});
// Without an audio object on the page, this and the calls below do nothing or answer 0.
EM_JS(void, vis_audio_close, (int id), { Module.vistrelleAudio && Module.vistrelleAudio.close(id); });
EM_JS(void, vis_audio_play, (int id), { Module.vistrelleAudio && Module.vistrelleAudio.play(id); });
EM_JS(void, vis_audio_stop, (int id), { Module.vistrelleAudio && Module.vistrelleAudio.stop(id); });
EM_JS(void, vis_audio_rewind, (int id), { Module.vistrelleAudio && Module.vistrelleAudio.rewind(id); });
EM_JS(int, vis_audio_length, (int id), {
  return Module.vistrelleAudio ? Module.vistrelleAudio.length(id) : 0;
});
EM_JS(int, vis_audio_position, (int id), {
  return Module.vistrelleAudio ? Module.vistrelleAudio.position(id) : 0;
});
EM_JS(int, vis_audio_playing, (int id), {
  return Module.vistrelleAudio && Module.vistrelleAudio.playing(id) ? 1 : 0;
});
// clang-format on

namespace vis {

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
} // namespace

TWebMediaDevice::TWebMediaDevice(std::shared_ptr<TMemoryTempFolder> folder)
    : folder_(std::move(folder)) {}

// The page holds its own state per id, which destroying the set alone would not release.
TWebMediaDevice::~TWebMediaDevice() {
  for (TMediaDeviceId id : open_)
    vis_audio_close(id);
}

TMediaError TWebMediaDevice::Open(const std::optional<std::string> &type,
                                  const std::optional<std::string> &element, TMediaDeviceId &id) {
  if (!element || element->empty())
    return TMediaError::DeviceTypeRequired;
  // A missing type is accepted; a given one is compared without regard to case.
  if (type) {
    const std::string t = Lower(*type);
    if (t != "waveaudio" && t != "sequencer")
      return TMediaError::UnsupportedDeviceType;
  }
  // Checked before the page is asked, so an unknown path reports FileNotFound and only a sound the
  // page rejects reports InvalidFile.
  if (!folder_ || !folder_->Find(*element))
    return TMediaError::FileNotFound;
  const TMediaDeviceId next = nextId_;
  if (vis_audio_open(next, element->c_str()) < 0)
    return TMediaError::InvalidFile;
  // Advanced only after a successful open, so a failed one uses up no id. After 0xFFFF the count
  // returns to 1, which keeps 0 from being handed out.
  nextId_ = static_cast<TMediaDeviceId>(nextId_ == 0xFFFF ? 1 : nextId_ + 1);
  open_.insert(next);
  id = next;
  return TMediaError::Ok;
}

TMediaError TWebMediaDevice::Close(TMediaDeviceId id) {
  // erase returns the number removed, so a second Close of the same id fails here and the page is
  // told once.
  if (!open_.erase(id))
    return TMediaError::InvalidDeviceId;
  vis_audio_close(id);
  return TMediaError::Ok;
}

TMediaError TWebMediaDevice::Play(TMediaDeviceId id) {
  if (!open_.contains(id))
    return TMediaError::InvalidDeviceId;
  vis_audio_play(id);
  return TMediaError::Ok;
}

TMediaError TWebMediaDevice::SeekToStart(TMediaDeviceId id) {
  if (!open_.contains(id))
    return TMediaError::InvalidDeviceId;
  vis_audio_rewind(id);
  return TMediaError::Ok;
}

TMediaError TWebMediaDevice::Stop(TMediaDeviceId id) {
  if (!open_.contains(id))
    return TMediaError::InvalidDeviceId;
  vis_audio_stop(id);
  return TMediaError::Ok;
}

TMediaError TWebMediaDevice::Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) {
  if (!open_.contains(id))
    return TMediaError::InvalidDeviceId;
  switch (item) {
  case TMediaStatusItem::Length:
    // A negative length becomes 0; cast directly, -1 would read as 4294967295.
    value = static_cast<uint32_t>(std::max(vis_audio_length(id), 0));
    return TMediaError::Ok;
  case TMediaStatusItem::Position:
    value = static_cast<uint32_t>(vis_audio_position(id));
    return TMediaError::Ok;
  case TMediaStatusItem::Mode:
    value =
        static_cast<uint32_t>(vis_audio_playing(id) ? TMediaMode::Playing : TMediaMode::Stopped);
    return TMediaError::Ok;
  }
  // Reached only for an item outside the three cases; value is then left unchanged.
  return TMediaError::UnsupportedFunction;
}

} // namespace vis
