#include "scenefile/lzh_decoder.h"
namespace vis {
size_t LzhUnpackBuffer(std::span<const uint8_t>, std::span<uint8_t>) {
  throw ElzhException("LZH : not built");
}
} // namespace vis
