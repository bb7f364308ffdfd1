#pragma once
#include <cstdint>

namespace vis {

// The size of the processor's largest cache in bytes, as the processor reports it; 0 when
// it does not say (or is not an x86 processor). Copies larger than this do better with
// stores that bypass the cache.
int64_t LastLevelCacheBytes();

} // namespace vis
