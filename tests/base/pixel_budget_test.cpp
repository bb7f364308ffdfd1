#include "base/errors.h"
#include "base/pixel_memory.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(PixelBudget, CountsLivePixelsAndStaysRefusedOnceExceeded) {
  TPixelBudget budget(1000);
  {
    TPixelVector a(600), b(400); // exactly the budget
    EXPECT_NO_THROW(budget.Check());
  }
  TPixelVector c(1000); // what was freed counts no longer
  EXPECT_THROW(TPixelVector(1), TReadError);
  c.clear();
  c.shrink_to_fit();
  // A load that swallowed the refusal still fails at its end, and nothing more is made.
  EXPECT_THROW(budget.Check(), TReadError);
  EXPECT_THROW(TPixelVector(1), TReadError);
}

TEST(PixelBudget, OnlyWhileALoadRuns) {
  {
    TPixelBudget budget(10);
    EXPECT_THROW(TPixelVector(11), TReadError);
  }
  EXPECT_NO_THROW(TPixelVector(11));
}

} // namespace
} // namespace vis
