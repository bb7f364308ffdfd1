#include "scenefile/lzh_decoder.h"

#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace vis {

namespace {

using namespace lzh;

constexpr const char *kNoMemory = "LZH : Cannot get memory for dictionary tables";
constexpr const char *kOverflow = "LZH : Output buffer overflow";

static_assert(std::endian::native == std::endian::little, "wide bit refill assumes little endian");

int32_t LittleEndian32(const uint8_t (&bytes)[4]) {
  return static_cast<int32_t>(
      static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
      static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// Bytes of a chunk held in memory; nothing is read past its end.
class TSpanSource {
public:
  explicit TSpanSource(std::span<const uint8_t> input)
      : Pos_(input.data()), End_(input.data() + input.size()) {}
  bool HasWide() const { return End_ - Pos_ >= 8; }
  // The next 8 bytes as a big-endian word, without consuming them.
  uint64_t PeekWide() const {
    uint64_t v;
    std::memcpy(&v, Pos_, 8);
    return __builtin_bswap64(v);
  }
  void Skip(std::size_t n) { Pos_ += n; }
  uint8_t Next() { return Pos_ < End_ ? *Pos_++ : 0; }
  int32_t Length() {
    uint8_t bytes[4] = {};
    for (uint8_t &b : bytes)
      b = Next();
    return LittleEndian32(bytes);
  }

private:
  const uint8_t *Pos_;
  const uint8_t *End_;
};

// Bytes asked from a callback one at a time; a byte it does not deliver counts as 0.
class TProcSource {
public:
  explicit TProcSource(const ReadBytesProc &proc) : Proc_(proc) {}
  static bool HasWide() { return false; }
  static uint64_t PeekWide() { return 0; }
  static void Skip(std::size_t) {}
  uint8_t Next() {
    uint8_t b = 0;
    if (Proc_(std::span<uint8_t>(&b, 1)) != 1)
      b = 0;
    return b;
  }
  // The length is asked for in one call; bytes not delivered count as 0.
  int32_t Length() {
    uint8_t bytes[4] = {};
    const std::size_t got = Proc_(std::span<uint8_t>(bytes, 4));
    for (std::size_t i = got; i < 4; ++i)
      bytes[i] = 0;
    return LittleEndian32(bytes);
  }

private:
  const ReadBytesProc &Proc_;
};

// MSB-first bit input in a left-aligned 64-bit word. Bits below Count are either zero or the
// true next bits of the stream, so refills may OR the same bits in again.
template <class Source> class TBitReader {
public:
  explicit TBitReader(Source &source) : Source_(source) {}

  // Ensures at least 57 bits are buffered.
  void Refill() {
    if (Source_.HasWide()) {
      Bits_ |= Source_.PeekWide() >> Count_;
      Source_.Skip(static_cast<std::size_t>((63 - Count_) >> 3));
      Count_ |= 56;
    } else {
      while (Count_ <= 56) {
        Bits_ |= static_cast<uint64_t>(Source_.Next()) << (56 - Count_);
        Count_ += 8;
      }
    }
  }
  int Count() const { return Count_; }
  // The next n bits (1..57, n <= Count()) without consuming them.
  uint32_t Peek(int n) const { return static_cast<uint32_t>(Bits_ >> (64 - n)); }
  void Skip(int n) {
    Bits_ <<= n;
    Count_ -= n;
  }

private:
  Source &Source_;
  uint64_t Bits_ = 0;
  int Count_ = 0;
};

// Output into a fixed buffer; a byte beyond its end ends the decode.
class TSpanSink {
public:
  explicit TSpanSink(std::span<uint8_t> output)
      : Begin_(output.data()), Pos_(output.data()), End_(output.data() + output.size()) {}
  std::size_t Room() const { return static_cast<std::size_t>(End_ - Pos_); }
  void PutUnchecked(uint8_t b) { *Pos_++ = b; }
  void Put(uint8_t b) {
    if (Pos_ == End_)
      throw ElzhException(kOverflow);
    *Pos_++ = b;
  }
  std::size_t Written() const { return static_cast<std::size_t>(Pos_ - Begin_); }

private:
  uint8_t *Begin_;
  uint8_t *Pos_;
  uint8_t *End_;
};

// Output handed to a callback one byte per call.
class TProcSink {
public:
  explicit TProcSink(const WriteBytesProc &proc) : Proc_(proc) {}
  static std::size_t Room() { return 0; }
  void PutUnchecked(uint8_t b) { Put(b); }
  void Put(uint8_t b) {
    if (Proc_(std::span<const uint8_t>(&b, 1)) != 1)
      throw ElzhException(kOverflow);
  }

private:
  const WriteBytesProc &Proc_;
};

} // namespace

template <class Source, class Sink> void TLzhDecoder::Run(Source &source, Sink &sink) {
  Tree_.Init();
  std::memset(Window_, ' ', kWindowStart);
  std::memset(Window_ + kWindowStart, 0, kN - kWindowStart);

  const int64_t length = source.Length();

  const TPositionTable &table = PositionTable();
  TBitReader<Source> bits(source);
  unsigned r = kWindowStart;
  int64_t count = 0;
  while (count < length) {
    if (bits.Count() < 32)
      bits.Refill();
    unsigned c = Tree_.Son(kR);
    while (c < static_cast<unsigned>(kT)) {
      if (bits.Count() == 0)
        bits.Refill();
      c = Tree_.Son(static_cast<int>(c + bits.Peek(1)));
      bits.Skip(1);
    }
    c -= kT;
    Tree_.Update(static_cast<int>(c));

    if (c < 256) {
      const auto b = static_cast<uint8_t>(c);
      sink.Put(b);
      Window_[r] = b;
      r = (r + 1) & (kN - 1);
      ++count;
      continue;
    }

    if (bits.Count() < 14)
      bits.Refill();
    const uint32_t code = bits.Peek(14);
    const uint32_t index = code >> 6;
    const int used = table.Length[index] + 6;
    bits.Skip(used);
    const uint32_t position =
        (static_cast<uint32_t>(table.Upper[index]) << 6) | ((code >> (14 - used)) & 63);
    unsigned p = (r - position - 1) & (kN - 1);
    const unsigned matchLength = c - (255 - kThreshold);
    if (sink.Room() >= matchLength) {
      for (unsigned k = 0; k < matchLength; ++k) {
        const uint8_t b = Window_[p];
        p = (p + 1) & (kN - 1);
        sink.PutUnchecked(b);
        Window_[r] = b;
        r = (r + 1) & (kN - 1);
      }
    } else {
      for (unsigned k = 0; k < matchLength; ++k) {
        const uint8_t b = Window_[p];
        p = (p + 1) & (kN - 1);
        sink.Put(b);
        Window_[r] = b;
        r = (r + 1) & (kN - 1);
      }
    }
    count += matchLength;
  }
}

std::size_t TLzhDecoder::Unpack(std::span<const uint8_t> input, std::span<uint8_t> output) {
  TSpanSource source(input);
  TSpanSink sink(output);
  Run(source, sink);
  return sink.Written();
}

void TLzhDecoder::Decode(const ReadBytesProc &readProc, const WriteBytesProc &writeProc) {
  TProcSource source(readProc);
  TProcSink sink(writeProc);
  Run(source, sink);
}

namespace {

std::unique_ptr<TLzhDecoder> MakeDecoder() {
  try {
    return std::make_unique<TLzhDecoder>();
  } catch (const std::bad_alloc &) {
    throw ElzhException(kNoMemory);
  }
}

} // namespace

std::size_t LzhUnpackBuffer(std::span<const uint8_t> input, std::span<uint8_t> output) {
  return MakeDecoder()->Unpack(input, output);
}

void LzhDecode(const ReadBytesProc &readProc, const WriteBytesProc &writeProc) {
  MakeDecoder()->Decode(readProc, writeProc);
}

} // namespace vis
