#pragma once
// LZH decoder of compressed scene chunks (the LZHUF scheme).
//
// Stream format of one chunk:
//   offset 0: int32 little-endian L, the number of bytes the chunk decodes to (L <= 0: nothing);
//   offset 4: bit stream, most significant bit of each byte first. Bytes past the end read as 0.
// The bit stream is a sequence of codes until L bytes have been produced:
//   - a symbol of the adaptive Huffman tree (lzh_tree.h): 0..255 is a literal byte,
//     256..313 a match of length symbol - 253 (3..60);
//   - after a match symbol, its position: the first 8 bits index the fixed table that gives the
//     upper six bits and the prefix length n (3..8); n - 2 further bits follow; the position is
//     upper * 64 + (low six bits of the n + 6 bits read). The match copies from window index
//     (r - position - 1) mod 4096, byte by byte, and is copied whole even past L.
// The 4096-byte window starts as 4036 spaces (the last 60 bytes as 0) with r = 4036; every
// output byte is stored at r and r advances modulo 4096. Each chunk starts afresh.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "base/errors.h"
#include "scenefile/lzh_tree.h"

namespace vis {

// Failure of the LZH codec; a load that meets it fails like on any read error.
class ElzhException : public TReadError {
public:
  using TReadError::TReadError;
};

// Reads up to buffer.size() bytes and returns how many it delivered (fewer, even 0, is no error).
using ReadBytesProc = std::function<std::size_t(std::span<uint8_t> buffer)>;
// Takes the bytes of buffer and returns how many it took.
using WriteBytesProc = std::function<std::size_t(std::span<const uint8_t> buffer)>;

// One decoder keeps all its state in itself, so independent decoders may run side by side.
class TLzhDecoder {
public:
  // Decodes the chunk in input into output; returns the number of bytes written. Throws
  // ElzhException, having filled output to its end, when a byte would land beyond it.
  std::size_t Unpack(std::span<const uint8_t> input, std::span<uint8_t> output);

  // Decodes one chunk read through readProc, handing each byte to writeProc in order. A writer
  // that takes fewer bytes than given ends the decode with ElzhException.
  void Decode(const ReadBytesProc &readProc, const WriteBytesProc &writeProc);

  // Tree rebuilds during the last decode.
  uint32_t RebuildCount() const { return Tree_.RebuildCount(); }

private:
  template <class Source, class Sink> void Run(Source &source, Sink &sink);

  lzh::TLzhTree Tree_;
  uint8_t Window_[lzh::kN];
};

// Buffer-to-buffer decode of one chunk: input is never read past its end, output never
// written past its end (ElzhException instead). Returns the number of bytes written.
std::size_t LzhUnpackBuffer(std::span<const uint8_t> input, std::span<uint8_t> output);

// Streaming decode of one chunk through callbacks.
void LzhDecode(const ReadBytesProc &readProc, const WriteBytesProc &writeProc);

} // namespace vis
