#pragma once
#include "base/byte_reader.h"

#include <cstdint>

namespace vis {

// Reads the int32 count of a list of records and calls readItem that many times.
// A count of 0 or less reads nothing. Reading stops at the end of the stream: the
// records beyond it would only repeat the defaults, and a hostile count must not
// create objects without bound. Every record consumes at least one byte while
// the stream has any.
template <class ReadItem> void ReadCountedItems(ByteReader &r, ReadItem &&readItem) {
  int32_t count = 0;
  r.Int32(count);
  for (int32_t i = 0; i < count && !r.AtEnd(); ++i)
    readItem();
}

} // namespace vis
