// The player's entry points for vistrelle.js. Results stay in the module until the next
// call of the same kind; errors leave their text for vis_error().
#include "engine/text_rasterizer_registry.h"
#include "platform/freetype/freetype_text.h"
#include "platform/web/bundled_fonts.h"
#include "platform/web/web_scene.h"

#include <emscripten/emscripten.h>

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

} // extern "C"
