/*
 * Measures a dialog font with Pango so that dialog layouts can be scaled to it. The point size is
 * turned into a pixel height, DialogFontDescription joins that height with the face, and
 * MeasureBaseUnits lays out the Latin letters in the font and reads its metrics. The objects made
 * on the way sit in unique_ptrs, so an early return frees them.
 */
#include "platform/linux/pango_font_metrics.h"

#include <algorithm>
#include <memory>
#include <pango/pangocairo.h>

#include "base/ansi_text.h"

namespace vis {

namespace {
constexpr int32_t kFallbackPointSize = 8;
constexpr const char *kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct TGObjectUnref {
  void operator()(void *p) const { g_object_unref(p); }
};
struct TFontDescriptionFree {
  void operator()(PangoFontDescription *p) const { pango_font_description_free(p); }
};
struct TFontMetricsUnref {
  void operator()(PangoFontMetrics *p) const { pango_font_metrics_unref(p); }
};
} // namespace

int32_t FontPixelHeight(int32_t pointSize, int32_t pixelsPerInch) {
  // There are 72 points to the inch: 9 points at 96 pixels per inch give 9 * 96 / 72 = 12 pixels.
  return MulDiv(pointSize, pixelsPerInch, 72);
}

PangoFontDescription *DialogFontDescription(std::string_view ansiFace, int32_t pointSize,
                                            int32_t pixelsPerInch) {
  PangoFontDescription *d = pango_font_description_new();
  const std::string face = AnsiToUtf8(ansiFace);
  if (!face.empty())
    pango_font_description_set_family(d, face.c_str());
  const int32_t size = pointSize > 0 ? pointSize : kFallbackPointSize;
  const int32_t px = std::max(1, std::min(FontPixelHeight(size, pixelsPerInch), 1000));
  // An absolute size counts device units, so the resolution set on a context does not scale it a
  // second time.
  pango_font_description_set_absolute_size(d, static_cast<double>(px) * PANGO_SCALE);
  return d;
}

std::optional<TDialogBaseUnits> TPangoDialogFontMetrics::MeasureBaseUnits(int32_t pointSize,
                                                                          std::string_view face) {
  if (pointSize <= 0)
    return std::nullopt;
  PangoFontMap *map = pango_cairo_font_map_get_default(); // owned by Pango
  std::unique_ptr<PangoContext, TGObjectUnref> context(pango_font_map_create_context(map));
  if (!context)
    return std::nullopt;
  pango_cairo_context_set_resolution(context.get(), pixelsPerInch_);
  std::unique_ptr<PangoFontDescription, TFontDescriptionFree> desc(
      DialogFontDescription(face, pointSize, pixelsPerInch_));
  std::unique_ptr<PangoLayout, TGObjectUnref> layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), desc.get());
  pango_layout_set_text(layout.get(), kAlphabet, -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout.get(), &width, &height);
  std::unique_ptr<PangoFontMetrics, TFontMetricsUnref> metrics(
      pango_context_get_metrics(context.get(), desc.get(), nullptr));
  if (!metrics)
    return std::nullopt;
  const int32_t fontHeight = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics.get())) +
                             PANGO_PIXELS(pango_font_metrics_get_descent(metrics.get()));
  TDialogBaseUnits u;
  // With 52 letters, width / 26 is twice the average, and adding 1 before halving rounds to
  // nearest: a width of 338 gives 13, then 14 / 2 = 7.
  u.CharWidth = (width / 26 + 1) / 2;
  // The layout's height stands in when the font reports no ascent and descent.
  u.CharHeight = fontHeight > 0 ? fontHeight : height;
  if (u.CharWidth <= 0 || u.CharHeight <= 0)
    return std::nullopt;
  return u;
}

} // namespace vis
