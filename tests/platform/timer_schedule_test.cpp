#include "platform/linux/timer_schedule.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(LinuxTimerSchedule, FirstDueOnePeriodAfterStart) {
  TTimerSchedule t;
  t.Start(1, 50, 1000);
  EXPECT_EQ(t.WaitMs(1000), 50u);
  EXPECT_FALSE(t.TakeDue(1049));
  EXPECT_EQ(t.TakeDue(1050), 1u);
  EXPECT_EQ(t.WaitMs(1050), 50u);
}

// A tick that comes very late is delivered once, not once per missed period.
TEST(LinuxTimerSchedule, LateTimerFiresOnceWithoutBacklog) {
  TTimerSchedule t;
  t.Start(1, 50, 0);
  EXPECT_EQ(t.TakeDue(1000), 1u);
  EXPECT_FALSE(t.TakeDue(1000));
  EXPECT_EQ(t.WaitMs(1000), 50u);
}

// A little late keeps the cadence: the next one stays on the original grid.
TEST(LinuxTimerSchedule, SlightlyLateKeepsCadence) {
  TTimerSchedule t;
  t.Start(1, 50, 0);
  EXPECT_EQ(t.TakeDue(60), 1u);
  EXPECT_EQ(t.WaitMs(60), 40u);
}

TEST(LinuxTimerSchedule, EarliestFirstAndEachOnce) {
  TTimerSchedule t;
  t.Start(2, 2000, 0);
  t.Start(1, 50, 0);
  EXPECT_EQ(t.TakeDue(5000), 1u);
  EXPECT_EQ(t.TakeDue(5000), 2u);
  EXPECT_FALSE(t.TakeDue(5000));
}

TEST(LinuxTimerSchedule, RestartStopAndMinimum) {
  TTimerSchedule t;
  EXPECT_FALSE(t.WaitMs(0));
  t.Start(1, 0, 0); // raised to the minimum period
  EXPECT_EQ(t.WaitMs(0), TTimerSchedule::kMinimumIntervalMs);
  t.Start(1, 100, 5); // a restart replaces the timer
  EXPECT_EQ(t.WaitMs(5), 100u);
  EXPECT_TRUE(t.Running(1));
  t.Stop(1);
  EXPECT_FALSE(t.Running(1));
  EXPECT_FALSE(t.TakeDue(1000));
  EXPECT_FALSE(t.WaitMs(1000));
}

} // namespace
} // namespace vis
