#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace vis {

class TMovingStep;
class TSprite;
class TEffectSprite;

// Most effect sprites alive at once in the process. Damaged scenes may ask for
// billions; spawning stops at this bound so that memory stays bounded, and so does the
// time of a tick: sprites that all overlap (a burst from one point) grow every changed
// rectangle by every sprite, which at this bound costs some 45 ms a tick.
inline constexpr size_t kMaxLiveEffectSprites = 4096;

// Frees the effect sprites of a step and empties the list.
void ReleaseEffectSprites(std::vector<std::unique_ptr<TEffectSprite>> &effects);

// Replaces the step's effect sprites by EffectCount fresh ones of sprite, each with
// its two-step path (hidden wait, then scatter or line) by the step's kind.
void SpawnEffectSprites(TMovingStep &step, TSprite &sprite);

// Effect sprites alive now (for tests of the bound).
size_t LiveEffectSprites();

} // namespace vis
