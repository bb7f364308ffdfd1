#pragma once
// placeholder until the decoder lands
#include "base/errors.h"
#include <cstdint>
#include <span>
namespace vis {
class ElzhException : public TReadError {
public:
  using TReadError::TReadError;
};
size_t LzhUnpackBuffer(std::span<const uint8_t> input, std::span<uint8_t> output);
} // namespace vis
