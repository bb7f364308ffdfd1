/*
 * Checks the path from dialog texts to a finished dialog template. The layout functions turn texts
 * and options into an ordered item list in layout units, MeasureDialogScale derives divisors from
 * font base units, and BuildDialogTemplate combines the two into bytes. The rounding helpers are
 * tested by themselves because they differ: unit conversion sends halves to the even neighbour,
 * MulDiv sends them away from zero. Font measurements come from a fake table, so the results do
 * not depend on installed fonts.
 */
#include "host/dialog_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace vis {
namespace {

std::vector<uint16_t> Ids(const TDialogLayout &l) {
  std::vector<uint16_t> ids;
  for (const auto &it : l.Items)
    ids.push_back(it.Id);
  return ids;
}

// Throws when the id is absent, so a missing item fails the test through the exception. The
// reference points into l, which must outlive it.
const TLayoutItem &Item(const TDialogLayout &l, uint16_t id) {
  for (const auto &it : l.Items)
    if (it.Id == id)
      return it;
  throw std::out_of_range("no such item");
}

TEST(DialogLayout, ConfigurationItemsInOrderWithOptionalButtons) {
  TConfigDialogTexts t;
  EXPECT_EQ(Ids(ConfigDialogLayout(t)),
            (std::vector<uint16_t>{6, 5, 1, 2, 200, 201, 202, 203, 204, 205}));
  t.ShowGoButton = t.ShowAboutButton = true;
  EXPECT_EQ(Ids(ConfigDialogLayout(t)),
            (std::vector<uint16_t>{6, 5, 1, 2, 4, 7, 200, 201, 202, 203, 204, 205}));
  t.ShowGoButton = false;
  // The optional buttons sit between ids 1 and 2 and the 200s, so without id 4 the item with id 7
  // moves up to index 4.
  EXPECT_EQ(ConfigDialogLayout(t).Items[4].Id, 7);
}

TEST(DialogLayout, ConfigurationTextsAndGeometry) {
  TConfigDialogTexts t;
  t.DialogCaption = "Fish";
  t.SpeedLabel = "Speed";
  t.DialogLines1 = {"one", "two"};
  t.SupportLabel = "Visit";
  t.SupportAddress = "www.x.com";
  t.DialogFont = "Arial";
  t.DialogFontSize = 10;
  const auto l = ConfigDialogLayout(t);
  EXPECT_EQ(l.Caption, "Fish");
  EXPECT_EQ(l.FontName, "Arial");
  EXPECT_EQ(l.FontSize, 10);
  EXPECT_EQ(l.Width, 304);
  EXPECT_EQ(l.Height, 240);
  // A carriage return closes each line, the last one too; an empty list gives an empty text.
  EXPECT_EQ(Item(l, kIdLines1).Text, "one\rtwo\r");
  EXPECT_EQ(Item(l, kIdLines2).Text, "");
  EXPECT_EQ(Item(l, kIdSpeedText).Text, "20 frames per second");
  EXPECT_EQ(Item(l, kIdSpeedLabel).Text, "Speed");
  EXPECT_EQ(Item(l, kIdAddressLabel).Text, "Visit");
  EXPECT_TRUE(Item(l, kIdAddress).Underlined);
  EXPECT_FALSE(Item(l, kIdAddressLabel).Underlined);
  const auto &bar = Item(l, kIdSpeedBar);
  EXPECT_EQ(bar.Class, TDialogClass::dcScrollBar);
  EXPECT_EQ(bar.Style, 0x00010002u);
  EXPECT_EQ(Item(l, kIdSoundBox).Style, 0x00010003u);
  EXPECT_EQ(Item(l, kIdSoundBox).Text, "Play sound");
  EXPECT_EQ(Item(l, kIdOk).Style, 0x00010001u);
  const auto &lines2 = Item(l, kIdLines2);
  EXPECT_EQ((std::array{lines2.X, lines2.Y, lines2.Width, lines2.Height}),
            (std::array{6, 162, 193, 71}));
}

TEST(DialogLayout, AboutItemsAndFaceLimit) {
  TAboutDialogTexts t;
  t.AboutFont.assign(300, 'F');
  auto l = AboutDialogLayout(t);
  EXPECT_EQ(Ids(l), (std::vector<uint16_t>{1, 202, 203, 204, 205}));
  EXPECT_EQ(l.FontName.size(), 255u);
  EXPECT_EQ(l.Width, 318);
  EXPECT_EQ(l.Height, 270);
  EXPECT_EQ(Item(l, kIdLines1).Text, ""); // empty lines keep the item in place
  t.AboutShowGoButton = true;
  t.AboutLines2 = {"a"};
  l = AboutDialogLayout(t);
  EXPECT_EQ(Ids(l), (std::vector<uint16_t>{1, 4, 202, 203, 204, 205}));
  EXPECT_EQ(Item(l, kIdLines2).Text, "a\r");
  EXPECT_EQ(Item(l, kIdGo).Text, "Go ->");
}

// Divides, rounds and clamps to 16 bits: 3 / 2.0 = 1.5 gives 2, 5 / 2.0 = 2.5 gives 2 as well, 304
// / 1.59 = 191.19 gives 191, and 100000 stops at 32767.
TEST(DialogLayout, ConvertsLayoutUnitsHalvesToEven) {
  const struct {
    int32_t value;
    double factor;
    int16_t out;
  } cases[] = {{3, 2.0, 2},   {5, 2.0, 2},          {7, 2.0, 4},           {1, 2.0, 0},
               {-3, 2.0, -2}, {-5, 2.0, -2},        {304, 1.59, 191},      {240, 1.55, 155},
               {19, 1.5, 13}, {100000, 1.0, 32767}, {-100000, 1.0, -32768}};
  for (const auto &c : cases)
    EXPECT_EQ(LayoutToDialogUnits(c.value, c.factor), c.out) << c.value << " / " << c.factor;
}

// Computes a * b / c: 3 * 1 / 2 = 1.5 gives 2, and -1.5 gives -2. A zero divisor or a result too
// large for 32 bits gives -1, which a valid division can also produce.
TEST(DialogLayout, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int32_t a, b, c, out;
  } cases[] = {{200, 7, 4, 350}, {200, 13, 8, 325}, {3, 1, 2, 2},
               {5, 1, 2, 3},     {-3, 1, 2, -2},    {3, -1, 2, -2},
               {-3, -1, 2, 2},   {1, 1, 0, -1},     {0x7FFFFFFF, 2, 1, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
}

// The height is the negated points * dpi / 72, rounded: 8 * 96 / 72 = 10.67 gives -11. A negative
// height asks Windows for a character height instead of a cell height.
TEST(DialogLayout, LinkFontHeightFromPointsAndDisplay) {
  const struct {
    int32_t points, dpi, height;
  } cases[] = {{8, 96, -11}, {10, 96, -13}, {9, 96, -12}, {8, 120, -13}, {12, 72, -12}, {0, 96, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(LinkFontHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
}

// Base units by font, as a port would measure them.
class TFakeMetrics : public IDialogFontMetrics {
public:
  std::map<std::pair<int32_t, std::string>, TDialogBaseUnits> Fonts;
  std::optional<TDialogBaseUnits> MeasureBaseUnits(int32_t size, std::string_view face) override {
    const auto it = Fonts.find({size, std::string(face)});
    if (it == Fonts.end())
      return std::nullopt;
    return it->second;
  }
};

class DialogScale : public ::testing::Test {
protected:
  void SetUp() override {
    metrics.Fonts[{8, "MS Sans Serif"}] = {6, 13};
    metrics.Fonts[{10, "Arial"}] = {7, 16};
    // This font is measured, but as zero by zero: a second kind of failure beside a font absent
    // from the map.
    metrics.Fonts[{12, "Empty"}] = {0, 0};
  }
  TFakeMetrics metrics;
};

TEST_F(DialogScale, ScalesAgainstEightPointMsSansSerif) {
  const auto same = MeasureDialogScale(metrics, 8, "MS Sans Serif");
  EXPECT_DOUBLE_EQ(same.fx, 1.59);
  EXPECT_DOUBLE_EQ(same.fy, 1.55);
  const auto arial = MeasureDialogScale(metrics, 10, "Arial");
  // The reference factor grows with the pixel size of 200 units: 200 * 7 / 4 = 350 in Arial
  // against 200 * 6 / 4 = 300 in the reference font turns 1.59 into 1.855. Vertically, 200 * 16 /
  // 8 = 400 against 325 turns 1.55 into about 1.9077.
  EXPECT_DOUBLE_EQ(arial.fx, 350 * 1.59 / 300);
  EXPECT_DOUBLE_EQ(arial.fy, 400 * 1.55 / 325);
}

TEST_F(DialogScale, KeepsThePixelSizeAcrossFonts) {
  // Dialog width and height in pixels for each font: close to each other.
  auto pixels = [&](int32_t size, const char *face) {
    const auto s = MeasureDialogScale(metrics, size, face);
    const auto u = *metrics.MeasureBaseUnits(size, face);
    // A dialog unit is a quarter of the character width and an eighth of its height. In the
    // reference font 304 / 1.59 gives 191 units, and 191 * 6 / 4 is 287 pixels; in Arial 304 /
    // 1.855 gives 164 units, and 164 * 7 / 4 is 287 too.
    return std::pair{MulDiv(LayoutToDialogUnits(304, s.fx), u.CharWidth, 4),
                     MulDiv(LayoutToDialogUnits(240, s.fy), u.CharHeight, 8)};
  };
  const auto a = pixels(8, "MS Sans Serif");
  const auto b = pixels(10, "Arial");
  // The margin covers rounding to whole dialog units, which are worth 1.5 to 2 pixels with these
  // fonts.
  EXPECT_NEAR(a.first, b.first, 4);
  EXPECT_NEAR(a.second, b.second, 4);
}

TEST_F(DialogScale, DefaultsWhenAMeasurementFails) {
  const struct {
    int32_t size;
    const char *face;
    bool withReference;
  } cases[] = {{14, "Missing", true}, {12, "Empty", true}, {10, "Arial", false}};
  for (const auto &c : cases) {
    // The row without a reference has to come last: the erase changes the shared metrics, and rows
    // after it would fall back for the wrong reason.
    if (!c.withReference)
      metrics.Fonts.erase({8, "MS Sans Serif"});
    const auto s = MeasureDialogScale(metrics, c.size, c.face);
    EXPECT_EQ(s.fx, 1.5) << c.face;
    EXPECT_EQ(s.fy, 1.5) << c.face;
  }
  metrics.Fonts[{8, "MS Sans Serif"}] = {0, 0}; // a reference that measures nothing
  const auto s = MeasureDialogScale(metrics, 10, "Arial");
  EXPECT_EQ(s.fx, 1.5);
  EXPECT_EQ(s.fy, 1.5);
}

TEST_F(DialogScale, TemplateOfTheConfigurationDialog) {
  TConfigDialogTexts t;
  t.ShowGoButton = true;
  t.DialogFont = "Arial";
  t.DialogFontSize = 10;
  const auto b =
      BuildDialogTemplate(ConfigDialogLayout(t), MeasureDialogScale(metrics, 10, "Arial"));
  // Indexes are byte offsets into the template, with words stored low byte first. The count is the
  // ten fixed items plus the Go button.
  EXPECT_EQ(b[8], 11);                // items
  EXPECT_EQ(b[14] | b[15] << 8, 164); // 304 / 1.855
  EXPECT_EQ(b[16] | b[17] << 8, 126); // 240 / 1.9077
  EXPECT_EQ(b[18] | b[19] << 8, 0);   // no menu
  EXPECT_EQ(b[20] | b[21] << 8, 0);   // default class
  EXPECT_EQ(b[22] | b[23] << 8, 0);   // empty caption
  EXPECT_EQ(b[24] | b[25] << 8, 10);  // point size
  // Low byte of the first UTF-16 unit of the face name. The empty caption takes just its two-byte
  // terminator, which puts the point size at 24 and the face at 26.
  EXPECT_EQ(b[26], 'A');
}

} // namespace
} // namespace vis
