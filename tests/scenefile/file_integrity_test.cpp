/*
 * Runs the integrity check on small packed files written as fixtures: an intact one proceeds, a
 * damaged one yields a message the user may override, and one that cannot be opened is final. An
 * optional callback lets the caller waive the check.
 */
#include "fixture_file.h"
#include "scenefile/file_integrity.h"
#include "scenefile/saver_file.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(FileIntegrity, DecidesAndPhrasesAsTheHostShowsIt) {
  const std::vector<uint8_t> image(300, 1), container(40, 2);
  const auto good = PackSaverFile(image, container);
  auto bad = good;
  // One flipped bit, with the file length unchanged, must be enough to change the verdict.
  bad[5] ^= 1;
  const auto goodPath = test::WriteFixture("integrity_good.scr", good);
  const auto badPath = test::WriteFixture("integrity_bad.scr", bad);

  auto d = CheckFileIntegrity(goodPath, nullptr);
  EXPECT_EQ(d.Action, IntegrityDecision::Kind::Proceed);
  EXPECT_FALSE(d.Skipped);

  d = CheckFileIntegrity(badPath, [] { return false; });
  ASSERT_EQ(d.Action, IntegrityDecision::Kind::Corrupted);
  EXPECT_EQ(d.Message,
            "File integrity_bad.scr is corrupted. \rProbably you have not completed file "
            "downloading or some errors occured during the download process.\r\rDo "
            "you want to proceed anyway?");
  EXPECT_TRUE(ProceedAfterCheck(d, true));
  EXPECT_FALSE(ProceedAfterCheck(d, false));

  // "CRC Checked" skips the check without opening the file, even a damaged or missing one
  bool asked = false;
  // The lambda's assignment both records the call and returns true, so the test also proves that
  // the callback was consulted.
  d = CheckFileIntegrity("/nonexistent/saver.scr", [&] { return asked = true; });
  EXPECT_TRUE(asked);
  EXPECT_EQ(d.Action, IntegrityDecision::Kind::Proceed);
  EXPECT_TRUE(d.Skipped);

  d = CheckFileIntegrity("/nonexistent/saver.scr", nullptr);
  EXPECT_EQ(d.Action, IntegrityDecision::Kind::CannotOpen);
  EXPECT_EQ(d.Message, "Cannot open /nonexistent/saver.scr file.");
  // A yes from the user overrides Corrupted above, but not CannotOpen.
  EXPECT_FALSE(ProceedAfterCheck(d, true));
}

} // namespace
} // namespace vis
