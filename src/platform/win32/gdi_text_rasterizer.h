#pragma once
#include "engine/text_renderer.h"

#include <memory>

namespace vis {

// Text frames through GDI: the scene's Windows fonts by face name, height, style, pitch
// and character set, as the window system maps them. Text is rasterised without
// smoothing, so text pixels are exactly the text colour and everything between the
// strokes keeps its colour: a text frame keyed on its back colour leaves no halo.
class TGdiTextRasterizer final : public TTextRasterizer {
public:
  // Throws std::runtime_error when no drawing context can be made.
  TGdiTextRasterizer();
  ~TGdiTextRasterizer() override;
  TGdiTextRasterizer(const TGdiTextRasterizer &) = delete;
  TGdiTextRasterizer &operator=(const TGdiTextRasterizer &) = delete;

  TTextExtent TextExtent(const TFontChoice &font, std::string_view text) override;
  void DrawText(TBitmap &Target, int32_t x, int32_t y, const TFontChoice &font,
                std::string_view text, TColor Color) override;

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// Makes the GDI rasteriser the one text frames render with; false when it cannot start.
bool InstallGdiTextRasterizer();

} // namespace vis
