/*
 * Walks the nested chunks of an AVI prefix and gathers the stream facts a clip reader needs. After
 * the signature check, one chunk walker serves three levels: the top-level chunks, the children of
 * "hdrl" and the children of each "strl". The offset handed to a visitor counts from the start of
 * the list being walked, so tags must be looked up in that same span. A body cut off by the end of
 * the prefix is still visited with the bytes that are there.
 */
#include "images/avi_header.h"

#include <cstring>

namespace vis {

namespace {

// Little-endian, without a bounds check: the caller must know that four bytes exist at this
// offset.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool Is(std::span<const uint8_t> b, size_t at, const char (&code)[5]) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, code, 4) == 0;
}

// Calls `visit(id offset, body)` for each chunk of a chunk list; stops at the first
// chunk that does not fit. Bodies are padded to an even size.
template <typename Visit> void ForEachChunk(std::span<const uint8_t> list, Visit visit) {
  size_t pos = 0;
  while (pos + 8 <= list.size()) {
    const uint64_t size = U32(list, pos + 4);
    const size_t body = pos + 8;
    const uint64_t available = list.size() - body;
    visit(pos, list.subspan(body, static_cast<size_t>(size < available ? size : available)));
    if (size >= available)
      return;
    // An odd size is followed by one pad byte: a chunk at 0 with size 5 has its body at 8 and the
    // next chunk at 14.
    pos = body + static_cast<size_t>(size) + (size & 1);
  }
}

// A "LIST" chunk of the given type: its contents after the type, or empty.
std::span<const uint8_t> ListBody(std::span<const uint8_t> list, size_t id,
                                  std::span<const uint8_t> body, const char (&type)[5]) {
  if (Is(list, id, "LIST") && Is(body, 0, type))
    return body.subspan(4);
  return {};
}

void ReadStreamList(std::span<const uint8_t> strl, TAviStreamInfo &info) {
  bool seen = false;
  ForEachChunk(strl, [&](size_t id, std::span<const uint8_t> body) {
    // The first "strh" of at least four bytes decides the stream; later ones in the same list are
    // ignored.
    if (seen || !Is(strl, id, "strh") || body.size() < 4)
      return;
    seen = true;
    if (Is(body, 0, "auds")) {
      // The last field read below ends at byte 36, so a shorter video header is passed over and a
      // later stream may still supply the video.
      ++info.AudioStreamCount;
    } else if (Is(body, 0, "vids") && !info.HasVideo && body.size() >= 36) {
      info.HasVideo = true;
      info.Scale = U32(body, 20);
      info.Rate = U32(body, 24);
      info.Start = static_cast<int32_t>(U32(body, 28));
      info.Length = static_cast<int32_t>(U32(body, 32));
    }
  });
}

} // namespace

std::optional<TAviStreamInfo> ReadAviHeader(std::span<const uint8_t> prefix) {
  if (!Is(prefix, 0, "RIFF") || !Is(prefix, 8, "AVI "))
    return std::nullopt;
  std::optional<TAviStreamInfo> result;
  const auto top = prefix.subspan(12);
  ForEachChunk(top, [&](size_t id, std::span<const uint8_t> body) {
    // The walk cannot be stopped from here, so chunks after the first filled "hdrl" are skipped
    // one by one.
    if (result)
      return;
    const auto hdrl = ListBody(top, id, body, "hdrl");
    if (hdrl.empty())
      return;
    TAviStreamInfo info;
    ForEachChunk(hdrl, [&](size_t sid, std::span<const uint8_t> sbody) {
      const auto strl = ListBody(hdrl, sid, sbody, "strl");
      if (!strl.empty())
        ReadStreamList(strl, info);
    });
    // Set even when no stream was recognised; callers must look at HasVideo.
    result = info;
  });
  return result;
}

} // namespace vis
