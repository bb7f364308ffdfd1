/*
 * Checks the container loader by building containers in memory and looking at what comes out of a
 * load. Header and Append lay out the bytes by hand, or WriteContainer packs a whole record.
 * LoadContainer then parses the header and hands the plain record to a callback, usually a
 * RecordProbe that notes what it sees. The tests compare those notes and the returned load
 * information with what was put in. Stream version 16 has to be in force again after a load,
 * failed ones included.
 */
#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/errors.h"
#include "engine/stream_version.h"
#include "scenefile/container.h"
#include "scenefile/container_writer.h"
#include "scenefile/lzh_encoder.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

// Reads what the record reader would see: the first int32 and the version in force.
struct RecordProbe {
  // Stays -1 unless the callback reads an integer, so a test can tell that the record was never
  // reached.
  int32_t FirstInt = -1;
  int32_t VersionSeen = 0;
  int64_t Length = 0;
  // The callback keeps a pointer to this probe, so the probe must outlive the load.
  std::function<void(TStream &)> Reader() {
    return [this](TStream &s) {
      // The version has to be sampled inside the callback, because after the load it is back at
      // 16.
      VersionSeen = StreamVersion();
      Length = s.Remaining();
      ByteReader(s).Int32(FirstInt);
    };
  }
};

ContainerLoad Load(const std::vector<uint8_t> &bytes, RecordProbe &probe) {
  TSpanStream s(bytes);
  return LoadContainer(s, probe.Reader());
}

// The preview part is a marker string, a size and that many filler bytes; with size 0 the marker
// alone still counts as a preview.
std::vector<uint8_t> Header(bool compressed, const AnsiString &tag, bool preview,
                            int32_t previewSize = 0) {
  ByteWriter w;
  w.Flag(compressed);
  w.CountedString(tag);
  if (preview) {
    w.CountedString("Preview JPEG Image.");
    w.Int32(previewSize);
    for (int i = 0; i < previewSize; ++i)
      w.Byte(0xAA);
  }
  return w.Take();
}

void Append(std::vector<uint8_t> &v, std::initializer_list<int32_t> ints) {
  ByteWriter w;
  for (int32_t i : ints)
    w.Int32(i);
  v.insert(v.end(), w.Data().begin(), w.Data().end());
}

TEST(Container, PlainNewestFormatWithPreview) {
  auto bytes = Header(false, "Kinetorama v.5.2", true, 5);
  Append(bytes, {111, 222}); // codec parameters
  Append(bytes, {55});       // the record: its first int32 is the timer interval
  RecordProbe p;
  const auto load = Load(bytes, p);
  ASSERT_FALSE(load.LoadFailed) << load.Cause;
  EXPECT_EQ(p.FirstInt, 55);
  EXPECT_EQ(p.VersionSeen, 16);
  EXPECT_TRUE(load.Info.HasPreview);
  EXPECT_EQ(load.Info.PreviewSize, 5);
  EXPECT_EQ(load.Info.CodecParameter1, 111);
  EXPECT_EQ(StreamVersion(), 16);
}

TEST(Container, HeaderFieldsDependOnTheTag) {
  // Tags don't sort as numbers: v.3.10 gives version 9, but v.3.1 gives 10.
  const struct {
    const char *tag;
    bool preview;
    bool codecParams;
    int32_t version;
  } cases[] = {
      {"Kinetorama v.1.10", false, false, 1}, {"Kinetorama v.1.30", true, false, 4},
      {"Kinetorama v.1.31", false, true, 5},  {"Kinetorama v.3.10", true, true, 9},
      {"Kinetorama v.3.1", false, true, 10},  {"Kinetorama v.5.11", false, true, 15},
  };
  for (const auto &c : cases) {
    auto bytes = Header(false, c.tag, c.preview);
    if (c.codecParams)
      Append(bytes, {1, 2});
    // a record of 24 bytes: more than the 20 that the preview test peeks at
    Append(bytes, {77, 0, 0, 0, 0, 0});
    RecordProbe p;
    const auto load = Load(bytes, p);
    ASSERT_FALSE(load.LoadFailed) << c.tag << ": " << load.Cause;
    EXPECT_EQ(p.FirstInt, 77) << c.tag;
    EXPECT_EQ(p.VersionSeen, c.version) << c.tag;
    EXPECT_EQ(load.Info.HasPreview, c.preview) << c.tag;
  }
}

TEST(Container, UnknownTagsFailWithTheCause) {
  // Tags must match exactly: a lower-case first letter or a trailing space is enough to fail.
  for (const char *tag : {"Kinetorama v.6.1", "kinetorama v.5.2", "", "Kinetorama v.5.2 "}) {
    auto bytes = Header(false, tag, true);
    Append(bytes, {1, 2, 3});
    RecordProbe p;
    const auto load = Load(bytes, p);
    EXPECT_TRUE(load.LoadFailed) << tag;
    EXPECT_EQ(load.Cause, "Old version is detected.") << tag;
    EXPECT_EQ(p.FirstInt, -1) << tag; // the record is never read
    EXPECT_EQ(StreamVersion(), 16) << tag;
  }
}

TEST(Container, RecordErrorsFailTheLoadAndRestoreTheVersion) {
  // The 5.2 tag would have version 16 in force throughout, so the last check would pass even
  // without a restore.
  auto bytes = Header(false, "Kinetorama v.2.2", false);
  Append(bytes, {1, 2, 3});
  TSpanStream s(bytes);
  const auto load = LoadContainer(s, [](TStream &) { throw TReadError("broken frame"); });
  EXPECT_TRUE(load.LoadFailed);
  EXPECT_EQ(load.Cause, "broken frame");
  EXPECT_EQ(StreamVersion(), 16);
}

TEST(Container, CompressedChunksDecodeInOrder) {
  std::vector<uint8_t> record;
  // The low byte of i * 7 alone repeats every 256 bytes; the xor with i >> 5 stretches that to
  // 8192.
  for (int i = 0; i < 300000; ++i)
    record.push_back(static_cast<uint8_t>((i * 7) ^ (i >> 5)));
  const auto bytes = WriteContainer(record, ContainerOptions(16, true));
  TSpanStream s(bytes);
  std::vector<uint8_t> seen;
  const auto load = LoadContainer(s, [&](TStream &plain) {
    seen.resize(static_cast<size_t>(plain.Remaining()));
    plain.Read(seen.data(), seen.size());
  });
  ASSERT_FALSE(load.LoadFailed) << load.Cause;
  EXPECT_EQ(seen, record);
  EXPECT_EQ(load.Info.DecodedSize, 300000);
  EXPECT_GE(load.Info.ChunkSizes.size(), 3u);
}

TEST(Container, ChunkEntriesAreCheckedAgainstTheData) {
  // Five bytes, so that the probe can read its four-byte integer (9) from the decoded record.
  const std::vector<uint8_t> plain = {9, 0, 0, 0, 'x'};
  const auto packed = LzhPack(plain);
  // Each entry states the size given, but its payload is always the whole packed block, so n + 10
  // promises ten bytes that don't follow.
  auto withChunks = [&](std::vector<int32_t> sizes, bool payload) {
    auto bytes = Header(true, "Kinetorama v.5.2", false);
    Append(bytes, {0, 0, static_cast<int32_t>(sizes.size())});
    for (int32_t size : sizes) {
      Append(bytes, {size});
      if (payload && size > 0)
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    return bytes;
  };
  const int32_t n = static_cast<int32_t>(packed.size());
  const struct {
    std::vector<int32_t> sizes;
    bool payload;
    bool fails;
    int64_t decoded;
  } cases[] = {
      {{0, n, 0}, true, false, 5}, // zero-size entries add nothing
      {{n, n}, true, false, 10},   // chunks are concatenated
      {{n + 10}, true, true, 0},   // shorter than its size
      {{200000}, false, true, 0},  // beyond the work buffer
      {{-1}, false, true, 0},      // negative size
  };
  for (const auto &c : cases) {
    RecordProbe p;
    const auto load = Load(withChunks(c.sizes, c.payload), p);
    EXPECT_EQ(load.LoadFailed, c.fails) << load.Cause;
    if (!c.fails) {
      EXPECT_EQ(load.Info.DecodedSize, c.decoded);
      // The sizes are kept as listed, zero entries included: {0, n, 0} stays three entries though
      // only one decodes to anything.
      EXPECT_EQ(load.Info.ChunkSizes, c.sizes);
    }
  }
}

TEST(Container, CompressedOldFormatsAreRefused) {
  auto bytes = Header(true, "Kinetorama v.2.2", false);
  // In the 5.2 layout this would be two codec parameters, one chunk and its size of 4, then four
  // zero bytes.
  Append(bytes, {0, 0, 1, 4, 0});
  RecordProbe p;
  EXPECT_TRUE(Load(bytes, p).LoadFailed);
}

} // namespace
} // namespace vis
