#pragma once
#include <cstdint>

namespace vis {

// Largest side of a picture that the renderers make from stored parameters. Larger values
// come only from damaged scenes; refusing them keeps allocation and drawing time bounded.
inline constexpr int64_t kMaxRenderedSide = 16384;

} // namespace vis
