#pragma once
// The LZHUF decoder in its classic form, kept as a yardstick for the codec's speed: a 16-bit
// bit buffer, one callback per input byte and one per output byte.
#include <cstdint>

namespace vis::bench {

struct TReferenceIo {
  int (*GetC)(void *context); // next byte, or -1 at the end
  void (*PutC)(int byte, void *context);
  void *Context;
};

// Decodes one chunk stream (int32 length, then codes) through io.
void ReferenceLzhDecode(const TReferenceIo &io);

} // namespace vis::bench
