#include "scenefile/chunk_decoding.h"

#include "base/byte_reader.h"
#include "base/errors.h"
#include "base/parallel_for.h"
#include "scenefile/lzh_decoder.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace vis {

namespace {

// A chunk with stored bytes, and what its decode gave.
struct TChunk {
  size_t Entry = 0;                 // its place in the chunk list
  const uint8_t *InPlace = nullptr; // its bytes in the container stream's memory, or
  size_t Stored = 0;                // where they start in the stored bytes
  size_t StoredSize = 0;
  size_t Slot = 0;      // where its announced length puts it in the plain stream
  size_t Announced = 0; // its announced length, 0 when outside the work buffer
  bool Placed = false;  // its slot lies within the plain stream's limit
  size_t Decoded = 0;   // bytes it decoded to
  std::exception_ptr Error;
  std::vector<uint8_t> Excess; // its bytes past its announced length (at most 59)
};

// The length a chunk announces in its first four bytes (missing ones read as 0); the
// decode checks it for itself.
size_t AnnouncedLength(std::span<const uint8_t> b) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && i < b.size(); ++i)
    v |= static_cast<uint32_t>(b[i]) << (8 * i);
  const auto length = static_cast<int32_t>(v);
  return length > 0 && static_cast<size_t>(length) <= kChunkBufferSize ? static_cast<size_t>(length)
                                                                       : 0;
}

// Reads the chunk list in file order up to its end or its first fault (kept in
// `fault`): the entries' sizes go to info, the chunks' bytes to `stored` unless the
// stream holds them in memory.
std::vector<TChunk> ReadChunkList(TStream &s, ContainerInfo &info, std::vector<uint8_t> &stored,
                                  std::exception_ptr &fault) {
  std::vector<TChunk> chunks;
  try {
    ByteReader r(s);
    const int32_t count = r.ExactInt32();
    for (int32_t i = 0; i < count; ++i) {
      const int32_t size = r.ExactInt32();
      info.ChunkSizes.push_back(size);
      if (size == 0)
        continue;
      if (size < 0 || static_cast<size_t>(size) > kChunkBufferSize)
        throw TReadError("Chunk " + std::to_string(i + 1) + " has a stored size of " +
                         std::to_string(size) + " bytes; at most 130000 are allowed.");
      if (static_cast<int64_t>(size) > s.Remaining())
        throw TReadError("Chunk " + std::to_string(i + 1) + " is shorter than its size.");
      TChunk c;
      c.Entry = info.ChunkSizes.size() - 1;
      c.StoredSize = static_cast<size_t>(size);
      c.InPlace = s.ReadInPlace(c.StoredSize);
      if (!c.InPlace) {
        if (stored.empty())
          stored.reserve(static_cast<size_t>(s.Remaining()));
        c.Stored = stored.size();
        stored.resize(c.Stored + c.StoredSize);
        r.ExactBytes(stored.data() + c.Stored, c.StoredSize);
      }
      chunks.push_back(std::move(c));
    }
  } catch (...) {
    fault = std::current_exception();
  }
  return chunks;
}

} // namespace

std::vector<uint8_t> DecodeChunks(TStream &s, ContainerInfo &info, unsigned threads) {
  std::vector<uint8_t> stored;
  std::exception_ptr listFault;
  std::vector<TChunk> chunks = ReadChunkList(s, info, stored, listFault);
  auto bytesOf = [&stored](const TChunk &c) {
    return std::span(c.InPlace ? c.InPlace : stored.data() + c.Stored, c.StoredSize);
  };

  // Slots by announced lengths. A chunk decodes to at least its announced length, so
  // the first chunk whose slot ends beyond the limit fails the load by then at the
  // latest: later chunks need no decoding.
  size_t planned = 0, toDecode = chunks.size();
  for (size_t i = 0; i < chunks.size(); ++i) {
    TChunk &c = chunks[i];
    c.Announced = AnnouncedLength(bytesOf(c));
    if (planned + c.Announced > static_cast<size_t>(kMaxPlainStreamSize)) {
      toDecode = i + 1;
      break;
    }
    c.Slot = planned;
    c.Placed = true;
    planned += c.Announced;
  }

  std::vector<uint8_t> plain(planned);
  std::vector<std::vector<uint8_t>> scratch(std::max(threads, 1u));
  ParallelFor(toDecode, threads, [&](size_t i, unsigned worker) {
    TChunk &c = chunks[i];
    std::vector<uint8_t> &out = scratch[worker];
    try {
      out.resize(kChunkBufferSize);
      c.Decoded = LzhUnpackBuffer(bytesOf(c), out);
      // A decode gives at least the announced length. A chunk past the limit fails the
      // load: only its length counts.
      if (c.Placed) {
        // Not memcpy: a stream of chunks that announce nothing has no bytes to copy into.
        std::copy_n(out.begin(), c.Announced, plain.begin() + static_cast<ptrdiff_t>(c.Slot));
        c.Excess.assign(out.begin() + static_cast<ptrdiff_t>(c.Announced),
                        out.begin() + static_cast<ptrdiff_t>(c.Decoded));
      }
    } catch (...) {
      c.Error = std::current_exception();
    }
  });
  std::vector<uint8_t>().swap(stored);
  scratch.clear();

  // Faults in file order, as a decode of one chunk after the other meets them.
  size_t total = 0;
  bool moved = false;
  for (size_t i = 0; i < toDecode; ++i) {
    TChunk &c = chunks[i];
    if (c.Error || total + c.Decoded > static_cast<size_t>(kMaxPlainStreamSize)) {
      info.ChunkSizes.resize(c.Entry + 1);
      if (c.Error)
        std::rethrow_exception(c.Error);
      throw TReadError("The scene decodes to more than 512 MB.");
    }
    moved = moved || !c.Excess.empty();
    total += c.Decoded;
  }
  if (listFault)
    std::rethrow_exception(listFault);

  // A damaged chunk that passed its announced length moves the chunks behind it up.
  // Moving from the last chunk back never overwrites a chunk that has still to move:
  // chunks only move up, and those before lie below this one's slot.
  if (moved) {
    plain.resize(total);
    size_t end = total;
    for (size_t i = chunks.size(); i-- > 0;) {
      TChunk &c = chunks[i];
      end -= c.Decoded;
      if (end != c.Slot)
        std::memmove(plain.data() + end, plain.data() + c.Slot, c.Announced);
      if (!c.Excess.empty())
        std::memcpy(plain.data() + end + c.Announced, c.Excess.data(), c.Excess.size());
    }
  }
  info.DecodedSize = static_cast<int64_t>(plain.size());
  return plain;
}

} // namespace vis
