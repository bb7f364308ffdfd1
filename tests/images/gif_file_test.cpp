/*
 * Builds small GIF files in memory with the encoder helper and checks how TGifFile loads, composes
 * and steps through them. The fixture loads a five-frame animation, and NextFrame or GetFrame then
 * draws into a bitmap that the test keeps between calls, so the order of calls decides which
 * picture is expected. Expected pictures are written as rows of letters and compared as pixel
 * vectors. Other tests damage the encoded bytes and accept either a successful load or a
 * TReadError, which must leave the content loaded before.
 */
#include "base/errors.h"
#include "images/gif_file.h"
#include "support/gif_encode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gif_lib.h>

namespace vis {
namespace {

using Bytes = std::vector<uint8_t>;

using FrameSetup = test::GifFrameSetup;
using test::EncodeGif;

constexpr uint32_t kBlack = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF,
                   kWhite = 0xFFFFFF, kMagenta = 0xFF00FF, kYellow = 0xFFFF00;
// Eight entries of three bytes make the 24-byte table whose size DamagedCases counts on to find
// the image descriptor.
const std::vector<uint32_t> kGlobal = {kBlack, kRed, kGreen, kBlue, kWhite, kYellow, 0, kMagenta};

// The cast comes before the multiplication, so the product is computed as size_t and not as int.
std::vector<uint8_t> Filled(int w, int h, uint8_t v) {
  return std::vector<uint8_t>(static_cast<size_t>(w) * h, v);
}

// Five frames on 4 x 4:
// 1: red, pixel (0,0) transparent (magenta), kept, delay 10;
// 2: 2 x 2 at (1,1) from a local table (index 1 = green), its (0,0) transparent,
//    restored to the previous picture afterwards, delay 20;
// 3: blue at (3,3), no control extension (delay 0, no disposal);
// 4: white at (0,3), its area cleared to the start colour afterwards, delay 5;
// 5: yellow at (2,0).
std::vector<FrameSetup> Animation() {
  // Index 7 is magenta in kGlobal and transparent in frame 1, so the M in the expected corner is
  // the start colour showing through, not a drawn pixel.
  std::vector<uint8_t> f1 = Filled(4, 4, 1);
  f1[0] = 7;
  // Frame 2 marks local index 3, yellow in its own table, as transparent: a Y at (1,1) would mean
  // that transparency was ignored. Its index 1 is green locally but red in kGlobal, so using the
  // wrong table would show as well.
  return {
      {.width = 4,
       .height = 4,
       .indices = f1,
       .control = true,
       .delay = 10,
       .disposal = 1,
       .transparent = 7},
      {.left = 1,
       .top = 1,
       .width = 2,
       .height = 2,
       .indices = {3, 1, 1, 1},
       .localMap = {kBlack, kGreen, kBlack, kYellow},
       .control = true,
       .delay = 20,
       .disposal = 3,
       .transparent = 3},
      {.left = 3, .top = 3, .width = 1, .height = 1, .indices = {3}},
      {.left = 0,
       .top = 3,
       .width = 1,
       .height = 1,
       .indices = {4},
       .control = true,
       .delay = 5,
       .disposal = 2},
      {.left = 2, .top = 0, .width = 1, .height = 1, .indices = {5}},
  };
}

// Expected pictures as rows of letters: M magenta, R red, G green, B blue, W white.
std::vector<uint32_t> Picture(const std::vector<std::string> &rows) {
  // Y gives yellow, and a letter without a case becomes black. The rows are joined from top to
  // bottom without a check that their lengths agree.
  std::vector<uint32_t> p;
  for (const std::string &r : rows)
    for (char c : r)
      p.push_back(c == 'M'   ? kMagenta
                  : c == 'R' ? kRed
                  : c == 'G' ? kGreen
                  : c == 'B' ? kBlue
                  : c == 'W' ? kWhite
                  : c == 'Y' ? kYellow
                             : kBlack);
  return p;
}

// Copies the pixels into a vector, so that EXPECT_EQ compares both the count and the values with
// those of Picture.
std::vector<uint32_t> PixelsOf(const TBitmap &b) {
  return {b.Pixels().begin(), b.Pixels().end()};
}

class GifAnimation : public ::testing::Test {
protected:
  void SetUp() override { gif.LoadFromBytes(EncodeGif(4, 4, kGlobal, Animation())); }
  TGifFile gif;
  TBitmap bmp;
};

TEST_F(GifAnimation, SubImagesAndDelays) {
  ASSERT_EQ(gif.SubImageCount(), 5);
  EXPECT_EQ(gif.Delay(1), 10);
  EXPECT_EQ(gif.Delay(2), 20);
  EXPECT_EQ(gif.Delay(3), 0);
  EXPECT_EQ(gif.Delay(gif.SubImage(4)), 5);
  EXPECT_EQ(gif.SubImage(2).Left, 1);
  EXPECT_TRUE(gif.SubImage(2).HasLocalColorMap);
  // Sub-images count from 1. Numbers outside 1 to 5, here 0 and 9, give the first one; comparing
  // addresses proves that it is the same object and not an equal copy.
  EXPECT_EQ(&gif.SubImage(0), &gif.SubImage(1));
  EXPECT_EQ(&gif.SubImage(9), &gif.SubImage(1));
  // Loading alone renders nothing: sub-image 1 is the next to draw, and 0 means that none has been
  // drawn yet.
  EXPECT_EQ(gif.CurrentIndex(), 1);
  EXPECT_EQ(gif.LastRenderedIndex(), 0);
}

TEST_F(GifAnimation, ComposesWithDisposalAndTransparency) {
  // One entry for each NextFrame call. Disposal of a frame takes effect when the next one is
  // drawn: step 4 still shows white at (0,3), and step 5 turns it magenta before adding yellow at
  // (2,0).
  const std::vector<std::vector<std::string>> expected = {
      {"MRRR", "RRRR", "RRRR", "RRRR"}, {"MRRR", "RRGR", "RGGR", "RRRR"},
      {"MRRR", "RRRR", "RRRR", "RRRB"},                                   // frame 2's area restored
      {"MRRR", "RRRR", "RRRR", "WRRB"}, {"MRYR", "RRRR", "RRRR", "MRRB"}, // frame 4's area cleared
      {"MRRR", "RRRR", "RRRR", "RRRR"},                                   // wrapped: a new picture
      {"MRRR", "RRGR", "RGGR", "RRRR"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    gif.NextFrame(bmp);
    EXPECT_EQ(bmp.PixelFormat(), TPixelFormat::pf24bit);
    ASSERT_EQ(bmp.Width(), 4);
    EXPECT_EQ(PixelsOf(bmp), Picture(expected[i])) << "step " << i + 1;
    // The number wraps after five: i = 4 gives 5, and i = 5 gives 5 % 5 + 1 = 1.
    EXPECT_EQ(gif.LastRenderedIndex(), static_cast<int32_t>(i % 5 + 1));
    // The end is reported on the sixth step, which starts over, not on the fifth, which draws the
    // last sub-image. Step 7 expects false again.
    EXPECT_EQ(gif.TakeEndReached(), i == 5) << "step " << i + 1;
  }
}

TEST_F(GifAnimation, GetFrameRendersTheAskedSubImage) {
  // Asking a fresh file for 3 has to run through frames 1 and 2 as well: the red background comes
  // from frame 1, and the green area of frame 2 must already be restored.
  EXPECT_TRUE(gif.GetFrame(3, bmp));
  EXPECT_EQ(PixelsOf(bmp), Picture({"MRRR", "RRRR", "RRRR", "RRRB"}));
  EXPECT_EQ(gif.CurrentIndex(), 4);
  EXPECT_TRUE(gif.GetFrame(3, bmp)); // the same again: no new rendering
  EXPECT_EQ(gif.CurrentIndex(), 4);
  EXPECT_TRUE(gif.GetFrame(2, bmp)); // behind: starts over
  EXPECT_EQ(PixelsOf(bmp), Picture({"MRRR", "RRGR", "RGGR", "RRRR"}));
  EXPECT_TRUE(gif.GetFrame(99, bmp)); // outside: the first
  EXPECT_EQ(gif.LastRenderedIndex(), 1);
  // Starting over to reach an earlier sub-image does not count as reaching the end.
  EXPECT_FALSE(gif.EndReached());
}

TEST_F(GifAnimation, CallerResetsCurrentIndex) {
  gif.NextFrame(bmp);
  gif.NextFrame(bmp);
  // After 0 the next call begins a new picture with sub-image 1, so the green of frame 2 must be
  // gone.
  gif.SetCurrentIndex(0);
  gif.NextFrame(bmp);
  EXPECT_EQ(gif.LastRenderedIndex(), 1);
  EXPECT_EQ(PixelsOf(bmp), Picture({"MRRR", "RRRR", "RRRR", "RRRR"}));
}

TEST(GifFile, FirstPictureWithoutTransparencyStartsWhiteAndTakesLargestSize) {
  TGifFile gif;
  gif.LoadFromBytes(
      EncodeGif(8, 8, kGlobal,
                {{.width = 2, .height = 3, .indices = Filled(2, 3, 3)},
                 {.left = 0, .top = 0, .width = 3, .height = 1, .indices = Filled(3, 1, 2)}}));
  TBitmap bmp;
  gif.GetFrame(1, bmp);
  // The size comes from the sub-images and not from the 8 x 8 screen: width 3 from the second,
  // height 3 from the first.
  EXPECT_EQ(bmp.Width(), 3);
  EXPECT_EQ(bmp.Height(), 3);
  // The first sub-image covers two of the three columns, and the third keeps the white start
  // colour.
  EXPECT_EQ(PixelsOf(bmp), Picture({"BBW", "BBW", "BBW"}));
}

TEST(GifFile, InterlacedImageIsDeinterlaced) {
  // Eleven rows give each of the four interlace passes something to do: rows 0 and 8, then 4, then
  // 2, 6 and 10, then the odd ones.
  const int w = 3, h = 11;
  std::vector<uint8_t> indices;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      indices.push_back(static_cast<uint8_t>(y % 5));
  TGifFile gif;
  gif.LoadFromBytes(EncodeGif(w, h, kGlobal,
                              {{.width = w, .height = h, .indices = indices, .interlaced = true}}));
  EXPECT_TRUE(gif.SubImage(1).Interlaced);
  TBitmap bmp;
  gif.GetFrame(1, bmp);
  for (int y = 0; y < h; ++y)
    EXPECT_EQ(bmp.Scanline(y)[1], kGlobal[y % 5]) << "row " << y;
}

TEST(GifFile, MissingTrailerKeepsCompleteImages) {
  Bytes file = EncodeGif(2, 2, kGlobal, {{.width = 2, .height = 2, .indices = Filled(2, 2, 1)}});
  // 0x3B is the GIF trailer. The check makes sure that pop_back takes away that byte and no image
  // data.
  ASSERT_EQ(file.back(), 0x3B);
  file.pop_back();
  TGifFile gif;
  gif.LoadFromBytes(file);
  EXPECT_EQ(gif.SubImageCount(), 1);
}

TEST(GifFile, LoadsFromStreamPosition) {
  Bytes file = {1, 2, 3};
  const Bytes gifBytes =
      EncodeGif(2, 2, kGlobal, {{.width = 2, .height = 2, .indices = Filled(2, 2, 2)}});
  file.insert(file.end(), gifBytes.begin(), gifBytes.end());
  TMemoryStream stream(file);
  // Skips the three foreign bytes, so loading must begin at the current position; from the start
  // of the stream it would not find the signature.
  stream.Seek(3);
  TGifFile gif;
  gif.LoadFromStream(stream);
  TBitmap bmp;
  gif.NextFrame(bmp);
  EXPECT_EQ(bmp.Scanline(1)[1], kGreen);
}

// For cases that name a reason, because is a piece of text that the error message must contain.
struct DamagedCase {
  std::string name;
  Bytes file;
  std::string because = "";
};

std::vector<DamagedCase> DamagedCases() {
  const Bytes good =
      EncodeGif(4, 4, kGlobal, {{.width = 4, .height = 4, .indices = Filled(4, 4, 1)}});
  Bytes notGif = good;
  notGif[0] = 'J';
  Bytes huge = good;
  // The image descriptor follows the 13-byte screen header and the 24-byte table.
  const size_t desc = 13 + 24;
  EXPECT_EQ(huge[desc], 0x2C);
  // Width and height fill bytes 5 to 8 of the descriptor, two bytes each, so both become 65535.
  huge[desc + 5] = huge[desc + 6] = huge[desc + 7] = huge[desc + 8] = 0xFF;
  Bytes zeroWidth = good;
  zeroWidth[desc + 5] = zeroWidth[desc + 6] = 0;
  Bytes unknownBlock = good;
  unknownBlock[desc] = 0x99;
  return {
      {"Empty", {}},
      {"NotGif", notGif},
      {"HeaderOnly", Bytes(good.begin(), good.begin() + 8)},
      {"CutInImageData", Bytes(good.begin(), good.end() - 6)},
      {"NoImages", EncodeGif(4, 4, kGlobal, {}), "no image"},
      {"HugeImage", huge, "too large"},
      {"ZeroWidth", zeroWidth, "no size"},
      {"UnknownBlock", unknownBlock},
      {"Garbage", Bytes(300, 0xA5)},
  };
}

class GifRefuses : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(GifRefuses, DamagedFile) {
  TGifFile gif;
  // A good file goes in first, so that the count at the end can show whether the refused load left
  // it alone.
  gif.LoadFromBytes(EncodeGif(2, 2, kGlobal, {{.width = 2, .height = 2, .indices = {1, 1, 1, 1}}}));
  try {
    gif.LoadFromBytes(GetParam().file);
    FAIL() << "accepted";
  } catch (const TReadError &e) {
    const std::string message = e.what();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind("GIF image is not valid: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().because), std::string::npos) << message;
  }
  EXPECT_EQ(gif.SubImageCount(), 1); // the old content stays
}

INSTANTIATE_TEST_SUITE_P(Damaged, GifRefuses, ::testing::ValuesIn(DamagedCases()),
                         [](const auto &info) { return info.param.name; });

// Byte flips and cuts of a valid animation either load and play or raise the read error.
TEST(GifFile, MutatedFilesNeverEscapeTheReadError) {
  const Bytes seed = EncodeGif(4, 4, kGlobal, Animation());
  // The fixed start value makes each run try the same 3000 files.
  uint32_t state = 777;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (int i = 0; i < 3000; ++i) {
    Bytes f = seed;
    for (int flips = 1 + next() % 3; flips > 0; --flips)
      f[next() % f.size()] = static_cast<uint8_t>(next() >> 16);
    if (next() % 4 == 0)
      f.resize(next() % f.size());
    TGifFile gif;
    try {
      gif.LoadFromBytes(f);
    } catch (const TReadError &) {
      continue;
    }
    // Drawing happens outside the try block, so even a TReadError here fails the test: damage must
    // be found while loading. With five sub-images step 7 draws number 2, which GetFrame then asks
    // for again; with four it draws number 3, and GetFrame has to go back.
    TBitmap bmp;
    for (int k = 0; k < 7; ++k)
      gif.NextFrame(bmp);
    gif.GetFrame(2, bmp);
  }
}

TEST(GifFile, EmptyFileRendersNothing) {
  TGifFile gif;
  TBitmap bmp;
  gif.NextFrame(bmp);
  EXPECT_TRUE(bmp.Empty());
  // With no sub-images there is no first one to fall back on, so GetFrame reports false.
  EXPECT_FALSE(gif.GetFrame(1, bmp));
}

} // namespace
} // namespace vis
