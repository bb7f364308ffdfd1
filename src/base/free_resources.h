#pragma once
#include <cstdint>
#include <functional>

namespace vis {

// Percentage of the system's free resource heaps, 100 where the system has no such
// limit. A measurement is reused for the next four calls within 200 ms.
int32_t FreeResourcesPercent();

// The measurement behind it (a port or a test may supply one; none means no limit) and
// the clock it uses (none: the system's steady clock).
void SetFreeResourcesProbe(std::function<int32_t()> probe, std::function<uint32_t()> clockMs);

} // namespace vis
