/*
 * Checks the numbering of picture files and the writing of the pictures. SequenceFileName puts a
 * number into a pattern, and TPngSequence counts from 1, naming and saving one PNG for each Add.
 */
#include "platform/headless/png_sequence.h"

#include "base/errors.h"
#include "images/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vis {
namespace {

namespace fs = std::filesystem;

// A pattern without a number directive gets an underscore and five digits before its extension. A
// dot in a folder name or at the start of the file name begins no extension, so "dir/.png" gets
// its number at the end.
TEST(PngSequence, NamesFilesFromThePattern) {
  const struct {
    const char *Pattern;
    uint64_t Number;
    const char *Name;
  } cases[] = {
      {"out.png", 1, "out_00001.png"},
      {"out.png", 123456, "out_123456.png"},
      {"f%03d.png", 1, "f001.png"},
      {"f%d.png", 42, "f42.png"},
      {"f%4d.png", 7, "f   7.png"},
      {"f%05d.png", 123456, "f123456.png"}, // more digits than the width
      {"x%%y%d.png", 3, "x%y3.png"},
      {"a%%b.png", 2, "a%b_00002.png"},
      {"%d", 0, "0"},
      {"frames/%06d-shot.png", 12, "frames/000012-shot.png"},
      {"out.tar.png", 1, "out.tar_00001.png"},
      {"dir.v2/out", 1, "dir.v2/out_00001"},
      {"dir/.png", 1, "dir/.png_00001"},
      {"f%020d", UINT64_MAX, "f18446744073709551615"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SequenceFileName(c.Pattern, c.Number), c.Name) << c.Pattern;
}

// One %d with an optional zero and width is the limit. Width 20, the digits of UINT64_MAX, passes
// in the table above, while 21 is refused. The constructor throws too, so a bad pattern shows
// before a picture is added.
TEST(PngSequence, RefusesOtherDirectives) {
  for (const char *pattern : {"a%s.png", "%x.png", "%n.png", "%-5d.png", "%5.2d.png", "%ld.png",
                              "100%.png", "a%", "a%d%d.png", "%d_%03d.png", "%021d.png", ""}) {
    EXPECT_THROW(SequenceFileName(pattern, 1), ESequencePatternError) << pattern;
    EXPECT_THROW(TPngSequence{pattern}, ESequencePatternError) << pattern;
  }
}

TEST(PngSequence, WritesNumberedPictures) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "png-sequence";
  fs::remove_all(dir);
  fs::create_directories(dir);
  TPngSequence sequence((dir / "frame_%03d.png").string());
  // Asking for the next name does not use it up: the first Add below still writes frame_001.png.
  EXPECT_EQ(sequence.NextFileName(), (dir / "frame_001.png").string());

  TBitmap picture;
  picture.SetSize(4, 3);
  for (uint32_t i = 0; i < 3; ++i) {
    // Each picture gets its own colour, so reading 0x306090 back from the third file proves that
    // it holds the third picture.
    picture.Scanline(1)[2] = 0x102030 * (i + 1);
    EXPECT_EQ(sequence.Add(picture),
              (dir / ("frame_00" + std::to_string(i + 1) + ".png")).string());
  }
  EXPECT_EQ(sequence.Count(), 3u);
  EXPECT_EQ(sequence.NextFileName(), (dir / "frame_004.png").string());

  TBitmap back;
  LoadPng((dir / "frame_003.png").string(), back);
  EXPECT_EQ(back.Width(), 4);
  EXPECT_EQ(back.Height(), 3);
  EXPECT_EQ(back.Scanline(1)[2], 0x102030u * 3);
}

TEST(PngSequence, UnwritableFolderThrows) {
  TPngSequence sequence("/nonexistent-dir/out.png");
  TBitmap picture;
  picture.SetSize(2, 2);
  EXPECT_THROW(sequence.Add(picture), TFileError);
  // A failed write is not counted.
  EXPECT_EQ(sequence.Count(), 0u);
}

} // namespace
} // namespace vis
