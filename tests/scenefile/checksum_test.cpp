#include "base/stream.h"
#include "scenefile/block_checksum.h"
#include "scenefile/file_checksum.h"
#include "scenefile/saver_file.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vis {
namespace {

std::vector<uint8_t> Bytes(size_t n, uint32_t seed = 7) {
  std::vector<uint8_t> v(n);
  for (auto &b : v) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  return v;
}

TEST(BlockChecksum, MatchesTheDefinition) {
  const std::vector<uint8_t> abc = {'a', 'b', 'c'};
  EXPECT_EQ(BlockChecksum(abc), 0x0060024Eu);
  EXPECT_EQ(BlockChecksum(std::vector<uint8_t>{}), 0u);
  EXPECT_EQ(BlockChecksum(std::vector<uint8_t>{0xC8}), 0xC8u * 65536 + 0xC8);
  // the weight wraps at 256 and the sum at 65536
  std::vector<uint8_t> ff(600, 0xFF);
  uint32_t s = 0;
  for (uint32_t k = 1; k <= 600; ++k)
    s = (s + 0xFF * (k % 256)) % 65536;
  EXPECT_EQ(BlockChecksum(ff), s); // an even count of 0xFF bytes xors to 0
  EXPECT_EQ(BlockChecksum(ff, 65536 + 3), BlockChecksum(std::span(ff).first(3))); // 16-bit count
}

// The definition, byte by byte: x = the bytes' exclusive-or, s = the sum of byte k times
// (k mod 256), modulo 65536 after every addition.
uint32_t DefinedChecksum(std::span<const uint8_t> bytes) {
  uint32_t x = 0, s = 0;
  for (size_t k = 1; k <= bytes.size(); ++k) {
    x ^= bytes[k - 1];
    s = (s + bytes[k - 1] * (k % 256)) % 65536;
  }
  return x * 65536 + s;
}

TEST(BlockChecksum, AgreesWithTheByteLoopOnRandomDataLengthsAndStarts) {
  const std::vector<uint8_t> data = Bytes(65535 + 64, 11);
  uint32_t seed = 5;
  auto next = [&seed](uint32_t below) {
    seed = seed * 134775813u + 1;
    return static_cast<uint32_t>((uint64_t{seed} * below) >> 32);
  };
  std::vector<uint32_t> lengths = {0, 1, 31, 32, 33, 255, 256, 257, 511, 512, 4095, 65000, 65535};
  for (int i = 0; i < 200; ++i)
    lengths.push_back(next(65536));
  for (uint32_t n : lengths) {
    const size_t start = next(64); // any alignment
    const auto bytes = std::span(data).subspan(start, n);
    EXPECT_EQ(BlockChecksum(bytes), DefinedChecksum(bytes)) << n << " bytes from " << start;
    EXPECT_EQ(BaselineBlockChecksum(bytes, n), DefinedChecksum(bytes))
        << n << " bytes from " << start;
  }
  // All-0xFF blocks drive every lane's sum through its wrap-around.
  const std::vector<uint8_t> ff(65535, 0xFF);
  for (uint32_t n : {256u, 65280u, 65535u}) {
    EXPECT_EQ(BlockChecksum(ff, n), DefinedChecksum(std::span(ff).first(n))) << n;
    EXPECT_EQ(BaselineBlockChecksum(ff, n), DefinedChecksum(std::span(ff).first(n))) << n;
  }
}

// A stream that only copies its bytes out, as a file does.
class TCopyingStream : public TStream {
public:
  explicit TCopyingStream(std::span<const uint8_t> data) : s_(data) {}
  size_t Read(void *dst, size_t n) override { return s_.Read(dst, n); }
  void Seek(int64_t position) override { s_.Seek(position); }
  int64_t Position() const override { return s_.Position(); }
  int64_t Size() const override { return s_.Size(); }

private:
  TSpanStream s_;
};

// Summed in place and through copies: the same checksum.
uint32_t ChecksumOf(const std::vector<uint8_t> &file) {
  TSpanStream s(file);
  const uint32_t inPlace = ComputeFileChecksum(s).ComputedChecksum;
  TCopyingStream c(file);
  EXPECT_EQ(ComputeFileChecksum(c).ComputedChecksum, inPlace) << file.size() << " bytes";
  return inPlace;
}

uint32_t ListChecksum(const std::vector<uint32_t> &blocks) {
  std::vector<uint8_t> list;
  for (uint32_t v : blocks)
    for (int i = 0; i < 4; ++i)
      list.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return BlockChecksum(list);
}

TEST(FileChecksum, CoversBlocksAsDefined) {
  const auto exact = Bytes(2 * 65000);
  const std::span<const uint8_t> e(exact);
  // an exact multiple sums every block whole, trailer included
  EXPECT_EQ(ChecksumOf(exact),
            ListChecksum({BlockChecksum(e.first(65000)), BlockChecksum(e.subspan(65000))}));
  const auto odd = Bytes(65000 + 100);
  const std::span<const uint8_t> o(odd);
  EXPECT_EQ(ChecksumOf(odd),
            ListChecksum({BlockChecksum(o.first(65000)), BlockChecksum(o.subspan(65000, 96))}));
  EXPECT_EQ(ChecksumOf({}), ListChecksum({}));
  // a final block of 1 to 3 bytes contributes the checksum of no bytes
  const auto straddle = Bytes(65002);
  EXPECT_EQ(ChecksumOf(straddle),
            ListChecksum({BlockChecksum(std::span<const uint8_t>(straddle).first(65000)), 0}));
}

TEST(SaverFile, PackedFilesCheckAndDetectEveryChange) {
  const auto image = Bytes(70000, 1), container = Bytes(500, 2);
  auto file = PackSaverFile(image, container);
  TSpanStream s(file);
  const auto r = ComputeFileChecksum(s);
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.SceneOffset, 70000);
  const auto parts = SplitSaverFile(file);
  EXPECT_EQ(parts.Image.size(), image.size());
  EXPECT_TRUE(
      std::equal(parts.Container.begin(), parts.Container.begin() + 500, container.begin()));
  // one changed byte in the image, the scene, the offset, or the checksum
  for (size_t at :
       {size_t{0}, size_t{64999}, size_t{65000}, size_t{70100}, file.size() - 8, file.size() - 1}) {
    auto damaged = file;
    damaged[at] ^= 0x01;
    TSpanStream d(damaged);
    EXPECT_FALSE(ComputeFileChecksum(d).Ok()) << at;
  }
  auto cut = file;
  cut.resize(cut.size() - 100);
  TSpanStream c(cut);
  EXPECT_FALSE(ComputeFileChecksum(c).Ok());
}

TEST(SaverFile, PackingAvoidsFinalBlocksThatHoldPartOfTheTrailer) {
  // lengths that would end 0..3 bytes into a block get padding before the trailer
  for (size_t containerSize : {size_t{65000 - 8 - 100}, size_t{65000 - 8 - 100 + 1},
                               size_t{65000 - 8 - 100 + 3}, size_t{65000 - 8 - 100 + 4}}) {
    const auto file = PackSaverFile(Bytes(100), Bytes(containerSize));
    EXPECT_GE(file.size() % 65000, 4u) << containerSize;
    TSpanStream s(file);
    EXPECT_TRUE(ComputeFileChecksum(s).Ok()) << containerSize;
  }
}

TEST(SaverFile, AbsurdTrailersAreRefused) {
  std::vector<uint8_t> tiny = {1, 2, 3};
  EXPECT_THROW(SplitSaverFile(tiny), std::exception);
  std::vector<uint8_t> past(16, 0);
  past[8] = 0xFF; // scene offset 255 lies past the trailer
  EXPECT_THROW(SplitSaverFile(past), std::exception);
}

} // namespace
} // namespace vis
