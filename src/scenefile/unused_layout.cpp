/*
 * Walks a layout string letter by letter to skip, write or verify the fields it names. The three
 * functions must agree on what each letter stands for, so a new letter has to be added to all of
 * them; an unknown one is passed over without touching any bytes.
 */
#include "scenefile/unused_layout.h"

#include <vector>

namespace vis {

void SkipUnusedFields(ByteReader &r, const char *layout) {
  AnsiString text;
  std::vector<AnsiString> list;
  uint8_t byte = 0;
  int32_t number = 0;
  for (const char *k = layout; *k; ++k) {
    switch (*k) {
    case 'S':
      r.CountedString(text);
      break;
    case 'L':
      list.clear();
      r.StringList(list);
      break;
    case 'B':
      r.Byte(byte);
      break;
    case 'I':
      r.Int32(number);
      break;
    }
  }
}

void WriteEmptyFields(ByteWriter &w, const char *layout) {
  for (const char *k = layout; *k; ++k) {
    switch (*k) {
    case 'S':
      w.CountedString("");
      break;
    case 'L':
      w.StringList({});
      break;
    case 'B':
      w.Byte(0);
      break;
    case 'I':
      w.Int32(0);
      break;
    }
  }
}

bool MatchesLayout(std::span<const uint8_t> bytes, const char *layout) {
  // Without this exit the final length test would accept only zero bytes for an empty layout.
  if (!*layout)
    return true;
  size_t at = 0;
  auto take = [&](size_t n) {
    // at never passes the end, so the subtraction cannot wrap, whereas at + n could.
    if (bytes.size() - at < n)
      return false;
    at += n;
    return true;
  };
  auto int32 = [&](int32_t &v) {
    if (bytes.size() - at < 4)
      return false;
    // Lowest byte first: 2C 01 00 00 gives 300.
    v = static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                             static_cast<uint32_t>(bytes[at + 3]) << 24);
    at += 4;
    return true;
  };
  // A length byte and then the characters, so a text of length 3 takes 4 bytes. The bound is
  // checked before the length is read.
  auto text = [&] { return at < bytes.size() && take(1 + bytes[at]); };
  for (const char *k = layout; *k; ++k) {
    int32_t n = 0;
    bool ok = true;
    switch (*k) {
    case 'S':
      ok = text();
      break;
    case 'B':
      ok = take(1);
      break;
    case 'I':
      ok = int32(n);
      break;
    case 'L':
      ok = int32(n);
      // A zero or negative count reads no texts, and an oversized one stops at the first text that
      // does not fit.
      for (int32_t i = 0; ok && i < n; ++i)
        ok = text();
      break;
    }
    if (!ok)
      return false;
  }
  // Leftover bytes fail the match: five bytes do not fit layout "I".
  return at == bytes.size();
}

} // namespace vis
