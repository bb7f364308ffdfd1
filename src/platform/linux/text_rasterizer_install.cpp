/*
 * Builds a FreeType rasterizer that finds its fonts through fontconfig and registers it with the
 * engine, turning a std::runtime_error on the way into false.
 */
#include "platform/linux/text_rasterizer_install.h"

#include "engine/text_rasterizer_registry.h"
#include "platform/freetype/freetype_text.h"
#include "platform/linux/fontconfig_locator.h"

#include <stdexcept>

namespace vis {

bool InstallFreeTypeTextRasterizer() {
  try {
    SetTextRasterizer(
        std::make_shared<TFreeTypeTextRasterizer>(std::make_unique<TFontconfigLocator>()));
    return true;
  } catch (const std::runtime_error &) {
    return false;
  }
}

} // namespace vis
