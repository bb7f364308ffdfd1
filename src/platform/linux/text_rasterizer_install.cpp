#include "platform/linux/text_rasterizer_install.h"

#include "engine/text_rasterizer_registry.h"
#include "platform/linux/freetype_text.h"

#include <stdexcept>

namespace vis {

bool InstallFreeTypeTextRasterizer() {
  try {
    SetTextRasterizer(std::make_shared<TFreeTypeTextRasterizer>());
    return true;
  } catch (const std::runtime_error &) {
    return false;
  }
}

} // namespace vis
