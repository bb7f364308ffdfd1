#pragma once
// LZH encoder: writes chunk streams in the format that TLzhDecoder reads (see lzh_decoder.h).
#include <cstdint>
#include <span>
#include <vector>

namespace vis {

// Encodes plain as one chunk stream: the int32 length, then LZSS codes over the space-filled
// 4096-byte window with matches of 3..60 bytes, literal/length symbols in the adaptive Huffman
// code and match positions in the fixed prefix code. Throws ElzhException for input longer
// than an int32 length can state.
std::vector<uint8_t> LzhPack(std::span<const uint8_t> plain);

} // namespace vis
