/*
 * Checks how TJPEGImage decodes, re-decodes and fails, using JPEGs encoded on the spot from a
 * four-colour quadrant picture. The same colour function paints the source and supplies the
 * expected value at each sampled point, so no reference files are needed. Failure tests first load
 * a small valid picture, whose width afterwards shows whether the old bitmap survived. Option
 * tests load once and then call setters, expecting the bitmap to follow without another load.
 * Damaged inputs are derived from valid files, and the oversized one is also loaded in a
 * memory-limited child process on Linux.
 */
#include "images/jpeg_image.h"
#include "support/jpeg_encode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vis {
namespace {

using Bytes = std::vector<uint8_t>;

// Four quadrants: red, green / blue, white.
uint32_t QuadrantColour(int x, int y, int w, int h) {
  // The halves split at the integer quotient, so the middle column and row belong to the right and
  // bottom: with w = 320, x = 159 is left and x = 160 is right.
  const bool right = x >= w / 2, bottom = y >= h / 2;
  if (!bottom)
    return right ? 0x00FF00 : 0xFF0000;
  return right ? 0xFFFFFF : 0x0000FF;
}

Bytes EncodeJpeg(int w, int h, const std::vector<std::string> &comments = {}) {
  return test::EncodeJpeg(
      w, h, [w, h](int x, int y) { return QuadrantColour(x, y, w, h); }, 90, comments);
}

// Compares the low three bytes one by one and ignores the top byte. The tolerance holds per
// channel, so an error in one channel cannot be averaged away by the others.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(d) > tolerance)
      return false;
  }
  return true;
}

// Samples the middle of each quadrant.
void ExpectQuadrants(TBitmap &bmp, int tolerance) {
  const int w = bmp.Width(), h = bmp.Height();
  for (int qy = 0; qy < 2; ++qy)
    for (int qx = 0; qx < 2; ++qx) {
      // For 320 x 200 this gives x = 80 or 240 and y = 50 or 150. These points lie far from the
      // colour edges, where lossy compression smears neighbouring quadrants into each other.
      const int x = w / 4 + qx * w / 2, y = h / 4 + qy * h / 2;
      const uint32_t want = QuadrantColour(x, y, w, h);
      EXPECT_TRUE(Near(bmp.Scanline(y)[x], want, tolerance))
          << std::hex << bmp.Scanline(y)[x] << " vs " << want << " at " << std::dec << x << ","
          << y;
    }
}

TEST(JpegImage, BaselineGivesFullColourBitmap) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(320, 200));
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 320);
  EXPECT_EQ(jpeg.Bitmap()->Height(), 200);
  EXPECT_EQ(jpeg.Bitmap()->PixelFormat(), TPixelFormat::pf24bit);
  ExpectQuadrants(*jpeg.Bitmap(), 12);
}

TEST(JpegImage, DefaultsAndStreamLoading) {
  TJPEGImage jpeg;
  EXPECT_EQ(jpeg.ColorMode(), 2);
  EXPECT_EQ(jpeg.DctMethod(), 0);
  EXPECT_EQ(jpeg.DitherMode(), 1);
  EXPECT_FALSE(jpeg.FastDecode() || jpeg.Grayscale() || jpeg.NoSmoothing() || jpeg.OnePass());
  EXPECT_EQ(jpeg.ProgressStep, 10);
  EXPECT_EQ(jpeg.Quality, 75);
  // A new object has a bitmap that is present but empty, unlike the null one left after loading an
  // empty source.
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_TRUE(jpeg.Bitmap()->Empty());

  TMemoryStream stream(EncodeJpeg(16, 8));
  stream.Seek(5); // the whole stream is taken, not the rest of it
  jpeg.LoadFromStream(stream);
  EXPECT_EQ(jpeg.SourceData().size(), static_cast<size_t>(stream.Size()));
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 16);
}

TEST(JpegImage, CommentMarkersAreSkipped) {
  TJPEGImage jpeg;
  // The comments cover an ordinary text, a long segment and an empty one; the picture must come
  // out the same behind all three.
  jpeg.LoadFromBytes(EncodeJpeg(64, 32, {"made by a test", std::string(3000, 'x'), ""}));
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 64);
  ExpectQuadrants(*jpeg.Bitmap(), 12);
}

TEST(JpegImage, EmptySourceLeavesNoBitmap) {
  TJPEGImage jpeg;
  // Loading a real picture first makes the null check meaningful: the empty load has to drop an
  // existing bitmap. It is repeated before the null stream for the same reason.
  jpeg.LoadFromBytes(EncodeJpeg(8, 8));
  TMemoryStream empty;
  jpeg.LoadFromStream(empty);
  EXPECT_EQ(jpeg.Bitmap(), nullptr);
  jpeg.LoadFromBytes(EncodeJpeg(8, 8));
  jpeg.LoadFromStream(nullptr);
  EXPECT_EQ(jpeg.Bitmap(), nullptr);
  jpeg.SetColorMode(1); // decoding nothing stays harmless
  EXPECT_EQ(jpeg.Bitmap(), nullptr);
}

TEST(JpegImage, WarningsRaiseAndKeepTheOldBitmap) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(40, 20));
  const Bytes full = EncodeJpeg(320, 200);
  // Half of the file keeps the headers but loses part of the pixel data. The decoder can carry on
  // from that with a warning, and the test requires the warning to be raised as an error.
  const Bytes truncated(full.begin(), full.begin() + full.size() / 2);
  try {
    jpeg.LoadFromBytes(truncated);
    FAIL() << "accepted";
  } catch (const EJPEGException &e) {
    EXPECT_STREQ(e.what(), "There are warnings");
  }
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  // Width 40 is the earlier picture; 320 would mean the partly decoded one had replaced it.
  EXPECT_EQ(jpeg.Bitmap()->Width(), 40);
}

struct FatalCase {
  // Serves both as the test name suffix, so it must be unique and alphanumeric, and as the key by
  // which the death test finds its case.
  std::string name;
  Bytes data;
};

class JpegFatal : public ::testing::TestWithParam<FatalCase> {};

TEST_P(JpegFatal, RaisesLibraryMessage) {
  TJPEGImage jpeg;
  // The damaged files all come from a 32 x 32 picture or from filler bytes, so a width of 8
  // afterwards can only be this bitmap.
  jpeg.LoadFromBytes(EncodeJpeg(8, 8));
  try {
    jpeg.LoadFromBytes(GetParam().data);
    FAIL() << "accepted";
  } catch (const EJPEGException &e) {
    EXPECT_STRNE(e.what(), "There are warnings");
    EXPECT_GT(std::string(e.what()).size(), 0u);
  }
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 8);
}

std::vector<FatalCase> FatalCases() {
  const Bytes good = EncodeJpeg(32, 32);
  Bytes badPrecision = good;
  // Finds the first baseline frame header marker, FF C0. Two length bytes follow it, which puts
  // the precision at offset 4; the loop bound keeps that index inside the data.
  for (size_t i = 0; i + 4 < badPrecision.size(); ++i)
    if (badPrecision[i] == 0xFF && badPrecision[i + 1] == 0xC0) {
      badPrecision[i + 4] = 7; // sample precision of the frame header
      break;
    }
  Bytes huge = good;
  test::ClaimJpegSize(huge, 60000, 60000);
  return {
      {"HugeDimensions", huge},
      {"Garbage", Bytes(100, 0x42)},
      {"HeaderOnly", Bytes(good.begin(), good.begin() + 2)},
      {"CutInHeader", Bytes(good.begin(), good.begin() + 30)},
      {"UnsupportedPrecision", badPrecision},
  };
}

INSTANTIATE_TEST_SUITE_P(Damaged, JpegFatal, ::testing::ValuesIn(FatalCases()),
                         [](const auto &info) { return info.param.name; });

// A frame header past the pixel limit is refused before the decoder takes any buffer,
// also in the modes that keep a whole picture (the two-pass quantiser: 60000 x 60000
// would be 10 GB). The load runs in a child whose address space leaves no room for such
// a buffer, so taking it first fails with the library's message instead.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JPEG_TEST_UNDER_ASAN 1 // its shadow memory needs the whole address space
#endif
#endif
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(JPEG_TEST_UNDER_ASAN)
// In the child: a gigabyte of room beyond what the process holds, then the load; the
// exit code tells which error came (0: the pixel limit's).
[[noreturn]] void LoadWithLittleRoom(const Bytes &data, uint8_t mode) {
  // The first number in statm is the process's total virtual size in pages. If it cannot be read,
  // pages stays 0 and the limit is simply one gigabyte.
  long pages = 0;
  if (FILE *f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1)
      pages = 0;
    std::fclose(f);
  }
  const rlim_t room =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  const rlimit limit{room, room};
  // Soft and hard limit are both lowered, which an ordinary process cannot undo, so this must run
  // only in the death test's child.
  setrlimit(RLIMIT_AS, &limit);
  TJPEGImage jpeg;
  jpeg.SetColorMode(mode);
  try {
    jpeg.LoadFromBytes(data);
  } catch (const EJPEGException &e) {
    // EXPECT_EXIT matches its pattern against the child's stderr, so the message has to be printed
    // as well as turned into an exit code.
    std::fprintf(stderr, "%s\n", e.what());
    std::_Exit(std::strcmp(e.what(), "Image too big") == 0 ? 0 : 1);
  }
  // Reached only when the load raised nothing; code 2 keeps that apart from a wrong message, code
  // 1.
  std::_Exit(2);
}

TEST(JpegImageDeathTest, HugeDimensionsAreRefusedBeforeAnyBuffer) {
  const std::vector<FatalCase> cases = FatalCases();
  const auto huge = std::find_if(cases.begin(), cases.end(),
                                 [](const FatalCase &c) { return c.name == "HugeDimensions"; });
  // Stops the test if the case was renamed, before the end iterator is dereferenced below.
  ASSERT_NE(huge, cases.end());
  for (uint8_t mode = 0; mode < 3; ++mode)
    EXPECT_EXIT(LoadWithLittleRoom(huge->data, mode), testing::ExitedWithCode(0), "Image too big")
        << "colour mode " << int{mode};
}
#endif

// Byte flips and cuts of a valid file either decode or raise the picture's error.
TEST(JpegImage, MutatedFilesNeverEscapeTheError) {
  const Bytes seed = EncodeJpeg(48, 24, {"note"});
  uint32_t state = 99;
  // Arithmetic wraps modulo 2^32 from a fixed start, so every run produces the same 1500 files and
  // a failure can be reproduced.
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (int i = 0; i < 1500; ++i) {
    Bytes f = seed;
    for (int flips = 1 + next() % 3; flips > 0; --flips)
      f[next() % f.size()] = static_cast<uint8_t>(next() >> 16);
    // The new length is between 0 and size - 1, so a cut always shortens the file and may empty
    // it.
    if (next() % 4 == 0)
      f.resize(next() % f.size());
    TJPEGImage jpeg;
    try {
      // Only EJPEGException is caught; another exception type would leave the test body and fail
      // it.
      jpeg.LoadFromBytes(f);
    } catch (const EJPEGException &) {
    }
  }
}

TEST(JpegImage, GrayscaleOptionGivesGreyPalette) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(64, 32));
  // Set after loading, so the grey bitmap must come from decoding the data already held.
  jpeg.SetOption(1, true);
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  TBitmap &bmp = *jpeg.Bitmap();
  EXPECT_EQ(bmp.PixelFormat(), TPixelFormat::pf8bit);
  ASSERT_EQ(bmp.Palette().size(), 256u);
  EXPECT_EQ(bmp.Palette()[128], TColor::FromRgb(128, 128, 128));
  // In a 64 x 32 picture (48, 24) is the middle of the white quadrant and (16, 8) of the red one.
  // Scanline must yield colours rather than palette indices here, as Near checks all three
  // channels. Red's expected grey is 0.299 x 255, about 76 or 0x4C.
  const uint32_t white = bmp.Scanline(24)[48], red = bmp.Scanline(8)[16];
  EXPECT_TRUE(Near(white, 0xFFFFFF, 6)) << std::hex << white;
  EXPECT_TRUE(Near(red, 0x4C4C4C, 8)) << std::hex << red; // luma of pure red
}

TEST(JpegImage, QuantisedModesUseFewColours) {
  for (uint8_t mode : {0, 1}) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(EncodeJpeg(64, 32));
    jpeg.SetDitherMode(0);
    jpeg.SetColorMode(mode);
    ASSERT_NE(jpeg.Bitmap(), nullptr);
    TBitmap &bmp = *jpeg.Bitmap();
    EXPECT_EQ(bmp.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(bmp.Palette().size(), 256u);
    // Mode 0 may miss by up to 70 per channel, mode 1 by only 40.
    ExpectQuadrants(bmp, mode == 0 ? 70 : 40);
  }
}

TEST(JpegImage, OtherSettingsStillDecode) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(64, 32));
  jpeg.SetDctMethod(2);
  // Option 1 is left out of this mix because it switches the bitmap to pf8bit, while pf24bit is
  // expected below.
  jpeg.SetOption(2, true);
  jpeg.SetOption(0, true);
  jpeg.SetOption(3, true);
  ASSERT_NE(jpeg.Bitmap(), nullptr);
  EXPECT_EQ(jpeg.Bitmap()->PixelFormat(), TPixelFormat::pf24bit);
  ExpectQuadrants(*jpeg.Bitmap(), 20);
}

TEST(JpegImage, ProgressAtEveryStep) {
  TJPEGImage jpeg;
  int calls = 0;
  jpeg.OnProgress = [&](TJPEGImage &sender) {
    EXPECT_EQ(&sender, &jpeg);
    ++calls;
  };
  jpeg.LoadFromBytes(EncodeJpeg(32, 200));
  // A step of 10 percent gives 100 / 10 = 10 calls, though the picture has 200 rows.
  EXPECT_EQ(calls, 10);
  calls = 0;
  jpeg.ProgressStep = 25;
  // Changing the setting decodes again and so reports progress anew: 100 / 25 = 4 calls. The
  // counter is reset beforehand so the first load's calls are not included.
  jpeg.SetDctMethod(1);
  EXPECT_EQ(calls, 4);
}

TEST(JpegImage, ThrowingProgressHandlerPropagatesAfterCleanup) {
  TJPEGImage jpeg;
  jpeg.OnProgress = [](TJPEGImage &) { throw std::runtime_error("stop"); };
  // The handler's exception has to reach the caller of LoadFromBytes; swallowing it during the
  // decode would fail here.
  EXPECT_THROW(jpeg.LoadFromBytes(EncodeJpeg(16, 16)), std::runtime_error);
}

} // namespace
} // namespace vis
