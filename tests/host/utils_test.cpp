/*
 * Checks that upper-casing touches ASCII letters only, how leading integers are parsed, and how
 * long a resource measurement is reused, the last with an injected probe and clock.
 */
#include "base/free_resources.h"
#include "host/utils.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(StartupUtils, UpperCasesAsciiOnly) {
  EXPECT_EQ(UpperCaseAscii("/s.exe"), "/S.EXE");
  EXPECT_EQ(UpperCaseAscii("\xe9x"), "\xe9X");
}

TEST(StartupUtils, ParsesLeadingIntegers) {
  const struct {
    const char *in;
    int32_t out;
  } cases[] = {{"1234", 1234}, {"  -17", -17}, {"+5", 5},         {"$1F", 31},
               {"$ff", 255},   {"12abc", 12},  {"abc", 0},        {"", 0},
               {"-", 0},       {" $", 0},      {"4294967295", -1}};
  for (const auto &c : cases)
    EXPECT_EQ(ParseLeadingInteger(c.in), c.out) << c.in;
}

TEST(FreeResources, ReusesAMeasurementFourTimesWithin200ms) {
  int measurements = 0;
  uint32_t now = 1000;
  // Both lambdas refer to locals, so the probe must be cleared before the test returns.
  SetFreeResourcesProbe([&] { return ++measurements; }, [&] { return now; });
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(FreeResourcesPercent(), 1);
  EXPECT_EQ(FreeResourcesPercent(), 2); // the sixth call measures again
  // Measurement 2 has not been reused yet, so only its age can force the third.
  now += 201;
  EXPECT_EQ(FreeResourcesPercent(), 3);    // and so does one after 200 ms
  SetFreeResourcesProbe(nullptr, nullptr); // no limit again, on the system's clock
}

} // namespace
} // namespace vis
