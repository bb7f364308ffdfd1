// The player's entry points for vistrelle.js. Results stay in the module until the next
// call of the same kind; errors leave their text for vis_error().
#include "base/ansi_text.h"
#include "base/stream.h"
#include "engine/text_rasterizer_registry.h"
#include "host/config_dialog.h"
#include "platform/freetype/freetype_text.h"
#include "platform/web/bundled_fonts.h"
#include "platform/web/web_scene.h"
#include "platform/web/web_session.h"
#include "scenefile/file_checksum.h"

#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <new>
#include <string>

using namespace vis;

namespace {
std::string &LastError() {
  static std::string text;
  return text;
}
TRgbaPicture &LastPicture() {
  static TRgbaPicture picture;
  return picture;
}

std::map<int32_t, std::unique_ptr<TWebSession>> &Sessions() {
  static std::map<int32_t, std::unique_ptr<TWebSession>> sessions;
  return sessions;
}
TWebSession *SessionOf(int32_t id) {
  auto it = Sessions().find(id);
  return it == Sessions().end() ? nullptr : it->second.get();
}

// A JSON string of a Windows-1252 text.
std::string JsonText(std::string_view ansi) {
  std::string out = "\"";
  for (char c : AnsiToUtf8(ansi)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}
std::string JsonLines(const std::vector<AnsiString> &lines) {
  std::string out = "[";
  for (size_t i = 0; i < lines.size(); ++i)
    out += (i ? "," : "") + JsonText(lines[i]);
  return out + "]";
}

// The i-th sound copy of a session: its path and bytes.
const std::vector<uint8_t> *SoundOf(int32_t id, int32_t i, std::string *path = nullptr) {
  TWebSession *s = SessionOf(id);
  if (!s)
    return nullptr;
  const std::vector<std::string> names = s->Sounds().List();
  if (i < 0 || static_cast<size_t>(i) >= names.size())
    return nullptr;
  const std::string full = s->Sounds().PathOf(names[i]);
  if (path)
    *path = full;
  return s->Sounds().Find(full);
}
// Runs f; any failure is kept for vis_error() and reported as false.
template <class F> bool Guarded(F f) {
  try {
    f();
    return true;
  } catch (const std::bad_alloc &) {
    LastError() = "Out of memory: the scene is too large for this browser.";
  } catch (const std::exception &e) {
    LastError() = e.what();
  }
  return false;
}
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *vis_error() {
  return LastError().c_str();
}

// Text frames render with the font files in `fontFolder` (of the module's file system).
EMSCRIPTEN_KEEPALIVE int vis_init(const char *fontFolder) {
  return Guarded([&] {
    SetTextRasterizer(std::make_shared<TFreeTypeTextRasterizer>(
        std::make_unique<TBundledFontLocator>(fontFolder)));
  });
}

// 1 when the picture is ready in vis_picture_*, 0 on failure.
EMSCRIPTEN_KEEPALIVE int vis_render(const uint8_t *bytes, uint32_t size, int32_t width,
                                    int32_t height, uint32_t seed, int32_t ticks, int container,
                                    int sprites) {
  LastPicture() = {};
  return Guarded([&] {
    TWebSceneOptions o{width, height, seed, container != 0, sprites != 0};
    LastPicture() = RenderWebScene({bytes, size}, o, ticks);
  });
}

EMSCRIPTEN_KEEPALIVE const uint8_t *vis_picture_rgba() {
  return LastPicture().Rgba.data();
}
EMSCRIPTEN_KEEPALIVE int32_t vis_picture_width() {
  return LastPicture().Width;
}
EMSCRIPTEN_KEEPALIVE int32_t vis_picture_height() {
  return LastPicture().Height;
}
EMSCRIPTEN_KEEPALIVE void vis_picture_free() {
  LastPicture() = {};
}

// 1 when a saver file's stored checksum matches its bytes.
EMSCRIPTEN_KEEPALIVE int vis_checksum_ok(const uint8_t *bytes, uint32_t size) {
  TSpanStream stream(std::span<const uint8_t>(bytes, size));
  return ComputeFileChecksum(stream).Ok() ? 1 : 0;
}

// A playing scene: its id (above 0), or 0 on failure.
EMSCRIPTEN_KEEPALIVE int32_t vis_session_open(const uint8_t *bytes, uint32_t size, int32_t width,
                                              int32_t height, uint32_t seed, int container,
                                              int sprites, int sound) {
  static int32_t nextId = 1;
  int32_t id = 0;
  Guarded([&] {
    TWebSession::TOptions o;
    o.Scene = {width, height, seed, container != 0, sprites != 0};
    o.Sound = sound != 0;
    auto session = std::make_unique<TWebSession>(std::span<const uint8_t>(bytes, size), o);
    id = nextId++;
    Sessions().emplace(id, std::move(session));
  });
  return id;
}

EMSCRIPTEN_KEEPALIVE void vis_session_close(int32_t id) {
  Sessions().erase(id);
}

// One tick: the number of rectangles it changed (vis_session_rects), or -1 on failure.
EMSCRIPTEN_KEEPALIVE int32_t vis_session_tick(int32_t id) {
  TWebSession *s = SessionOf(id);
  if (!s)
    return -1;
  return Guarded([&] { s->Tick(); }) ? static_cast<int32_t>(s->Changed().size()) : -1;
}

// left, top, right, bottom of each changed rectangle.
EMSCRIPTEN_KEEPALIVE const int32_t *vis_session_rects(int32_t id) {
  TWebSession *s = SessionOf(id);
  static_assert(sizeof(TRect) == 4 * sizeof(int32_t));
  return s ? &s->Changed().data()->Left : nullptr;
}

EMSCRIPTEN_KEEPALIVE const uint8_t *vis_session_rgba(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? s->Rgba().data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int32_t vis_session_width(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? s->Width() : 0;
}
EMSCRIPTEN_KEEPALIVE int32_t vis_session_height(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? s->Height() : 0;
}

// The tick interval in milliseconds.
EMSCRIPTEN_KEEPALIVE int32_t vis_session_interval(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? s->Scene().TimerInterval : 0;
}
// Frames per second as the configuration dialog shows and sets them (0 to 39); the new
// interval.
EMSCRIPTEN_KEEPALIVE int32_t vis_session_fps(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? FramesPerSecond(s->Scene().TimerInterval) : 0;
}
EMSCRIPTEN_KEEPALIVE int32_t vis_session_set_fps(int32_t id, int32_t fps) {
  TWebSession *s = SessionOf(id);
  if (!s)
    return 0;
  s->Scene().TimerInterval = TimerIntervalForFps(fps);
  return s->Scene().TimerInterval;
}

EMSCRIPTEN_KEEPALIVE int vis_session_play_sound(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s && s->Scene().PlaySound ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void vis_session_set_play_sound(int32_t id, int on) {
  if (TWebSession *s = SessionOf(id))
    s->Scene().PlaySound = on != 0;
}

EMSCRIPTEN_KEEPALIVE int32_t vis_session_clip_frames(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? s->ClipFrames() : 0;
}

// The sound copies: their count, then each one's path and bytes.
EMSCRIPTEN_KEEPALIVE int32_t vis_session_sound_count(int32_t id) {
  TWebSession *s = SessionOf(id);
  return s ? static_cast<int32_t>(s->Sounds().List().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char *vis_session_sound_path(int32_t id, int32_t i) {
  static std::string path;
  path.clear();
  SoundOf(id, i, &path);
  return path.c_str();
}
EMSCRIPTEN_KEEPALIVE const uint8_t *vis_session_sound_data(int32_t id, int32_t i) {
  const std::vector<uint8_t> *bytes = SoundOf(id, i);
  return bytes ? bytes->data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE uint32_t vis_session_sound_size(int32_t id, int32_t i) {
  const std::vector<uint8_t> *bytes = SoundOf(id, i);
  return bytes ? static_cast<uint32_t>(bytes->size()) : 0;
}

// The scene's About texts as a JSON object.
EMSCRIPTEN_KEEPALIVE const char *vis_session_about(int32_t id) {
  static std::string json;
  TWebSession *s = SessionOf(id);
  if (!s)
    return "{}";
  const TKinetorama &k = s->Scene();
  json = "{\"Caption\":" + JsonText(k.AboutCaption) + ",\"Lines1\":" + JsonLines(k.AboutLines1) +
         ",\"Label\":" + JsonText(k.AboutLabel) + ",\"Address\":" + JsonText(k.AboutAddress) +
         ",\"Lines2\":" + JsonLines(k.AboutLines2) + ",\"SceneName\":" + JsonText(k.SceneName) +
         "}";
  return json.c_str();
}

} // extern "C"
