/*
 * Feeds TBitmap hand-made BMP files and checks the decoded pixels, format and palette, the refusal
 * of damaged files, and that saved bitmaps load back. A BmpLayout describes a file, Rows packs its
 * pixels and Build turns both into bytes without checking them, so broken files come from the same
 * path as good ones. A refusal must be a TReadError that leaves the old picture in place. The good
 * layouts also serve as seeds for the mutation test.
 */
#include "base/errors.h"
#include "images/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vis {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low 16 bits, lowest byte first; higher bits are dropped.
void Put16(Bytes &o, uint32_t v) {
  o.push_back(v & 0xFF);
  o.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes &o, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    o.push_back((v >> (8 * i)) & 0xFF);
}

// What a fixture file holds; Build writes it byte by byte.
struct BmpLayout {
  // 12 is the old core header and 40 the common one; larger values add fields behind the first 40
  // bytes.
  uint32_t headerSize = 40;
  int32_t width = 0, height = 0;
  uint16_t bpp = 24;
  // 0 is uncompressed, 1 is RLE8, 2 is RLE4 and 3 means that colour masks are given.
  uint32_t compression = 0;
  std::vector<uint32_t> palette = {}; // 0xRRGGBB
  std::vector<uint32_t> masks = {};   // R, G, B
  Bytes data = {};                    // pixel data as stored
  // Written as it stands, whatever the palette's real size, so a case can claim more colours than
  // it stores.
  uint32_t colorsUsed = 0;
  uint16_t planes = 1;
  int64_t offBits = -1; // -1: right after the colour table
};

Bytes Build(const BmpLayout &s) {
  Bytes h;
  // The core header has 16-bit sizes and no fields for compression or colour count, and its
  // palette entries take three bytes instead of four.
  if (s.headerSize == 12) {
    Put32(h, 12);
    Put16(h, s.width);
    Put16(h, s.height);
    Put16(h, s.planes);
    Put16(h, s.bpp);
  } else {
    Put32(h, s.headerSize);
    Put32(h, static_cast<uint32_t>(s.width));
    Put32(h, static_cast<uint32_t>(s.height));
    Put16(h, s.planes);
    Put16(h, s.bpp);
    Put32(h, s.compression);
    Put32(h, static_cast<uint32_t>(s.data.size()));
    Put32(h, 2835);
    Put32(h, 2835);
    Put32(h, s.colorsUsed);
    Put32(h, 0);
    // Longer headers hold the masks as their own fields right after the first 40 bytes. With a
    // 40-byte header they follow it, ahead of the palette.
    if (s.headerSize > 40)
      for (uint32_t m : s.masks)
        Put32(h, m);
    // Fills the remaining fields of a long header with zeros. For a size below 40 it cuts the
    // header down to the size it claims.
    h.resize(s.headerSize, 0);
    if (s.headerSize == 40)
      for (uint32_t m : s.masks)
        Put32(h, m);
  }
  for (uint32_t c : s.palette) {
    h.push_back(c & 0xFF);
    h.push_back((c >> 8) & 0xFF);
    h.push_back((c >> 16) & 0xFF);
    if (s.headerSize != 12)
      h.push_back(0);
  }
  // 14 is the length of the file header. A 24-bit file with a 40-byte header and no masks has its
  // pixels at 54.
  const uint32_t off = s.offBits >= 0 ? static_cast<uint32_t>(s.offBits) : 14 + h.size();
  Bytes f = {'B', 'M'};
  Put32(f, static_cast<uint32_t>(14 + h.size() + s.data.size()));
  Put32(f, 0);
  Put32(f, off);
  f.insert(f.end(), h.begin(), h.end());
  f.insert(f.end(), s.data.begin(), s.data.end());
  return f;
}

// Packs rows (file order) of indices or pixel values, each padded to 4 bytes.
Bytes Rows(uint16_t bpp, const std::vector<std::vector<uint32_t>> &rows) {
  Bytes out;
  for (const auto &row : rows) {
    Bytes r;
    uint32_t acc = 0;
    int bits = 0;
    for (uint32_t v : row) {
      if (bpp < 8) {
        // The first pixel goes into the highest bits. At 4 bits the row 1, 2, 3 gives 0x12, then
        // 0x30 once the lone nibble is shifted up, then two zero bytes of padding.
        acc = (acc << bpp) | v;
        bits += bpp;
        if (bits == 8) {
          r.push_back(static_cast<uint8_t>(acc));
          acc = 0;
          bits = 0;
        }
      } else {
        // Whole-byte pixels are stored lowest byte first, so 0xRRGGBB comes out as blue, green,
        // red.
        for (int i = 0; i < bpp / 8; ++i)
          r.push_back((v >> (8 * i)) & 0xFF);
      }
    }
    if (bits > 0)
      r.push_back(static_cast<uint8_t>(acc << (8 - bits)));
    while (r.size() % 4)
      r.push_back(0);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                   kBlack = 0, kGrey = 0x808080;

struct LoadCase {
  std::string name;
  BmpLayout layout;
  TPixelFormat format;
  std::vector<uint32_t> expected; // top row first
};

// Each name becomes part of a test name, so it may hold only letters, digits and underscores.
std::vector<LoadCase> LoadCases() {
  const std::vector<uint32_t> pal4 = {kBlack, kRed, kGreen, kBlue};
  std::vector<LoadCase> c;
  // Rows are given in file order, bottom one first. The stored row 1, 0, 1 is therefore the second
  // line of the expected picture.
  c.push_back({"Core1bit",
               {.headerSize = 12,
                .width = 3,
                .height = 2,
                .bpp = 1,
                .palette = {kBlack, kWhite},
                .data = Rows(1, {{1, 0, 1}, {0, 1, 0}})},
               TPixelFormat::pf1bit,
               {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}});
  c.push_back({"Info4bitColorsUsed",
               {.width = 3,
                .height = 2,
                .bpp = 4,
                .palette = pal4,
                .data = Rows(4, {{1, 2, 3}, {3, 0, 1}}),
                .colorsUsed = 4},
               TPixelFormat::pf4bit,
               {kBlue, kBlack, kRed, kRed, kGreen, kBlue}});
  // Index 9 lies outside the four-colour table. It must load as black and not cause a refusal.
  c.push_back({"Info8bitIndexPastTableIsBlack",
               {.width = 2,
                .height = 2,
                .bpp = 8,
                .palette = pal4,
                .data = Rows(8, {{1, 9}, {2, 3}}),
                .colorsUsed = 4},
               TPixelFormat::pf8bit,
               {kGreen, kBlue, kRed, kBlack}});
  // Five bits per channel: 0x7C00 is full red, and 0x03FF is full green and blue together. Full
  // channels must widen to 0xFF.
  c.push_back({"Info16bit555",
               {.width = 2, .height = 1, .bpp = 16, .data = Rows(16, {{0x7C00, 0x03FF}})},
               TPixelFormat::pf15bit,
               {kRed, 0x00FFFF}});
  c.push_back({"Info16bitBitfields565",
               {.width = 3,
                .height = 1,
                .bpp = 16,
                .compression = 3,
                .masks = {0xF800, 0x07E0, 0x001F},
                .data = Rows(16, {{0xF800, 0x07E0, 0x001F}})},
               TPixelFormat::pf16bit,
               {kRed, kGreen, kBlue}});
  // The masks lie inside the header here, and the four bytes after them stay zero. With 0xFFFF
  // each channel is at its maximum, which must give pure white.
  c.push_back({"V3Bitfields565In56ByteHeader",
               {.headerSize = 56,
                .width = 1,
                .height = 1,
                .bpp = 16,
                .compression = 3,
                .masks = {0xF800, 0x07E0, 0x001F},
                .data = Rows(16, {{0xFFFF}})},
               TPixelFormat::pf16bit,
               {kWhite}});
  c.push_back({"Info24bitBottomUp",
               {.width = 2, .height = 2, .data = Rows(24, {{kRed, kGreen}, {kBlue, kGrey}})},
               TPixelFormat::pf24bit,
               {kBlue, kGrey, kRed, kGreen}});
  // Same data as the case before; only the sign of the height differs, so the stored order is now
  // the order on screen.
  c.push_back({"Info24bitTopDown",
               {.width = 2, .height = -2, .data = Rows(24, {{kRed, kGreen}, {kBlue, kGrey}})},
               TPixelFormat::pf24bit,
               {kRed, kGreen, kBlue, kGrey}});
  // The top byte of a 32-bit pixel is dropped, turning 0xFF123456 into 0x123456.
  c.push_back({"Info32bit",
               {.width = 2, .height = 1, .bpp = 32, .data = Rows(32, {{0xFF123456, kGreen}})},
               TPixelFormat::pf32bit,
               {0x123456, kGreen}});
  // The masks put red in the lowest byte, the reverse of the default order, so a loader that
  // ignores them would swap red and blue.
  c.push_back({"V4Bitfields32RgbxOrder",
               {.headerSize = 108,
                .width = 2,
                .height = 1,
                .bpp = 32,
                .compression = 3,
                .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
                .data = Rows(32, {{0x000000FF, 0x00FF0000}})},
               TPixelFormat::pf32bit,
               {kRed, kBlue}});
  c.push_back({"V5With8bitTopDown",
               {.headerSize = 124,
                .width = 1,
                .height = -2,
                .bpp = 8,
                .palette = pal4,
                .data = Rows(8, {{3}, {1}}),
                .colorsUsed = 4},
               TPixelFormat::pf8bit,
               {kBlue, kRed}});
  // RLE8: run of 3, end of line, absolute run of 3 (padded), delta, end of bitmap.
  c.push_back(
      {"Rle8WithEscapes",
       {.width = 4,
        .height = 3,
        .bpp = 8,
        .compression = 1,
        .palette = pal4,
        .data = {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 1, 2, 0, 1},
        .colorsUsed = 4},
       TPixelFormat::pf8bit,
       {kBlack, kBlack, kGreen, kBlack, kGreen, kBlue, kRed, kBlack, kRed, kRed, kRed, kBlack}});
  // After one red pixel at the bottom left, the delta moves 0 right and 2 up, so the green pixel
  // lands in column 1 of the top row. Pixels that were skipped get palette entry 0, black here.
  c.push_back({"Rle8DeltaDown",
               {.width = 2,
                .height = 3,
                .bpp = 8,
                .compression = 1,
                .palette = pal4,
                .data = {1, 1, 0, 2, 0, 2, 1, 2, 0, 1},
                .colorsUsed = 4},
               TPixelFormat::pf8bit,
               {kBlack, kGreen, kBlack, kBlack, kRed, kBlack}});
  // RLE4: run of 3 alternating nibbles, end of line, absolute run of 3 nibbles, end.
  c.push_back({"Rle4WithEscapes",
               {.width = 4,
                .height = 2,
                .bpp = 4,
                .compression = 2,
                .palette = pal4,
                .data = {3, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1},
                .colorsUsed = 4},
               TPixelFormat::pf4bit,
               {kBlue, kGreen, kRed, kBlack, kRed, kGreen, kRed, kBlack}});
  return c;
}

class BitmapLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(BitmapLoad, DecodesPixelsAndFormat) {
  const LoadCase &c = GetParam();
  TBitmap bmp;
  bmp.LoadFromBitmapFile(Build(c.layout));
  ASSERT_EQ(bmp.Width(), c.layout.width);
  // A negative height only marks the row order; the bitmap reports the positive number of rows.
  ASSERT_EQ(bmp.Height(), std::abs(c.layout.height));
  EXPECT_EQ(bmp.PixelFormat(), c.format);
  std::vector<uint32_t> got(bmp.Pixels().begin(), bmp.Pixels().end());
  EXPECT_EQ(got, c.expected);
  // Up to 8 bits the palette must survive with the pixels; deeper formats must not end up with
  // one.
  if (c.layout.bpp <= 8) {
    ASSERT_EQ(bmp.Palette().size(), c.layout.palette.size());
    for (size_t i = 0; i < c.layout.palette.size(); ++i)
      EXPECT_EQ(ToPixel(bmp.Palette()[i]), c.layout.palette[i]);
  } else {
    EXPECT_TRUE(bmp.Palette().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapLoad, ::testing::ValuesIn(LoadCases()),
                         [](const auto &info) { return info.param.name; });

struct BadCase {
  std::string name;
  Bytes file;
};

std::vector<BadCase> BadCases() {
  // Each row is 6 bytes of pixels and 2 of padding, so the whole file is 54 + 16 = 70 bytes.
  const BmpLayout good24{.width = 2, .height = 2, .data = Rows(24, {{1, 2}, {3, 4}})};
  const Bytes full = Build(good24);
  const std::vector<uint32_t> pal = {kBlack, kRed};
  // Takes the layout by value, so each case changes its own copy and the base stays valid for the
  // next.
  auto with = [](BmpLayout s, auto change) {
    change(s);
    return Build(s);
  };
  std::vector<BadCase> c;
  c.push_back({"TooShort", Bytes(full.begin(), full.begin() + 20)});
  c.push_back({"HeaderTruncated", Bytes(full.begin(), full.begin() + 40)});
  // Removes the two padding bytes and two bytes of the last pixel. Missing padding alone is
  // accepted, as a later test shows.
  c.push_back({"PixelsTruncated", Bytes(full.begin(), full.end() - 4)});
  Bytes notBm = full;
  notBm[0] = 'X';
  c.push_back({"NotBM", notBm});
  c.push_back({"UnknownHeaderSize", with(good24, [](BmpLayout &s) { s.headerSize = 20; })});
  c.push_back({"ZeroPlanes", with(good24, [](BmpLayout &s) { s.planes = 0; })});
  c.push_back({"ZeroWidth", with(good24, [](BmpLayout &s) { s.width = 0; })});
  c.push_back({"NegativeWidth", with(good24, [](BmpLayout &s) { s.width = -2; })});
  // INT32_MIN has no positive counterpart in 32 bits, so negating it to get the row count would
  // overflow.
  c.push_back({"MinimumHeight", with(good24, [](BmpLayout &s) { s.height = INT32_MIN; })});
  // 60000 * 60000 is 3.6 billion pixels, more than a signed 32-bit number can hold.
  c.push_back({"HugeDimensions", with(good24, [](BmpLayout &s) {
                 s.width = 60000;
                 s.height = 60000;
               })});
  // These sizes are plausible in themselves but need 192 million bytes of pixels, where the file
  // has 16.
  c.push_back({"MoreThanDataDescribes", with(good24, [](BmpLayout &s) {
                 s.width = 8000;
                 s.height = 8000;
               })});
  c.push_back({"OffsetPastEnd", with(good24, [](BmpLayout &s) { s.offBits = 100000; })});
  // Offset 20 points into the 40-byte header that starts at 14.
  c.push_back({"OffsetInsideHeader", with(good24, [](BmpLayout &s) { s.offBits = 20; })});
  c.push_back({"BitCount7", with(good24, [](BmpLayout &s) { s.bpp = 7; })});
  c.push_back({"BitfieldsOn24", with(good24, [](BmpLayout &s) {
                 s.compression = 3;
                 s.masks = {0xFF0000, 0xFF00, 0xFF};
               })});
  c.push_back({"UnknownCompression", with(good24, [](BmpLayout &s) { s.compression = 9; })});
  // Claims 200 colours, or 800 bytes of table, but stores a single entry.
  c.push_back({"PaletteTruncated", Build({.width = 1,
                                          .height = 1,
                                          .bpp = 8,
                                          .palette = {kRed},
                                          .colorsUsed = 200,
                                          .offBits = 0})});
  // Holds no data itself; each case supplies a short stream for this picture of 4 by 2 pixels.
  const BmpLayout rle{
      .width = 4, .height = 2, .bpp = 8, .compression = 1, .palette = pal, .colorsUsed = 2};
  c.push_back({"Rle8RunPastRow", with(rle, [](BmpLayout &s) { s.data = {5, 1, 0, 1}; })});
  // The five pixels and their padding byte are all present, so the only defect is that they don't
  // fit a row of four.
  c.push_back({"Rle8AbsolutePastRow",
               with(rle, [](BmpLayout &s) { s.data = {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}; })});
  // Two line ends move above the second and last row, where the next run has no place to go.
  c.push_back(
      {"Rle8PastPicture", with(rle, [](BmpLayout &s) { s.data = {0, 0, 0, 0, 1, 1, 0, 1}; })});
  c.push_back({"Rle8DeltaPastPicture", with(rle, [](BmpLayout &s) { s.data = {0, 2, 1, 5}; })});
  // Announces four literal pixels but supplies two. The next case likewise ends before the second
  // number of its delta.
  c.push_back({"Rle8AbsoluteTruncated", with(rle, [](BmpLayout &s) { s.data = {0, 4, 1, 1}; })});
  c.push_back({"Rle8EscapeTruncated", with(rle, [](BmpLayout &s) { s.data = {0, 2, 1}; })});
  c.push_back({"Rle8On4bit", with(rle, [](BmpLayout &s) {
                 s.bpp = 4;
                 s.data = {0, 1};
               })});
  // RLE data is defined for bottom-up pictures only, so a negative height is refused.
  c.push_back({"RleTopDown", with(rle, [](BmpLayout &s) {
                 s.height = -2;
                 s.data = {0, 1};
               })});
  c.push_back({"Rle4RunPastRow", with(rle, [](BmpLayout &s) {
                 s.bpp = 4;
                 s.compression = 2;
                 s.data = {6, 0x11, 0, 1};
               })});
  // 0xF00F has a gap between its bits, so it can't be read as one channel by shifting.
  c.push_back({"NonContiguousMask", with(good24, [](BmpLayout &s) {
                 s.bpp = 16;
                 s.compression = 3;
                 s.masks = {0xF00F, 0x0F00, 0x00F0};
               })});
  return c;
}

class BitmapRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(BitmapRefuses, DamagedFile) {
  TBitmap bmp;
  // Gives the bitmap a size that the damaged files don't have, to show whether a failed load
  // touched it.
  bmp.SetSize(3, 3);
  try {
    bmp.LoadFromBitmapFile(GetParam().file);
    FAIL() << "accepted";
  } catch (const TReadError &e) {
    // Finding the text at position 0 means the message starts with it; what follows may differ by
    // defect.
    EXPECT_EQ(std::string(e.what()).rfind("Bitmap image is not valid", 0), 0u) << e.what();
  }
  EXPECT_EQ(bmp.Width(), 3); // the old picture stays
}

INSTANTIATE_TEST_SUITE_P(Damaged, BitmapRefuses, ::testing::ValuesIn(BadCases()),
                         [](const auto &info) { return info.param.name; });

// The data describes just the bottom row. Grey as entry 0 shows that the remaining pixels are
// filled through the palette, not simply set to black.
TEST(BitmapFile, RleWithoutEndMarkerKeepsWhatItDescribed) {
  TBitmap bmp;
  bmp.LoadFromBitmapFile(Build({.width = 2,
                                .height = 2,
                                .bpp = 8,
                                .compression = 1,
                                .palette = {kGrey, kRed},
                                .data = {2, 1},
                                .colorsUsed = 2}));
  std::vector<uint32_t> got(bmp.Pixels().begin(), bmp.Pixels().end());
  EXPECT_EQ(got, (std::vector<uint32_t>{kGrey, kGrey, kRed, kRed}));
}

TEST(BitmapFile, MissingPaddingOfLastRowIsAccepted) {
  Bytes f = Build({.width = 1, .height = 2, .data = Rows(24, {{kRed}, {kBlue}})});
  // A row of one 24-bit pixel is three bytes plus one of padding, so this removes padding and no
  // colour.
  f.pop_back();
  TBitmap bmp;
  bmp.LoadFromBitmapFile(f);
  EXPECT_EQ(bmp.Scanline(0)[0], kBlue);
}

TEST(BitmapFile, EmptyFileGivesEmptyBitmapAndEmptyBitmapSavesNothing) {
  TBitmap bmp;
  bmp.SetSize(2, 2);
  bmp.LoadFromBitmapFile({});
  EXPECT_TRUE(bmp.Empty());
  EXPECT_TRUE(bmp.SaveToBitmapFile().empty());
}

struct RoundTripCase {
  std::string name;
  TPixelFormat format;
  // The bit count expected in the saved file. Both 15-bit and 16-bit formats are stored with 16.
  uint16_t bpp;
  std::vector<uint32_t> palette;
};

class BitmapRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(BitmapRoundTrip, SavedFileLoadsBackExactly) {
  const RoundTripCase &c = GetParam();
  // Only colours that the format can hold exactly are used: channels are 0 or 255, which survive 5
  // and 6 bits, and the 1-bit case keeps to black and white.
  const std::vector<uint32_t> colours =
      c.bpp == 1 ? std::vector<uint32_t>{kWhite, kBlack}
                 : std::vector<uint32_t>{kRed, kGreen, kBlue, kWhite, kBlack};
  TBitmap src;
  src.SetSize(5, 3); // odd width: rows need padding
  src.SetPixelFormat(c.format);
  std::vector<TColor> pal;
  for (uint32_t p : c.palette)
    pal.push_back(FromPixel(p));
  src.SetPalette(pal);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 5; ++x)
      src.Scanline(y)[x] = colours[(x + 2 * y) % colours.size()];
  const Bytes file = src.SaveToBitmapFile();
  ASSERT_GE(file.size(), 54u);
  // Bytes 28 and 29 of the file hold the bit count, and bytes 10 and 11 the low half of the pixel
  // data offset.
  EXPECT_EQ(file[28] | (file[29] << 8), c.bpp);
  // Rounds a row up to whole 32-bit words: at 24 bits, 120 bits become 16 bytes; at 1 bit, 5 bits
  // become 4.
  const size_t stride = ((5 * c.bpp + 31) / 32) * 4;
  EXPECT_EQ(file.size() - (file[10] | (file[11] << 8)), stride * 3);
  TBitmap back;
  back.LoadFromBitmapFile(file);
  // The device format has no counterpart in a file; it is written with 24 bits and comes back as
  // such.
  EXPECT_EQ(back.PixelFormat(),
            c.format == TPixelFormat::pfDevice ? TPixelFormat::pf24bit : c.format);
  EXPECT_TRUE(std::equal(src.Pixels().begin(), src.Pixels().end(), back.Pixels().begin(),
                         back.Pixels().end()));
  // Without a palette of its own an 8-bit bitmap must still keep its colours, but the table chosen
  // for the file is not compared.
  if (!c.palette.empty()) {
    EXPECT_EQ(back.Palette(), src.Palette());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BitmapRoundTrip,
    ::testing::Values(
        RoundTripCase{"Device", TPixelFormat::pfDevice, 24, {}},
        RoundTripCase{"Bits24", TPixelFormat::pf24bit, 24, {}},
        RoundTripCase{"Bits32", TPixelFormat::pf32bit, 32, {}},
        RoundTripCase{"Bits15", TPixelFormat::pf15bit, 16, {}},
        RoundTripCase{"Bits16", TPixelFormat::pf16bit, 16, {}},
        RoundTripCase{"Bits8", TPixelFormat::pf8bit, 8, {kBlack, kRed, kGreen, kBlue, kWhite}},
        RoundTripCase{"Bits8NoPalette", TPixelFormat::pf8bit, 8, {}},
        RoundTripCase{"Bits4", TPixelFormat::pf4bit, 4, {kWhite, kBlue, kGreen, kRed, kBlack}},
        RoundTripCase{"Bits1", TPixelFormat::pf1bit, 1, {kBlack, kWhite}}),
    [](const auto &info) { return info.param.name; });

TEST(BitmapFile, PalettedSaveTakesNearestEntry) {
  TBitmap src;
  src.SetSize(2, 1);
  src.SetPixelFormat(TPixelFormat::pf8bit);
  src.SetPalette({FromPixel(kBlack), FromPixel(kRed), FromPixel(kWhite)});
  // Differs from red by 31, 16 and 16, far less than from white or black. The second pixel is 48
  // per channel from black.
  src.Scanline(0)[0] = 0xE01010; // near red
  src.Scanline(0)[1] = 0x303030; // near black
  TBitmap back;
  back.LoadFromBitmapFile(src.SaveToBitmapFile());
  EXPECT_EQ(back.Scanline(0)[0], kRed);
  EXPECT_EQ(back.Scanline(0)[1], kBlack);
}

// Byte flips and cuts of valid files either load or raise the read error.
TEST(BitmapFile, MutatedFilesNeverEscapeTheReadError) {
  std::vector<Bytes> seeds;
  for (const LoadCase &c : LoadCases())
    seeds.push_back(Build(c.layout));
  // A fixed start value makes the sequence the same on each run; the multiplication wraps at 32
  // bits.
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (int i = 0; i < 3000; ++i) {
    Bytes f = seeds[next() % seeds.size()];
    // Changes one to four bytes. The new value comes from higher bits because the low bits of such
    // a generator repeat after a few steps.
    for (int flips = 1 + next() % 4; flips > 0; --flips)
      f[next() % f.size()] = static_cast<uint8_t>(next() >> 16);
    // About a quarter of the files are also cut, by at least one byte and possibly down to
    // nothing.
    if (next() % 4 == 0)
      f.resize(next() % f.size());
    TBitmap bmp;
    // Only the read error is caught, so an exception of another type fails the test.
    try {
      bmp.LoadFromBitmapFile(f);
    } catch (const TReadError &) {
    }
  }
}

} // namespace
} // namespace vis
