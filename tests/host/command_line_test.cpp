/*
 * Pins down how a raw command line is split into arguments: unquoted blanks and control characters
 * separate, a quoted part joins the text touching it, and an empty pair of quotes still yields an
 * empty argument.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(CommandLine, SplitsAsTheSaverReadsItsArguments) {
  using Args = std::vector<std::string>;
  const struct {
    const char *Line;
    Args Expected;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"C:\\WINDOWS\\Fish.scr /s", {"C:\\WINDOWS\\Fish.scr", "/s"}},
      {"\"C:\\Program Files\\Fish.scr\" /p 1234", {"C:\\Program Files\\Fish.scr", "/p", "1234"}},
      {"fish.scr  /c:1234", {"fish.scr", "/c:1234"}},
      {"a \"b c\"d \"\" e", {"a", "b cd", "", "e"}},
      {"a\x01/s\x1f-p", {"a", "/s", "-p"}}, // control characters separate too
      {"a \"unterminated quote", {"a", "unterminated quote"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SplitCommandLine(c.Line), c.Expected) << c.Line;
}

} // namespace
} // namespace vis
