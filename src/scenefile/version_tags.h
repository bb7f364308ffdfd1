#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vis {

// Container tags in format order; a tag's 1-based position is its version index.
// The seventeenth tag is listed but never recognised: only the first 16 are compared.
inline constexpr std::array<std::string_view, 17> VersionTags = {
    "Kinetorama v.1.10", "Kinetorama v.1.20", "Kinetorama v.1.21", "Kinetorama v.1.30",
    "Kinetorama v.1.31", "Kinetorama v.1.42", "Kinetorama v.2.2",  "Kinetorama v.2.21",
    "Kinetorama v.3.10", "Kinetorama v.3.1",  "Kinetorama v.3.11", "Kinetorama v.3.12",
    "Kinetorama v.5.0",  "Kinetorama v.5.1",  "Kinetorama v.5.11", "Kinetorama v.5.2",
    "Kinetorama v.6.1"};
inline constexpr int32_t kRecognisedTags = 16;

// 1..16, or 0 when the tag is not recognised (exact, case-sensitive).
inline int32_t VersionIndexOfTag(std::string_view tag) {
  for (int32_t i = 0; i < kRecognisedTags; ++i)
    if (VersionTags[i] == tag)
      return i + 1;
  return 0;
}

} // namespace vis
