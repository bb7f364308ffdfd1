#pragma once
// placeholder until the encoder lands
#include <cstdint>
#include <span>
#include <vector>
namespace vis {
std::vector<uint8_t> LzhPack(std::span<const uint8_t> plain);
}
