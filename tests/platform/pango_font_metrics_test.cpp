/*
 * Checks how a face and a point size become a Pango font and how large its letters measure. Sizes
 * go from points to whole pixels by FontPixelHeight, DialogFontDescription puts that pixel size
 * into a description, and MeasureBaseUnits gives a width and height, or nullopt when the size is
 * zero or negative.
 */
#include "platform/linux/pango_font_metrics.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

namespace vis {
namespace {

TEST(PangoDialogFontMetrics, MeasuresInstalledAndStandInFonts) {
  TPangoDialogFontMetrics metrics;
  EXPECT_EQ(metrics.MeasureBaseUnits(0, "Liberation Sans"), std::nullopt);
  EXPECT_EQ(metrics.MeasureBaseUnits(-8, "Liberation Sans"), std::nullopt);
  const auto small = metrics.MeasureBaseUnits(8, "Liberation Sans");
  const auto large = metrics.MeasureBaseUnits(16, "Liberation Sans");
  ASSERT_TRUE(small && large);
  // 8 points are 11 pixels: letters some 5 pixels wide, lines some 13 high.
  EXPECT_GE(small->CharWidth, 4);
  EXPECT_LE(small->CharWidth, 8);
  EXPECT_GE(small->CharHeight, 11);
  EXPECT_LE(small->CharHeight, 16);
  // The ratio is not exactly two because pixels are rounded: at 96 dpi 8 points give 11 pixels,
  // but 16 points give 21.
  EXPECT_NEAR(large->CharWidth, 2 * small->CharWidth, 2);
  EXPECT_NEAR(large->CharHeight, 2 * small->CharHeight, 3);
  // A face that is not installed still measures, in the font that stands in for it.
  EXPECT_TRUE(metrics.MeasureBaseUnits(8, "MS Sans Serif"));
}

TEST(PangoDialogFontMetrics, FontDescriptions) {
  EXPECT_EQ(FontPixelHeight(8, 96), 11); // 10.67 rounded
  EXPECT_EQ(FontPixelHeight(10, 96), 13);
  EXPECT_EQ(FontPixelHeight(10, 120), 17);
  const struct {
    AnsiString Face;
    int32_t Points;
    const char *Family;
    int Pixels;
  } cases[] = {
      {"Arial", 10, "Arial", 13},
      {"Caf\xE9", 8, "Caf\xC3\xA9", 11},
      {"Arial", 0, "Arial", 11}, // no size: 8 points
      {"", 12, nullptr, 16},
  };
  for (const auto &c : cases) {
    PangoFontDescription *d = DialogFontDescription(c.Face, c.Points, 96);
    // The string belongs to the description, so it must be compared before the description is
    // freed below.
    const char *family = pango_font_description_get_family(d);
    if (c.Family)
      EXPECT_STREQ(family, c.Family);
    else
      EXPECT_EQ(family, nullptr);
    // An absolute size is in device units, PANGO_SCALE to the pixel; a size in points would be
    // scaled by the resolution once more.
    EXPECT_TRUE(pango_font_description_get_size_is_absolute(d));
    EXPECT_EQ(pango_font_description_get_size(d), c.Pixels * PANGO_SCALE) << c.Face;
    pango_font_description_free(d);
  }
}

} // namespace
} // namespace vis
