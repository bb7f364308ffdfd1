/*
 * Keeps the installed text rasteriser in a function-local static, built on first use, so
 * installing one during static initialisation works; until then TextRasterizer returns null.
 */
#include "engine/text_rasterizer_registry.h"

namespace vis {

namespace {
std::shared_ptr<TTextRasterizer> &Installed() {
  static std::shared_ptr<TTextRasterizer> rasterizer;
  return rasterizer;
}
} // namespace

void SetTextRasterizer(std::shared_ptr<TTextRasterizer> rasterizer) {
  Installed() = std::move(rasterizer);
}

TTextRasterizer *TextRasterizer() {
  return Installed().get();
}

} // namespace vis
