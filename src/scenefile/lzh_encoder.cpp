#include "scenefile/lzh_encoder.h"
#include <stdexcept>
namespace vis {
std::vector<uint8_t> LzhPack(std::span<const uint8_t>) {
  throw std::logic_error("not built");
}
} // namespace vis
