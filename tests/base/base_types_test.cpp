/*
 * Checks the basic value helpers against answers worked out by hand or by the standard library:
 * rounding, six-byte reals, the random sequence, rectangles, byte reading and ANSI text. The
 * reader tests prepare bytes with ByteWriter or a fixed list, wrap them in a stream and move its
 * position to set up short reads. The random generator keeps one static seed, so its test sets the
 * seed before each sequence.
 */
#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/real6.h"
#include "base/rect.h"
#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace vis {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    int32_t out;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},  {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e6 + 0.5, 1000000}};
  for (const auto &c : cases)
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // The same as the library's rounding in the default mode: halves and their neighbours,
  // the largest doubles below a half, and random reals over the 32-bit range.
  std::vector<double> reals = {
      0.49999999999999994, -0.49999999999999994, 2147483646.5, -2147483647.5, 1e-300, -0.0};
  // Tries each fraction with the doubles directly below and above it: 2.5 is a tie and goes to 2,
  // while its upper neighbour must go to 3.
  for (int k = -3000; k <= 3000; ++k)
    for (double d : {0.5, 0.25, 0.75})
      reals.insert(reals.end(), {k + d, std::nextafter(k + d, -1e9), std::nextafter(k + d, 1e9)});
  std::mt19937_64 rng(5);
  // Keeps every rounded value within int32_t, since converting a double outside that range is
  // undefined.
  std::uniform_real_distribution<double> wide(-2147483648.0, 2147483647.0);
  for (int i = 0; i < 100000; ++i)
    reals.push_back(wide(rng));
  for (double v : reals)
    ASSERT_EQ(RoundHalfEven(v), static_cast<int32_t>(std::nearbyint(v))) << v;
  // Both drop the fraction toward zero: -7 / 2 is -3.5 and gives -3, where rounding down would
  // give -4.
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(DivTrunc(-7, 2), -3);
}

TEST(Real6, DecodesTheDocumentedValues) {
  EXPECT_EQ(DecodeReal6({129, 0, 0, 0, 0, 0}), 1.0);
  // The first byte is the exponent, with 129 for 2^0, and the last byte holds the top fraction
  // bits below an implied 1: 2^5 * (1 + 0x20 / 128) = 32 * 1.25 = 40.
  EXPECT_EQ(DecodeReal6({134, 0, 0, 0, 0, 0x20}), 40.0);
  EXPECT_EQ(DecodeReal6({135, 0, 0, 0, 0, 0x48}), 100.0);
  // The top bit of the last byte is the sign; the other bits are those of 1.0.
  EXPECT_EQ(DecodeReal6({129, 0, 0, 0, 0, 0x80}), -1.0);
  EXPECT_EQ(DecodeReal6({0, 1, 2, 3, 4, 0xFF}), 0.0); // exponent 0 is zero whatever follows
}

TEST(Real6, EncodingRoundTrips) {
  for (double v : {1.0, 40.0, 100.0, -1.0, -40.0, 0.1, -0.1, 1234.5678, 3.0e-30, 1.0e30, 0.0}) {
    const Real6Bytes b = EncodeReal6(v);
    const double back = DecodeReal6(b);
    // The tolerance is relative, so it is 0 for v = 0 and zero has to come back exactly.
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
    EXPECT_EQ(EncodeReal6(back), b) << v; // a decoded value encodes to the same bytes
  }
  EXPECT_EQ(EncodeReal6(40.0), (Real6Bytes{134, 0, 0, 0, 0, 0x20}));
  EXPECT_EQ(EncodeReal6(-100.0), (Real6Bytes{135, 0, 0, 0, 0, 0xC8}));
  // A value too large for the one-byte exponent is refused rather than clamped, and so is NaN.
  EXPECT_THROW(EncodeReal6(1e300), std::range_error);
  EXPECT_THROW(EncodeReal6(NAN), std::range_error);
}

TEST(Random, FollowsTheLinearCongruentialSequence) {
  // Seed 1 steps to 134775814, and the draw is the top 32 bits of that times the range:
  // 13477581400 / 2^32 is 3.1, so Next(100) gives 3.
  Random::SetSeed(1);
  // seed := seed * 134775813 + 1
  EXPECT_EQ(Random::Next(100), static_cast<int32_t>((uint64_t{134775814} * 100) >> 32));
  EXPECT_EQ(Random::Seed(), 134775814u);
  // Unsigned 32-bit arithmetic wraps, which supplies the modulo 2^32 of the sequence.
  const uint32_t next = 134775814u * 134775813u + 1u;
  EXPECT_EQ(Random::NextReal(), next / 4294967296.0);
  Random::SetSeed(42);
  EXPECT_EQ(Random::Next(0), 0);
  EXPECT_EQ(Random::Seed(), 42u * 134775813u + 1u); // a draw of 0 still advances
  Random::SetSeed(0xFFFFFFFF);
  for (int i = 0; i < 1000; ++i) {
    const int32_t r = Random::Next(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
  }
}

TEST(Rect, FollowsTheWindowSystemRules) {
  const TRect a{0, 0, 10, 10}, b{5, 5, 15, 15}, touching{10, 0, 20, 10}, empty{3, 3, 3, 8};
  EXPECT_EQ(Intersect(a, b), (TRect{5, 5, 10, 10}));
  EXPECT_EQ(Intersect(a, touching), TRect{}); // sharing an edge is no overlap
  EXPECT_FALSE(Intersects(a, touching));
  EXPECT_EQ(Union(a, b), (TRect{0, 0, 15, 15}));
  EXPECT_EQ(Union(a, empty), a); // empty rectangles add nothing
  EXPECT_EQ(Union(empty, empty), TRect{});
  EXPECT_TRUE(LiesWithin(TRect{0, 0, 10, 10}, a));
  EXPECT_FALSE(LiesWithin(b, a));
  // An empty rectangle lies within nothing, even when its coordinates are inside the other one.
  EXPECT_FALSE(LiesWithin(empty, a));
  // A right edge left of the left edge counts as empty, not only equal edges.
  EXPECT_TRUE((TRect{5, 5, 4, 9}).IsEmpty());
}

TEST(ByteReader, PlainReadsKeepDefaultsExactReadsThrow) {
  ByteWriter w;
  w.Int32(-5);
  w.CountedString("abc");
  w.Byte(7);
  w.Byte(1); // one byte of an int32 that is cut short
  TMemoryStream s(w.Take());
  ByteReader r(s);
  // These starting values differ from what the stream holds, so a variable left alone can be told
  // from one that was read.
  int32_t i = 99, cut = 1234;
  AnsiString text = "default";
  uint8_t b = 0;
  r.Int32(i);
  r.CountedString(text);
  r.Byte(b);
  r.Int32(cut);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(b, 7);
  EXPECT_EQ(cut, 1234);
  double real = 2.5;
  r.Real(real);
  EXPECT_EQ(real, 2.5);
  s.Seek(0);
  EXPECT_EQ(r.ExactInt32(), -5);
  // Leaves a single byte, too few for the four of an int32.
  s.Seek(s.Size() - 1);
  EXPECT_THROW(r.ExactInt32(), TReadError);
  s.Seek(0);
  EXPECT_THROW(r.ExactBlock(1u << 30), TReadError); // refused before allocating
}

// A stream that holds no bytes in memory, as a file.
class TCopyingStream : public TSpanStream {
public:
  using TSpanStream::TSpanStream;
  // Null means the bytes cannot be had in place, which forces ExactView to fill the caller's
  // vector.
  const uint8_t *ReadInPlace(size_t) override { return nullptr; }
};

TEST(ByteReader, ExactViewsPointIntoMemoryAndCopyFromOtherStreams) {
  const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6};
  TSpanStream inMemory(data);
  TMemoryStream owned(data);
  TCopyingStream file(data);
  for (TStream *s : std::initializer_list<TStream *>{&inMemory, &owned, &file}) {
    ByteReader r(*s);
    s->Seek(1);
    std::vector<uint8_t> copy;
    const auto view = r.ExactView(3, copy);
    EXPECT_EQ(std::vector(view.begin(), view.end()), (std::vector<uint8_t>{2, 3, 4}));
    EXPECT_EQ(copy.empty(), s != &file) << "copied only where the stream has no bytes in place";
    EXPECT_EQ(s->Position(), 4);
    EXPECT_THROW(r.ExactView(3, copy), TReadError); // two bytes left
    // Succeeds only if the refused request for three bytes left the position at 4.
    EXPECT_EQ(r.ExactView(2, copy).size(), 2u);
    s->Seek(100);
    EXPECT_THROW(r.ExactView(1, copy), TReadError); // beyond the end
  }
  TSpanStream view(data);
  // The first call takes all six bytes and moves the position to the end, so the next one has
  // nothing to return.
  EXPECT_EQ(view.ReadInPlace(6), data.data());
  EXPECT_EQ(view.ReadInPlace(1), nullptr);
}

TEST(ByteReader, StringListsAppendAndIgnoreCountsBelowOne) {
  // A count larger than the data is no error: with 2000000000 announced and one string stored, the
  // list ends up with that one string.
  const struct {
    int32_t count;
    std::vector<AnsiString> stored;
    size_t expected;
  } cases[] = {{0, {"x"}, 0}, {-3, {"x"}, 0}, {2, {"a", "b"}, 2}, {2000000000, {"a"}, 1}};
  for (const auto &c : cases) {
    ByteWriter w;
    w.Int32(c.count);
    for (const auto &s : c.stored)
      w.CountedString(s);
    TMemoryStream s(w.Take());
    ByteReader r(s);
    std::vector<AnsiString> list;
    r.StringList(list);
    EXPECT_EQ(list.size(), c.expected) << c.count;
  }
}

TEST(AnsiText, ConvertsWindows1252) {
  // 0x80, 0x93 and 0x94 are the euro sign and curly quotes in this code page, unlike in Latin-1,
  // and take three UTF-8 bytes each; 0xE9 takes two.
  EXPECT_EQ(AnsiToUtf8("caf\xE9 \x80 \x93x\x94"),
            "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
  EXPECT_EQ(Utf8ToAnsi("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
  // The whole three-byte character becomes one question mark, not one per byte.
  EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD"), "?"); // not in the code page
  EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");         // cut short
}

} // namespace
} // namespace vis
