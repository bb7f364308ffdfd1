/*
 * Tests the LZH codec against known plain data and against a slow, independent decoder that also
 * records its symbols and tree rebuilds. Generators make text, noise and match-free data from
 * fixed seeds or rules, and WithLength puts a chosen length field before arbitrary code bytes.
 * Most decoder tests pass such a stream through both decoders and demand the same bytes and the
 * same overflow result. The rest pin down the length field, the starting window, truncation,
 * output bounds, reuse of a decoder, use from two threads and the callback interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scenefile/lzh_decoder.h"
#include "scenefile/lzh_encoder.h"

namespace vis {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr std::size_t kChunk = 130000;

// ---------------------------------------------------------------------------------------------
// Reference decoder: a plain transcription of the LZHUF decode steps (16-bit bit buffer, one
// byte per read, one byte per write), kept apart from the codec so fast-path slips show up.
class TReferenceDecoder {
public:
  struct TSymbol {
    int Code;
    int Source; // window index a match copies from, -1 for a literal
  };

  // Output bytes, or nullopt when a byte would land beyond capacity (Out keeps what fitted).
  std::optional<Bytes> Decode(const Bytes &in, std::size_t capacity) {
    // Every piece of decoding state is reset here, so one instance can decode several streams in
    // turn. In points at the caller's vector, which must outlive the call.
    In = &in;
    InPos = 0;
    GetBuf = 0;
    GetLen = 0;
    Out.clear();
    Trace.clear();
    Rebuilds = 0;
    StartHuff();
    // Indexes 0 to 4035 start as spaces and the last 60 as zeros. Writing begins at 4036, so a
    // match can copy spaces before anything has been output.
    for (int i = 0; i < N; ++i)
      Text[i] = i < N - F ? ' ' : 0;
    uint32_t len = 0;
    // The length is little-endian, and ReadByte supplies zero for bytes that are not there.
    for (int i = 0; i < 4; ++i)
      len |= static_cast<uint32_t>(ReadByte()) << (8 * i);
    // The length is signed: a stored 0xFFFFFFFF becomes -1 and the loop below never runs.
    const int32_t textSize = static_cast<int32_t>(len);
    int r = N - F;
    // The length is tested only between symbols, so a match that starts at textSize - 1 is still
    // copied whole and can pass the length by up to 59 bytes.
    for (int64_t count = 0; count < textSize;) {
      const int c = DecodeChar();
      if (c < 256) {
        Trace.push_back({c, -1});
        if (!Put(static_cast<uint8_t>(c), capacity))
          return std::nullopt;
        Text[r++] = static_cast<uint8_t>(c);
        r &= N - 1;
        ++count;
      } else {
        // Position 0 means the byte just written. The mask wraps a negative index: with r = 0 and
        // position 0, -1 becomes 4095.
        const int i = (r - DecodePosition() - 1) & (N - 1);
        // The symbol is traced before its bytes are stored, so Trace includes one whose output did
        // not fit.
        Trace.push_back({c, i});
        // Codes 256 to 313 stand for lengths 3 to 60: 256 gives 1 + 2 and 313 gives 58 + 2.
        const int j = c - 255 + THRESHOLD;
        // The copy must go byte by byte because the source may overlap the bytes being written.
        // Position 0 with length 60 repeats the last byte 60 times, which a block copy would not
        // do.
        for (int k = 0; k < j; ++k) {
          const uint8_t b = Text[(i + k) & (N - 1)];
          if (!Put(b, capacity))
            return std::nullopt;
          Text[r++] = b;
          r &= N - 1;
          ++count;
        }
      }
    }
    return Out;
  }

  // Results of the latest Decode, left readable after an overflow too; the next call clears them.
  Bytes Out;
  std::vector<TSymbol> Trace;
  int Rebuilds = 0;

private:
  // N must be a power of two for the N - 1 masks to work. A tree with 314 leaves has 313 inner
  // nodes, hence T = 627 nodes with the root R as the last one.
  static constexpr int N = 4096, F = 60, THRESHOLD = 2, N_CHAR = 314, T = 627, R = 626;
  static constexpr uint16_t MAX_FREQ = 0x8000;

  bool Put(uint8_t b, std::size_t capacity) {
    if (Out.size() >= capacity)
      return false;
    Out.push_back(b);
    return true;
  }
  // Past the end of input this yields zeros without limit, so a truncated stream still decodes
  // until its length or the capacity is reached.
  uint8_t ReadByte() { return InPos < In->size() ? (*In)[InPos++] : 0; }

  int GetBit() {
    // Valid bits sit at the top of GetBuf, and a new byte goes right below them: with GetLen = 3
    // it is shifted left by 5. After the loop at least 9 bits are present, enough for a bit or a
    // whole byte.
    while (GetLen <= 8) {
      GetBuf = static_cast<uint16_t>(GetBuf | (ReadByte() << (8 - GetLen)));
      GetLen += 8;
    }
    const int bit = GetBuf >> 15;
    GetBuf = static_cast<uint16_t>(GetBuf << 1);
    --GetLen;
    return bit;
  }
  int GetByte() {
    while (GetLen <= 8) {
      GetBuf = static_cast<uint16_t>(GetBuf | (ReadByte() << (8 - GetLen)));
      GetLen += 8;
    }
    const int byte = GetBuf >> 8;
    GetBuf = static_cast<uint16_t>(GetBuf << 8);
    GetLen -= 8;
    return byte;
  }

  // Builds the starting tree: nodes 0 to 313 are leaves of frequency 1, and each later node joins
  // the next two in order. A son value of T or more marks a leaf and holds its symbol plus T;
  // prnt[symbol + T] leads back from the symbol to its leaf. Siblings are always neighbours, so
  // son stores only the first one.
  void StartHuff() {
    for (int i = 0; i < N_CHAR; ++i) {
      freq[i] = 1;
      son[i] = static_cast<uint16_t>(i + T);
      prnt[i + T] = static_cast<uint16_t>(i);
    }
    int i = 0, j = N_CHAR;
    while (j <= R) {
      freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
      son[j] = static_cast<uint16_t>(i);
      prnt[i] = prnt[i + 1] = static_cast<uint16_t>(j);
      i += 2;
      ++j;
    }
    // This sentinel exceeds any real frequency and so stops the scan for a swap partner in Update
    // at the end of the array.
    freq[T] = 0xFFFF;
    // A parent of 0 at the root ends the climb in Update; node 0 is a leaf, so no other node has
    // it as parent.
    prnt[R] = 0;
  }

  // Rebuilds the tree from its leaves with halved frequencies, in three passes: gather leaves,
  // insert inner nodes in order of frequency, then derive the parent links.
  void Reconst() {
    ++Rebuilds;
    int j = 0;
    for (int i = 0; i < T; ++i) {
      if (son[i] >= T) {
        // Rounding up keeps a frequency of 1 at 1, so no symbol drops to zero. Since j never
        // passes i, the leaves can be packed down in place.
        freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
        son[j] = son[i];
        ++j;
      }
    }
    // Each new node holds the sum of the next pair and goes in after the last entry that is not
    // larger. The sum is at least freq[i + 1], so it lands above the pair, and pairs already
    // joined never move.
    for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
      const uint16_t f = static_cast<uint16_t>(freq[i] + freq[i + 1]);
      int k = jj - 1;
      while (k >= 0 && f < freq[k])
        --k;
      ++k;
      for (int m = jj; m > k; --m) {
        freq[m] = freq[m - 1];
        son[m] = son[m - 1];
      }
      freq[k] = f;
      son[k] = static_cast<uint16_t>(i);
    }
    // The insertions moved nodes about, so the parent links are recomputed from son: one link for
    // a leaf, two for the sibling pair below an inner node.
    for (int i = 0; i < T; ++i) {
      const int k = son[i];
      if (k >= T)
        prnt[k] = static_cast<uint16_t>(i);
      else
        prnt[k] = prnt[k + 1] = static_cast<uint16_t>(i);
    }
  }

  // Counts one more use of symbol s and restores the order of frequencies on the way up to the
  // root.
  void Update(int s) {
    // The rebuild comes before the increment, so the symbol that triggers it is counted in the new
    // tree. Doing it afterwards would give different codes from then on.
    if (freq[R] == MAX_FREQ)
      Reconst();
    int c = prnt[s + T];
    do {
      const uint16_t k = ++freq[c];
      // Frequencies must not fall along the array. If the next node is now smaller, this one
      // trades places with the last node below k: among 4, 4, 4, 7, raising the first to 5 swaps
      // it with the third.
      if (freq[c + 1] < k) {
        int l = c + 1;
        while (freq[l + 1] < k)
          ++l;
        freq[c] = freq[l];
        freq[l] = k;
        const int i = son[c];
        prnt[i] = static_cast<uint16_t>(l);
        if (i < T)
          prnt[i + 1] = static_cast<uint16_t>(l);
        const int j = son[l];
        son[l] = static_cast<uint16_t>(i);
        prnt[j] = static_cast<uint16_t>(c);
        if (j < T)
          prnt[j + 1] = static_cast<uint16_t>(c);
        son[c] = static_cast<uint16_t>(j);
        // The climb goes on from the node's new place, whose parent may differ from the one it had
        // before the swap.
        c = l;
      }
      c = prnt[c];
    } while (c != 0);
  }

  int DecodeChar() {
    // Each bit picks one of two sibling nodes, at c or c + 1, until a leaf value of T or more
    // appears. The tree is updated only after the symbol is known, so the next symbol already uses
    // the changed codes.
    int c = son[R];
    while (c < T)
      c = son[c + GetBit()];
    c -= T;
    Update(c);
    return c;
  }

  // Upper six bits and code length of an 8-bit prefix, by the ranges of the fixed table.
  static void PositionPrefix(int i, int &upper, int &length) {
    // A prefix of k bits covers 2^(8 - k) byte values, which is the divisor in each branch. Byte
    // 158 falls in the fourth range: 12 + 14 / 4 = 15, length 6.
    if (i < 32) {
      upper = 0, length = 3;
    } else if (i < 80) {
      upper = 1 + (i - 32) / 16, length = 4;
    } else if (i < 144) {
      upper = 4 + (i - 80) / 8, length = 5;
    } else if (i < 192) {
      upper = 12 + (i - 144) / 4, length = 6;
    } else if (i < 240) {
      upper = 24 + (i - 192) / 2, length = 7;
    } else {
      upper = 48 + (i - 240), length = 8;
    }
  }

  int DecodePosition() {
    // The byte holds the prefix and the first 8 - length of the six low bits, so length - 2 bits
    // are still to be read. For byte 158 the upper part is 15 with length 6; four more bits 0111
    // make the low part 39, and 15 * 64 + 39 = 999.
    int i = GetByte();
    int upper = 0, length = 0;
    PositionPrefix(i, upper, length);
    for (int j = length - 2; j > 0; --j)
      i = (i << 1) + GetBit();
    return (upper << 6) | (i & 63);
  }

  const Bytes *In = nullptr;
  std::size_t InPos = 0;
  uint16_t GetBuf = 0;
  int GetLen = 0;
  uint8_t Text[N]{};
  // One entry longer than the tree, for the sentinel at T.
  uint16_t freq[T + 1]{};
  uint16_t son[T]{};
  // Parents of tree nodes come first, followed by the leaf position of each of the 314 symbols.
  uint16_t prnt[T + N_CHAR]{};
};

// ---------------------------------------------------------------------------------------------
// Test data.

Bytes RandomBytes(std::size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto &x : b)
    x = static_cast<uint8_t>(gen());
  return b;
}

// Words from a small vocabulary with varying punctuation: compresses like scene text.
Bytes TextLike(std::size_t n, uint32_t seed) {
  static const char *words[] = {"sprite", "frame",   "moving",  "step", "bitmap", "scene",
                                "the",    "of",      "window",  "tick", "sound",  "path",
                                "effect", "picture", "palette", "rect", "loop",   "speed"};
  std::mt19937 gen(seed);
  Bytes b;
  while (b.size() < n) {
    const std::string w = words[gen() % std::size(words)];
    b.insert(b.end(), w.begin(), w.end());
    const uint32_t sep = gen() % 16;
    b.push_back(sep == 0 ? '\n' : sep == 1 ? ',' : ' ');
    if (gen() % 8 == 0)
      b.push_back(static_cast<uint8_t>('0' + gen() % 10));
  }
  // The loop may overshoot, so the text is cut to exactly n bytes and can end inside a word.
  b.resize(n);
  return b;
}

// Bytes in which no pair repeats (de Bruijn order 2 over all byte values): LZSS finds no
// match of 3 bytes, so every byte is one literal symbol.
Bytes LiteralsOnly(std::size_t n) {
  // The full sequence has 65536 bytes, so n must not be larger, or resize would pad it with zeros
  // that repeat pairs. It starts 0, 0, 1, 0, 2, 0, 3.
  Bytes seq;
  std::vector<int> a(3, 0);
  std::function<void(int, int)> db = [&](int t, int p) {
    if (t > 2) {
      if (2 % p == 0)
        for (int j = 1; j <= p; ++j)
          seq.push_back(static_cast<uint8_t>(a[j]));
      return;
    }
    a[t] = a[t - p];
    db(t + 1, p);
    for (int j = a[t - p] + 1; j < 256; ++j) {
      a[t] = j;
      db(t + 1, t);
    }
  };
  db(1, 1);
  seq.resize(n);
  return seq;
}

// Puts a little-endian length before the tail. The two need not agree, which lets tests claim more
// or less output than the code bits were made for.
Bytes WithLength(int32_t length, Bytes tail) {
  Bytes b(4);
  const auto u = static_cast<uint32_t>(length);
  for (int i = 0; i < 4; ++i)
    b[i] = static_cast<uint8_t>(u >> (8 * i));
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

struct TDecoded {
  Bytes Out;
  bool Overflow = false;
};

TDecoded Unpack(const Bytes &stream, std::size_t capacity) {
  Bytes out(capacity);
  TDecoded d;
  try {
    // On success Out is trimmed to the bytes written. On overflow the resize is skipped and Out
    // keeps its full capacity, which ExpectMatchesReference compares with the reference output.
    out.resize(LzhUnpackBuffer(stream, out));
  } catch (const ElzhException &) {
    d.Overflow = true;
  }
  d.Out = std::move(out);
  return d;
}

// The codec and the reference agree on bytes, length and overflow.
void ExpectMatchesReference(const Bytes &stream, std::size_t capacity) {
  const TDecoded fast = Unpack(stream, capacity);
  TReferenceDecoder ref;
  const auto expected = ref.Decode(stream, capacity);
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next stream.
  ASSERT_EQ(fast.Overflow, !expected.has_value());
  if (expected)
    ASSERT_EQ(fast.Out, *expected);
  else
    ASSERT_EQ(fast.Out, ref.Out); // filled to the end, the same bytes
}

// ---------------------------------------------------------------------------------------------
// Round trips.

struct TRoundTripCase {
  // Name becomes part of the test name, so it must be unique and free of spaces. Make delays
  // building the data until the test runs.
  const char *Name;
  std::function<Bytes()> Make;
};

class LzhRoundTrip : public testing::TestWithParam<TRoundTripCase> {};

TEST_P(LzhRoundTrip, PackThenUnpackGivesThePlainBytes) {
  const Bytes plain = GetParam().Make();
  const Bytes packed = LzhPack(plain);
  ASSERT_GE(packed.size(), 4u);
  // The spare 16 bytes hold a marker, so that a write just past the decoded data can be seen. They
  // also keep out[n] valid for empty input.
  Bytes out(std::max<std::size_t>(plain.size(), 1) + 16, 0xAB);
  const std::size_t n = LzhUnpackBuffer(packed, out);
  ASSERT_EQ(n, plain.size());
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), out.begin()));
  EXPECT_EQ(out[n], 0xAB);

  TReferenceDecoder ref;
  // Decoding the packed data with the reference as well catches an encoder and decoder that share
  // the same mistake.
  const auto expected = ref.Decode(packed, out.size());
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(*expected, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, LzhRoundTrip,
    testing::Values(TRoundTripCase{"Empty", [] { return Bytes{}; }},
                    TRoundTripCase{"OneByte", [] { return Bytes{'x'}; }},
                    TRoundTripCase{"TwoSpaces",
                                   [] {
                                     return Bytes{' ', ' '};
                                   }},
                    TRoundTripCase{"Text", [] { return TextLike(100000, 1); }},
                    TRoundTripCase{"TextChunk", [] { return TextLike(kChunk, 2); }},
                    TRoundTripCase{"TextChunkMinusOne", [] { return TextLike(kChunk - 1, 3); }},
                    TRoundTripCase{"TextChunkPlusOne", [] { return TextLike(kChunk + 1, 4); }},
                    TRoundTripCase{"Random", [] { return RandomBytes(kChunk, 5); }},
                    TRoundTripCase{"Zeros", [] { return Bytes(kChunk, 0); }},
                    TRoundTripCase{"Spaces", [] { return Bytes(5000, ' '); }},
                    TRoundTripCase{"LiteralsPastRebuild", [] { return LiteralsOnly(40000); }},
                    TRoundTripCase{"TextMegabyte", [] { return TextLike(1 << 20, 6); }},
                    TRoundTripCase{"Periodic4096",
                                   [] {
                                     // Each repeat lies exactly one window back, so a match at
                                     // that distance reads the very index it is about to
                                     // overwrite.
                                     Bytes r = RandomBytes(4096, 7);
                                     Bytes b;
                                     for (int i = 0; i < 5; ++i)
                                       b.insert(b.end(), r.begin(), r.end());
                                     return b;
                                   }}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(LzhCodec, CompressesRedundantContent) {
  const Bytes plain = TextLike(kChunk, 8);
  EXPECT_LT(LzhPack(plain).size(), plain.size() / 2);
  // A match is at most 60 bytes and costs at least 10 bits, 9 of them for the position. The 2167
  // matches needed for 130000 bytes thus take about 2709 bytes, close under the limit of 3250.
  EXPECT_LT(LzhPack(Bytes(kChunk, 0)).size(), kChunk / 40);
}

// ---------------------------------------------------------------------------------------------
// Length field.

struct TLengthCase {
  const char *Name;
  Bytes Stream;
  std::size_t Expected;
};

TEST(LzhDecoder, LengthFieldOfZeroOrLessWritesNothing) {
  const TLengthCase cases[] = {
      {"zero", WithLength(0, RandomBytes(100, 9)), 0},
      {"minus one", WithLength(-1, RandomBytes(100, 10)), 0},
      {"most negative", WithLength(INT32_MIN, RandomBytes(100, 11)), 0},
      {"empty input", Bytes{}, 0},
      {"only zero length", Bytes{0, 0, 0, 0}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Bytes out(16, 0xEE);
    EXPECT_EQ(LzhUnpackBuffer(c.Stream, out), c.Expected);
    EXPECT_EQ(out, Bytes(16, 0xEE));
  }
}

TEST(LzhDecoder, ShortLengthFieldCountsMissingBytesAsZero) {
  // Only one byte of the length: L = 7, and the code bits are all zero.
  const Bytes stream{7};
  Bytes out(kChunk);
  const std::size_t n = LzhUnpackBuffer(stream, out);
  // The count may exceed 7 because a final match is copied whole.
  EXPECT_GE(n, 7u);
  ExpectMatchesReference(stream, kChunk);
}

// ---------------------------------------------------------------------------------------------
// Tree rebuild: a fresh root counts 314, so the update of symbol 32455 finds 32768 and rebuilds.

TEST(LzhDecoder, TreeRebuildsAtSymbol32455) {
  struct {
    std::size_t Symbols;
    uint32_t Rebuilds;
  } cases[] = {{32454, 0}, {32455, 1}, {40000, 1}};
  // With 40000 symbols there is still just one rebuild: halving leaves the root at no more than
  // (32768 + 314) / 2 = 16541, and the remaining 7546 updates bring it to 24087 at most.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Symbols);
    const Bytes plain = LiteralsOnly(c.Symbols);
    const Bytes packed = LzhPack(plain);
    TReferenceDecoder ref;
    ASSERT_TRUE(ref.Decode(packed, plain.size()).has_value());
    // Without this the byte count would not equal the symbol count, and the rebuild limits above
    // would mean nothing.
    ASSERT_EQ(ref.Trace.size(), c.Symbols); // one literal symbol per byte
    EXPECT_EQ(ref.Rebuilds, static_cast<int>(c.Rebuilds));

    TLzhDecoder decoder;
    Bytes out(plain.size());
    ASSERT_EQ(decoder.Unpack(packed, out), plain.size());
    EXPECT_EQ(out, plain);
    EXPECT_EQ(decoder.RebuildCount(), c.Rebuilds);
  }
}

// ---------------------------------------------------------------------------------------------
// Window start.

TEST(LzhDecoder, FirstMatchIntoTheInitialWindowYieldsSpaces) {
  // Worked out by hand on the fresh tree: symbol 313 (a match of 60) has the code 11000101;
  // position 999 has upper bits 15 (prefix 100111, 6 bits) and low bits 100111. The match
  // copies from window index 4036 - 999 - 1 = 3036, deep in the spaces.
  const Bytes stream = WithLength(60, Bytes{0xC5, 0x9E, 0x70});
  TReferenceDecoder ref;
  const auto out = ref.Decode(stream, 1000);
  ASSERT_TRUE(out.has_value());
  ASSERT_EQ(ref.Trace.size(), 1u);
  EXPECT_EQ(ref.Trace[0].Code, 313);
  EXPECT_EQ(ref.Trace[0].Source, 3036);
  EXPECT_EQ(*out, Bytes(60, ' '));
  EXPECT_EQ(Unpack(stream, 1000).Out, Bytes(60, ' '));

  // The encoder also starts runs of spaces with a match into the initial window.
  const Bytes spaces(100, ' ');
  const Bytes packed = LzhPack(spaces);
  ASSERT_TRUE(ref.Decode(packed, 1000).has_value());
  EXPECT_GE(ref.Trace[0].Code, 256);
  EXPECT_EQ(Unpack(packed, 1000).Out, spaces);
}

TEST(LzhDecoder, MatchesReferenceOnHandBuiltStreams) {
  // All-zero code bits, all-one code bits: long runs of the same tree path.
  const Bytes streams[] = {
      WithLength(5000, Bytes(200, 0x00)),
      WithLength(5000, Bytes(200, 0xFF)),
      WithLength(5000, Bytes(2000, 0x55)),
  };
  // Input that runs out is continued with zero bits, and both decoders have to agree on that
  // stretch too.
  for (const auto &s : streams)
    ExpectMatchesReference(s, kChunk);
}

// ---------------------------------------------------------------------------------------------
// Damaged and truncated input.

TEST(LzhDecoder, TruncatedStreamStillDecodesToItsLength) {
  const Bytes plain = TextLike(kChunk, 12);
  const Bytes packed = LzhPack(plain);
  // Keeping 4 bytes leaves the length field alone, so every code bit is a supplied zero; keeping
  // 10 leaves six bytes of code.
  for (const std::size_t keep : {packed.size() / 2, std::size_t{4}, std::size_t{10}}) {
    SCOPED_TRACE(keep);
    const Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(keep));
    const TDecoded first = Unpack(cut, kChunk + 100);
    ASSERT_FALSE(first.Overflow);
    EXPECT_GE(first.Out.size(), plain.size());
    EXPECT_LT(first.Out.size(), plain.size() + 60);
    if (keep > 1000) { // what was kept decodes as before
      EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 1000, first.Out.begin()));
    }
    EXPECT_EQ(Unpack(cut, kChunk + 100).Out, first.Out);
    ExpectMatchesReference(cut, kChunk + 100);
  }
}

TEST(LzhDecoder, RandomBytesDecodeLikeTheReference) {
  // Any byte sequence is a valid stream; lengths range past the first tree rebuild.
  std::mt19937 gen(13);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // The longest output is 399999 bytes plus at most 59, so the capacity of 500000 never causes
    // an overflow here.
    const int32_t length = round < 30 ? static_cast<int32_t>(gen() % 20000)
                                      : static_cast<int32_t>(200000 + gen() % 200000);
    const Bytes stream = WithLength(length, RandomBytes(gen() % 70000, gen()));
    ExpectMatchesReference(stream, 500000);
  }
}

TEST(LzhDecoder, DamagedStreamsDecodeLikeTheReference) {
  const Bytes plain = TextLike(kChunk, 14);
  const Bytes packed = LzhPack(plain);
  std::mt19937 gen(15);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    Bytes damaged = packed;
    // The first four bytes are spared, so the length stays as packed. The capacity equals that
    // length, so a damaged last match may overflow, and the comparison covers either outcome.
    for (int flips = 0; flips < 3; ++flips)
      damaged[4 + gen() % (damaged.size() - 4)] ^= static_cast<uint8_t>(1u << (gen() % 8));
    ExpectMatchesReference(damaged, kChunk);
  }
}

TEST(LzhDecoder, LastMatchIsCopiedWholePastTheLength) {
  // Random streams with a small length often end in a match that passes it.
  std::mt19937 gen(16);
  int passed = 0;
  for (int round = 0; round < 50; ++round) {
    const int32_t length = 1 + static_cast<int32_t>(gen() % 100);
    const Bytes stream = WithLength(length, RandomBytes(200, gen()));
    const TDecoded d = Unpack(stream, 1000);
    ASSERT_FALSE(d.Overflow);
    ASSERT_GE(d.Out.size(), static_cast<std::size_t>(length));
    ASSERT_LT(d.Out.size(), static_cast<std::size_t>(length) + 60);
    passed += d.Out.size() > static_cast<std::size_t>(length);
    ExpectMatchesReference(stream, 1000);
  }
  // Guards against a vacuous test: at least one of the 50 streams must really have run past its
  // length.
  EXPECT_GT(passed, 0);
}

// ---------------------------------------------------------------------------------------------
// Output bounds.

TEST(LzhDecoder, OutputBeyondTheBufferThrowsAndWritesNothingPastIt) {
  const Bytes plain = TextLike(kChunk + 1, 17);
  const std::span<const uint8_t> whole(plain);
  const struct {
    const char *Name;
    Bytes Stream;
    bool Throws;
  } cases[] = {
      {"huge length", WithLength(INT32_MAX, RandomBytes(50000, 18)), true},
      {"one byte too many", LzhPack(whole), true},
      {"exactly full", LzhPack(whole.first(kChunk)), false},
  };
  for (const auto &[name, stream, throws] : cases) {
    SCOPED_TRACE(name);
    // The decoder is given only the first kChunk bytes of a larger block, so stray writes land in
    // the guard area, where they can be seen.
    constexpr std::size_t kGuard = 4096;
    Bytes memory(kChunk + kGuard, 0xCD);
    const std::span<uint8_t> output(memory.data(), kChunk);
    bool threw = false;
    try {
      LzhUnpackBuffer(stream, output);
    } catch (const ElzhException &e) {
      threw = true;
      EXPECT_STREQ(e.what(), "LZH : Output buffer overflow");
    }
    TReferenceDecoder ref;
    const bool refOverflow = !ref.Decode(stream, kChunk).has_value();
    EXPECT_EQ(threw, throws);
    EXPECT_EQ(threw, refOverflow);
    EXPECT_TRUE(
        std::all_of(memory.begin() + kChunk, memory.end(), [](uint8_t b) { return b == 0xCD; }));
    if (threw) {
      // Bytes that fitted before the overflow must be in place, right up to the end of the buffer.
      EXPECT_TRUE(std::equal(ref.Out.begin(), ref.Out.end(), memory.begin()));
    }
  }
}

TEST(LzhDecoder, OverflowIsAReadError) {
  Bytes out(10);
  // The stream asks for 100 bytes and the buffer takes 10. Code that catches TReadError therefore
  // handles this failure too.
  EXPECT_THROW(LzhUnpackBuffer(WithLength(100, Bytes(50, 0)), out), TReadError);
}

// ---------------------------------------------------------------------------------------------
// Independence of decodes.

TEST(LzhDecoder, DecodingTwiceGivesTheSameBytes) {
  const Bytes packed = LzhPack(TextLike(50000, 20));
  const Bytes other = WithLength(30000, RandomBytes(4000, 21));
  TLzhDecoder decoder;
  Bytes a(kChunk), b(kChunk), c(kChunk);
  a.resize(decoder.Unpack(packed, a));
  (void)decoder.Unpack(other, c); // leaves its tree and window behind
  b.resize(decoder.Unpack(packed, b));
  EXPECT_EQ(a, b);
}

TEST(LzhDecoder, DecodersRunSideBySide) {
  const Bytes plainA = TextLike(kChunk, 22), plainB = RandomBytes(kChunk, 23);
  const Bytes packedA = LzhPack(plainA), packedB = LzhPack(plainB);
  bool okA = true, okB = true;
  // Each thread has its own output and result flag, and the flags are read only after both joins.
  // The two plain texts differ, so any state shared between decodes would show as wrong bytes.
  auto work = [](const Bytes &packed, const Bytes &plain, bool &ok) {
    Bytes out(kChunk);
    for (int i = 0; i < 10; ++i)
      ok = ok && LzhUnpackBuffer(packed, out) == plain.size() && out == plain;
  };
  std::thread ta(work, std::cref(packedA), std::cref(plainA), std::ref(okA));
  std::thread tb(work, std::cref(packedB), std::cref(plainB), std::ref(okB));
  ta.join();
  tb.join();
  EXPECT_TRUE(okA);
  EXPECT_TRUE(okB);
}

// ---------------------------------------------------------------------------------------------
// Callback entry.

TEST(LzhDecoder, CallbackDecodeMatchesBufferDecode) {
  const Bytes streams[] = {LzhPack(TextLike(20000, 24)), WithLength(9000, RandomBytes(500, 25)),
                           Bytes{3, 0}};
  for (const auto &stream : streams) {
    std::size_t pos = 0;
    Bytes out;
    LzhDecode(
        [&](std::span<uint8_t> buffer) {
          // Near the end this returns fewer bytes than asked for and then 0, which is how the
          // decoder learns that the input is over.
          const std::size_t n = std::min(buffer.size(), stream.size() - pos);
          std::memcpy(buffer.data(), stream.data() + pos, n);
          pos += n;
          return n;
        },
        [&](std::span<const uint8_t> bytes) {
          out.insert(out.end(), bytes.begin(), bytes.end());
          return bytes.size();
        });
    EXPECT_EQ(out, Unpack(stream, kChunk).Out);
  }
}

TEST(LzhDecoder, CallbackWriterThatRefusesEndsTheDecode) {
  const Bytes stream = LzhPack(TextLike(1000, 26));
  std::size_t pos = 0, taken = 0;
  auto read = [&](std::span<uint8_t> buffer) {
    const std::size_t n = std::min(buffer.size(), stream.size() - pos);
    std::memcpy(buffer.data(), stream.data() + pos, n);
    pos += n;
    return n;
  };
  auto write = [&](std::span<const uint8_t> bytes) -> std::size_t {
    // Refusal depends on taken hitting exactly 100. Were the decoder to hand over blocks that step
    // across 100, the writer would never refuse and the test would fail.
    if (taken == 100)
      return 0;
    taken += bytes.size();
    return bytes.size();
  };
  EXPECT_THROW(LzhDecode(read, write), ElzhException);
  EXPECT_EQ(taken, 100u);
}

} // namespace
} // namespace vis
