#pragma once
#include <cstdint>

namespace vis {

// The format index (1..16) that every record reader consults. 16 outside a load;
// the container's tag index during one.
inline constexpr int32_t kNewestStreamVersion = 16;

struct StreamVersionState {
  static inline int32_t Value = kNewestStreamVersion;
};
inline int32_t StreamVersion() {
  return StreamVersionState::Value;
}
inline void SetStreamVersion(int32_t v) {
  StreamVersionState::Value = v;
}

} // namespace vis
