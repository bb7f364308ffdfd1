/*
 * Checks the text of a progress line and the decision when to draw it again. FormatProgressLine
 * fits label, bar, percentage and counts into a width, ProgressPercent rounds down, and
 * TRedrawThrottle compares each new line and its time with the last line it let through.
 */
#include "platform/headless/progress_format.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(ProgressFormat, DrawsTheLine) {
  // At width 30 the bar has 8 cells: 42 of 100 fills 42 * 8 / 100 = 3 of them, and the arrow takes
  // the next. Room for "100%" is kept free, so unfinished lines are one column shorter. At width
  // 26 only 4 cells would be left, and the bar goes.
  const struct {
    const char *Label;
    int64_t Done, Total;
    int Width;
    const char *Line;
  } cases[] = {
      {"render", 0, 100, 30, "render [>       ]  0%   0/100"},
      {"render", 7, 100, 30, "render [>       ]  7%   7/100"},
      {"render", 13, 100, 30, "render [=>      ] 13%  13/100"},
      {"render", 42, 100, 30, "render [===>    ] 42%  42/100"},
      {"render", 99, 100, 30, "render [=======>] 99%  99/100"},
      {"render", 100, 100, 30, "render [========] 100% 100/100"},
      {"render", 250, 100, 30, "render [========] 100% 100/100"}, // clamped
      {"render", -5, 100, 30, "render [>       ]  0%   0/100"},
      {"render", 420, 1000, 40, "render [======>         ] 42%  420/1000"},
      {"", 1, 3, 20, "[===>     ] 33% 1/3"},
      // No room for a bar, then not even for the numbers.
      {"render", 42, 100, 26, "render 42%  42/100"},
      {"render", 42, 100, 10, "render 42%"},
      {"render", 42, 100, 0, ""},
      // Unknown total: the count alone.
      {"render", 17, 0, 30, "render 17"},
      // A cut never splits a character.
      {"h\xC3\xA9llo", 1, 2, 2, "h"},
  };
  for (const auto &c : cases) {
    const std::string line = FormatProgressLine(c.Label, c.Done, c.Total, c.Width);
    EXPECT_EQ(line, c.Line) << c.Label << " " << c.Done << "/" << c.Total << " w" << c.Width;
    // The limit counts bytes. A negative width must become 0 before the cast, or it would turn
    // into a huge size_t.
    EXPECT_LE(line.size(), static_cast<size_t>(std::max(c.Width, 0)));
  }
}

TEST(ProgressFormat, BarDoesNotMoveWhileItFills) {
  const size_t full = FormatProgressLine("x", 1000, 1000, 60).size();
  EXPECT_EQ(full, 60u);
  for (int64_t done : {0, 5, 50, 500, 999})
    EXPECT_EQ(FormatProgressLine("x", done, 1000, 60).find(']'),
              FormatProgressLine("x", 1000, 1000, 60).find(']'));
}

TEST(ProgressFormat, PercentOfHugeTotals) {
  // Multiplying by 100 first would overflow int64_t here. The half is rounded down, so the share
  // is just under 50 percent and gives 49.
  EXPECT_EQ(ProgressPercent(INT64_MAX / 2, INT64_MAX), 49);
  EXPECT_EQ(ProgressPercent(INT64_MAX, INT64_MAX), 100);
  EXPECT_EQ(ProgressPercent(1, 3), 33);
  EXPECT_EQ(ProgressPercent(5, 0), 100);
  const std::string line = FormatProgressLine("", INT64_MAX / 2, INT64_MAX, 100);
  EXPECT_NE(line.find("49%"), std::string::npos) << line;
}

TEST(ProgressFormat, RedrawsAtMostTenTimesASecondAndOnlyOnChange) {
  // Refused calls leave the throttle as it was. "b" is still new at 100 after its refusal at 50,
  // and "c" passes at 301 because the interval runs from the draw at 100, not from the refusal at
  // 300. "d" comes 98 ms after that draw.
  TRedrawThrottle throttle(100);
  const struct {
    const char *Line;
    int64_t Ms;
    bool Due;
  } steps[] = {
      {"a", 0, true},    // the first line
      {"b", 50, false},  // too soon
      {"b", 100, true},  // interval passed
      {"b", 300, false}, // nothing changed
      {"c", 301, true},  {"d", 399, false},
  };
  for (const auto &s : steps)
    EXPECT_EQ(throttle.Due(s.Line, s.Ms), s.Due) << s.Line << " at " << s.Ms;
}

} // namespace
} // namespace vis
