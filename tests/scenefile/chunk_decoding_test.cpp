#include "base/byte_writer.h"
#include "scenefile/chunk_decoding.h"
#include "scenefile/container.h"
#include "scenefile/container_writer.h"
#include "scenefile/lzh_decoder.h"
#include "scenefile/lzh_encoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vis {
namespace {

using Bytes = std::vector<uint8_t>;

// What a chunk list decodes to, or the fault that ends it.
struct TOutcome {
  Bytes Plain;
  std::optional<std::string> Fault;
  std::vector<int32_t> ChunkSizes;
  int64_t DecodedSize = 0;
};

// A stream that holds no bytes in memory, as a file: the chunks are read into a buffer.
class TCopyingStream : public TSpanStream {
public:
  using TSpanStream::TSpanStream;
  const uint8_t *ReadInPlace(size_t) override { return nullptr; }
};

// Odd thread counts read the chunks from a stream that has no bytes in memory.
TOutcome Decode(const Bytes &list, unsigned threads) {
  TSpanStream inMemory(list);
  TCopyingStream copying(list);
  TStream &s = threads % 2 ? static_cast<TStream &>(copying) : inMemory;
  TOutcome o;
  ContainerInfo info;
  try {
    o.Plain = DecodeChunks(s, info, threads);
  } catch (const std::exception &e) {
    o.Fault = e.what();
  }
  o.ChunkSizes = info.ChunkSizes;
  o.DecodedSize = info.DecodedSize;
  return o;
}

Bytes Le32(int32_t v) {
  ByteWriter w;
  w.Int32(v);
  return w.Take();
}

// A chunk's plain bytes: text-like for some, runs for others, so that matches and
// literals both occur.
Bytes ChunkPlain(int i, size_t n) {
  Bytes b(n);
  for (size_t k = 0; k < n; ++k)
    b[k] = static_cast<uint8_t>(i % 2 ? 'a' + (k * 7 + i) % 23 : (k / 97 + i) & 0xFF);
  return b;
}

// Ways to spoil one chunk of a list.
enum class TDamage {
  None,
  Overflow,    // announces more than the work buffer holds: the decode fails
  PassesEnd,   // announces a few bytes less: its last match runs past the end
  StoredSize,  // an entry with a stored size beyond the limit
  ShortOfData, // the list ends inside this chunk's bytes
  NoLength,    // announces a negative length: it decodes to nothing
};

// The same damage for each of `count` chunks.
std::vector<std::pair<int, TDamage>> Everywhere(int count, TDamage d) {
  std::vector<std::pair<int, TDamage>> damage;
  for (int i = 0; i < count; ++i)
    damage.emplace_back(i, d);
  return damage;
}

// A chunk list of `count` chunks (with a zero-size entry after the first) and the damage
// given for some chunks. Also returns the plain stream that decoding one chunk after the
// other through the buffer decoder gives, when nothing fails.
Bytes ChunkList(int count, const std::vector<std::pair<int, TDamage>> &damage, Bytes *expected) {
  std::vector<Bytes> stored;
  for (int i = 0; i < count; ++i) {
    Bytes packed = LzhPack(ChunkPlain(i, 20000 + 7919 * static_cast<size_t>(i % 9)));
    for (const auto &[at, d] : damage)
      if (at == i && d == TDamage::Overflow)
        std::copy_n(Le32(200000).begin(), 4, packed.begin());
      else if (at == i && d == TDamage::PassesEnd)
        packed[0] = static_cast<uint8_t>(packed[0] - 2);
      else if (at == i && d == TDamage::NoLength)
        std::copy_n(Le32(-1).begin(), 4, packed.begin());
    stored.push_back(std::move(packed));
  }
  Bytes list = Le32(count + 1);
  for (int i = 0; i < count; ++i) {
    bool cut = false;
    for (const auto &[at, d] : damage)
      if (at == i && d == TDamage::StoredSize)
        stored[i] = Bytes(140000, 0);
      else if (at == i && d == TDamage::ShortOfData)
        cut = true;
    const Bytes size = Le32(static_cast<int32_t>(stored[i].size()));
    list.insert(list.end(), size.begin(), size.end());
    list.insert(list.end(), stored[i].begin(), stored[i].end() - (cut ? 10 : 0));
    if (cut)
      break;
    if (i == 0) {
      const Bytes zero = Le32(0);
      list.insert(list.end(), zero.begin(), zero.end());
    }
  }
  if (expected) {
    expected->clear();
    Bytes out(kChunkBufferSize);
    for (const Bytes &chunk : stored) {
      const size_t n = LzhUnpackBuffer(chunk, out);
      expected->insert(expected->end(), out.begin(), out.begin() + static_cast<ptrdiff_t>(n));
    }
  }
  return list;
}

TEST(ChunkDecoding, EveryThreadCountGivesTheChunksInFileOrder) {
  const struct {
    const char *what;
    std::vector<std::pair<int, TDamage>> damage;
  } cases[] = {
      {"intact", {}},
      {"a chunk passes its announced length", {{3, TDamage::PassesEnd}}},
      {"two chunks pass theirs", {{0, TDamage::PassesEnd}, {10, TDamage::PassesEnd}}},
      {"a chunk decodes to nothing", {{5, TDamage::NoLength}}},
      {"every chunk decodes to nothing: an empty stream", Everywhere(24, TDamage::NoLength)},
  };
  for (const auto &c : cases) {
    Bytes expected;
    const Bytes list = ChunkList(24, c.damage, &expected);
    for (unsigned threads : {1u, 3u, 16u}) {
      const TOutcome o = Decode(list, threads);
      ASSERT_FALSE(o.Fault) << c.what << ": " << *o.Fault;
      EXPECT_EQ(o.Plain, expected) << c.what << ", " << threads << " threads";
      EXPECT_EQ(o.ChunkSizes.size(), 25u) << c.what;
      EXPECT_EQ(o.DecodedSize, static_cast<int64_t>(expected.size())) << c.what;
    }
  }
}

TEST(ChunkDecoding, TheFirstFaultInFileOrderDecides) {
  const struct {
    const char *what;
    std::vector<std::pair<int, TDamage>> damage;
    size_t entriesRead; // chunk sizes kept: up to the entry that failed
    const char *fault;  // the start of the message
  } cases[] = {
      {"a damaged chunk", {{5, TDamage::Overflow}}, 7, "LZH"},
      {"the earlier of two damaged chunks",
       {{4, TDamage::Overflow}, {9, TDamage::Overflow}},
       6,
       "LZH"},
      {"a damaged chunk before a bad entry",
       {{2, TDamage::Overflow}, {8, TDamage::StoredSize}},
       4,
       "LZH"},
      {"a bad entry before a damaged chunk",
       {{2, TDamage::StoredSize}, {8, TDamage::Overflow}},
       4,
       "Chunk 4 has a stored size"},
      {"a list cut short after a damaged chunk",
       {{6, TDamage::Overflow}, {7, TDamage::ShortOfData}},
       8,
       "LZH"},
      {"a list cut short", {{7, TDamage::ShortOfData}}, 9, "Chunk 9 is shorter"},
  };
  for (const auto &c : cases) {
    const Bytes list = ChunkList(12, c.damage, nullptr);
    std::optional<std::string> first;
    for (unsigned threads : {1u, 4u, 16u}) {
      const TOutcome o = Decode(list, threads);
      ASSERT_TRUE(o.Fault) << c.what;
      EXPECT_EQ(o.Fault->rfind(c.fault, 0), 0u) << c.what << ": " << *o.Fault;
      EXPECT_EQ(o.ChunkSizes.size(), c.entriesRead) << c.what << ", " << threads << " threads";
      if (first) {
        EXPECT_EQ(*o.Fault, *first) << c.what;
      }
      first = o.Fault;
    }
  }
}

// The full-screen modes load one file twice: the second load takes the first's stream.
TEST(ChunkDecoding, AKeptStreamServesTheNextLoadOfTheSameContainerOnce) {
  const Bytes record = ChunkPlain(1, 300000);
  const Bytes container = WriteContainer(record, ContainerOptions(16, true));
  auto load = [](const Bytes &bytes, TKeptPlainStream &kept) {
    TSpanStream s(bytes);
    Bytes seen;
    const ContainerLoad l = LoadContainer(
        s,
        [&](TStream &plain) {
          seen.resize(static_cast<size_t>(plain.Remaining()));
          plain.Read(seen.data(), seen.size());
        },
        &kept);
    EXPECT_FALSE(l.LoadFailed) << l.Cause;
    EXPECT_EQ(l.Info.DecodedSize, static_cast<int64_t>(seen.size()));
    return seen;
  };

  TKeptPlainStream kept;
  load(container, kept);
  EXPECT_FALSE(kept.Holds(0, static_cast<int64_t>(container.size()))) << "kept unasked";
  kept.Keep = true;
  EXPECT_EQ(load(container, kept), record);
  ASSERT_TRUE(kept.Holds(0, static_cast<int64_t>(container.size())));

  // The same place and size: taken as kept, without decoding (the spoilt chunk data
  // would not decode to the record), and used up.
  Bytes spoilt = container;
  std::fill(spoilt.end() - 1000, spoilt.end(), 0x55);
  kept.Keep = false;
  EXPECT_EQ(load(spoilt, kept), record);
  EXPECT_FALSE(kept.Holds(0, static_cast<int64_t>(container.size())));
  EXPECT_NE(load(spoilt, kept), record);

  // Another container is decoded for itself.
  kept.Keep = true;
  load(container, kept);
  const Bytes other = WriteContainer(ChunkPlain(2, 1000), ContainerOptions(16, true));
  EXPECT_EQ(load(other, kept), ChunkPlain(2, 1000));
}

} // namespace
} // namespace vis
