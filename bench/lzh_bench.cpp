// Decoding speed of one 130000-byte scene chunk: the codec against the classic LZHUF decoder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "lzh_reference.h"
#include "scenefile/lzh_decoder.h"
#include "scenefile/lzh_encoder.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Each generator returns exactly this many bytes, and the output buffers are sized by it, so a
// correct decode fills them completely.
constexpr std::size_t kChunk = 130000;

Bytes TextChunk() {
  static const char *words[] = {"sprite", "frame",   "moving",  "step", "bitmap", "scene",
                                "the",    "of",      "window",  "tick", "sound",  "path",
                                "effect", "picture", "palette", "rect", "loop",   "speed"};
  // The standard fixes mt19937's sequence for a given seed, so the chunk and its packed size stay
  // the same between runs.
  std::mt19937 gen(1);
  Bytes b;
  while (b.size() < kChunk) {
    const std::string w = words[gen() % std::size(words)];
    b.insert(b.end(), w.begin(), w.end());
    b.push_back(gen() % 12 == 0 ? '\n' : ' ');
  }
  // The last word and its separator can overshoot by up to 7 bytes; this cuts them off.
  b.resize(kChunk);
  return b;
}

// Pixel rows of a shaded picture with a little noise: typical of stored frame bitmaps.
Bytes BinaryChunk() {
  std::mt19937 gen(2);
  Bytes b(kChunk);
  for (std::size_t i = 0; i < kChunk; ++i) {
    // Four bytes make a pixel and 320 pixels a row, hence 1280 bytes per row.
    const std::size_t x = (i / 4) % 320, y = i / 1280;
    // Noise is drawn for the fourth bytes too, although they stay 0. Skipping those draws would
    // shift the sequence and change the data.
    const uint32_t noise = gen() % 8 == 0 ? gen() % 4 : 0;
    // For i = 12802, x is 0, y is 10 and i % 4 is 2, giving 30 / 4 = 7 plus noise. The largest
    // result is 105, so the cast never wraps.
    b[i] = static_cast<uint8_t>((i % 4 == 3) ? 0 : (x / 3 + y * (i % 4 + 1)) / 4 + noise);
  }
  return b;
}

Bytes RandomChunk() {
  std::mt19937 gen(3);
  Bytes b(kChunk);
  for (auto &x : b)
    x = static_cast<uint8_t>(gen());
  return b;
}

Bytes Content(int kind) {
  switch (kind) {
  case 0:
    return TextChunk();
  case 1:
    return BinaryChunk();
  default:
    return RandomChunk();
  }
}

// The order must match the cases of Content. The index is not checked, so kind has to be 0 to 2,
// as the registrations below ensure.
const char *KindName(int kind) {
  static const char *names[] = {"text", "binary", "random"};
  return names[kind];
}

void BM_LzhUnpackBuffer(benchmark::State &state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes plain = Content(kind);
  const Bytes packed = vis::LzhPack(plain);
  Bytes out(kChunk);
  for (auto _ : state) {
    const std::size_t n = vis::LzhUnpackBuffer(packed, out);
    benchmark::DoNotOptimize(out.data());
    // Compares only the length, which adds next to nothing to the timed loop.
    if (n != plain.size())
      throw std::runtime_error("decode mismatch");
  }
  // Counts decoded bytes rather than packed ones, so the speeds of the three contents and both
  // decoders compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
  state.SetLabel(std::string(KindName(kind)) + ", ratio " +
                 std::to_string(100 * packed.size() / plain.size()) + "%");
}

// The cursor state behind the two callbacks. It owns neither buffer; both must outlive the decode.
struct TBufferIo {
  const Bytes *In;
  std::size_t InPos;
  uint8_t *Out;
  std::size_t OutPos;
  std::size_t OutSize;
};

int BufferGetC(void *context) {
  auto *io = static_cast<TBufferIo *>(context);
  // Bytes widen to 0 to 255, so -1 stays distinct as the end mark.
  return io->InPos < io->In->size() ? (*io->In)[io->InPos++] : -1;
}

void BufferPutC(int byte, void *context) {
  auto *io = static_cast<TBufferIo *>(context);
  // The decoder knows nothing of the buffer's size, so the bound is kept here. Throwing through it
  // is harmless to later calls, since each one resets the decoder's state.
  if (io->OutPos >= io->OutSize)
    throw std::runtime_error("output overflow");
  io->Out[io->OutPos++] = static_cast<uint8_t>(byte);
}

void BM_LzhReference(benchmark::State &state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes plain = Content(kind);
  const Bytes packed = vis::LzhPack(plain);
  Bytes out(kChunk);
  for (auto _ : state) {
    // Rebuilt on every pass, because both positions must start at 0.
    TBufferIo buffers{&packed, 0, out.data(), 0, out.size()};
    const vis::bench::TReferenceIo io{BufferGetC, BufferPutC, &buffers};
    vis::bench::ReferenceLzhDecode(io);
    benchmark::DoNotOptimize(out.data());
    if (buffers.OutPos != plain.size())
      throw std::runtime_error("decode mismatch");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
  state.SetLabel(KindName(kind));
}

void BM_LzhPack(benchmark::State &state) {
  const Bytes plain = Content(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(vis::LzhPack(plain));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
  state.SetLabel(KindName(static_cast<int>(state.range(0))));
}

// DenseRange includes both ends, so each benchmark runs for kinds 0, 1 and 2.
BENCHMARK(BM_LzhUnpackBuffer)->DenseRange(0, 2);
BENCHMARK(BM_LzhReference)->DenseRange(0, 2);
BENCHMARK(BM_LzhPack)->DenseRange(0, 2);

} // namespace
