// The grid-backed grow and merge of changed rectangles against the plain loops, on
// random lists: small and large rectangles, empty ones, shared edges, rectangles far
// outside the indexed area and at the ends of the 32-bit range; and lists of tiny
// rectangles (the grid's finest cells) with a few large ones among them; crowded ones
// that merge in chains. Short lists skip the grid: that way too, and across the change
// from one way to the other. Lists as a tick collects them (each sprite's old place, then
// its new one) go through a first sweep that no grow pass has looked at.
#include "engine/changed_rects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace vis {
namespace {

using Rects = std::vector<TRect>;
constexpr TRect kArea{0, 0, 640, 480};

TRect RandomRect(std::mt19937 &rng) {
  auto pick = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  switch (pick(0, 9)) {
  case 0:
    return {}; // empty
  case 1: {
    const int32_t x = pick(-50, 700);
    return {x, pick(-50, 500), x, pick(0, 600)}; // no width
  }
  case 2: // far outside or at the ends of the range
    return {std::numeric_limits<int32_t>::min(), pick(-100, 100), pick(-3000, -2000),
            std::numeric_limits<int32_t>::max()};
  case 3: { // large
    const int32_t x = pick(-200, 600), y = pick(-200, 400);
    return {x, y, x + pick(100, 700), y + pick(100, 500)};
  }
  default: { // small, on a coarse lattice so that edges are often shared
    const int32_t x = pick(-8, 82) * 8, y = pick(-8, 62) * 8;
    return {x, y, x + pick(1, 6) * 8, y + pick(1, 6) * 8};
  }
  }
}

// Snowflakes: a few pixels each, anywhere, now and then a large one over many cells.
TRect RandomTinyRect(std::mt19937 &rng) {
  auto pick = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  const int32_t x = pick(-20, 660), y = pick(-20, 500);
  if (pick(0, 40) == 0)
    return {x, y, x + pick(200, 600), y + pick(200, 400)};
  return {x, y, x + pick(1, 12), y + pick(1, 12)};
}

// Crowded flakes: small rectangles packed into a corner of the area, so that they
// overlap in chains and merge into large ones over many sweeps, now and then one far
// larger or reaching outside the area.
TRect RandomCrowdedRect(std::mt19937 &rng) {
  auto pick = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  const int32_t x = pick(-10, 200), y = pick(-10, 120);
  if (pick(0, 60) == 0)
    return {x, y, x + pick(50, 300), y + pick(20, 200)};
  return {x, y, x + pick(2, 12), y + pick(2, 12)};
}

using Generator = TRect (*)(std::mt19937 &);

Rects RandomRects(std::mt19937 &rng, int n, Generator make = RandomRect) {
  Rects r;
  for (int i = 0; i < n; ++i)
    r.push_back(make(rng));
  return r;
}

// Old and new places: mostly a step of a few pixels, now and then a jump, a sprite that
// had no place yet or one that shrank to nothing.
Rects RandomMoves(std::mt19937 &rng, int n, Generator make) {
  auto pick = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  Rects r;
  while (static_cast<int>(r.size()) < n) {
    const TRect old = make(rng);
    TRect now = old;
    switch (pick(0, 15)) {
    case 0:
      now = make(rng);
      break;
    case 1:
      r.push_back({});
      r.push_back(old);
      continue;
    case 2:
      now = {};
      break;
    default: {
      const int32_t dx = pick(-4, 4), dy = pick(-4, 4);
      const int32_t far = 1 << 20; // no step at the ends of the range
      if (!old.IsEmpty() && old.Left > -far && old.Top > -far && old.Right < far &&
          old.Bottom < far)
        now = {old.Left + dx, old.Top + dy, old.Right + dx, old.Bottom + dy};
    }
    }
    r.push_back(old);
    r.push_back(now);
  }
  r.resize(static_cast<size_t>(n));
  return r;
}

void PlainGrow(Rects &rects, const TRect &b) {
  if (b.IsEmpty())
    return;
  for (TRect &c : rects)
    if (Intersects(b, c))
      c = Union(b, c);
}

struct Mix {
  Generator Make;
  bool BuildEverySweep; // else one index follows the list through all sweeps
  size_t PlainUpTo;     // 0: always the grid
  int Smallest;         // lists of this many rectangles and up to 119 more
  bool Moves = false;   // old and new places, not grown before the first sweep
};

class ChangedRectsIndexMix : public testing::TestWithParam<Mix> {};

TEST_P(ChangedRectsIndexMix, GrowsAndMergesAsThePlainLoops) {
  const Generator make = GetParam().Make;
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const int n = GetParam().Smallest + round % 120;
    const bool moves = GetParam().Moves;
    Rects plain = moves ? RandomMoves(rng, n, make) : RandomRects(rng, n, make);
    Rects indexed = plain;
    TChangedRectsIndex index(kArea, GetParam().PlainUpTo);
    bool plainMerged = true, indexedMerged = true;
    index.Build(indexed);
    for (int sweep = 0; plainMerged; ++sweep) {
      if (GetParam().BuildEverySweep && sweep > 0)
        index.Build(indexed);
      for (const TRect &b : RandomRects(rng, moves && sweep == 0 ? 0 : 1 + n / 4, make)) {
        PlainGrow(plain, b); // growing between merges
        index.GrowBy(indexed, b);
      }
      ASSERT_EQ(plain, indexed) << "round " << round << " sweep " << sweep << " grow";
      plainMerged = MergeChangedRects(plain);
      indexedMerged = index.Merge(indexed);
      ASSERT_EQ(plainMerged, indexedMerged) << "round " << round << " sweep " << sweep;
      ASSERT_EQ(plain, indexed) << "round " << round << " sweep " << sweep << " merge";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, ChangedRectsIndexMix,
    testing::Values(Mix{&RandomRect, false, 0, 1}, Mix{&RandomTinyRect, false, 0, 1},
                    Mix{&RandomRect, true, 0, 1},
                    // short lists without a grid; grids that merge down to short lists
                    Mix{&RandomRect, false, 128, 1}, Mix{&RandomTinyRect, false, 128, 100},
                    // long lists that merge over many sweeps
                    Mix{&RandomCrowdedRect, false, 0, 200},
                    Mix{&RandomCrowdedRect, false, 128, 300},
                    // as a tick collects them
                    Mix{&RandomRect, false, 0, 1, true}, Mix{&RandomTinyRect, false, 0, 1, true},
                    Mix{&RandomCrowdedRect, false, 0, 200, true},
                    Mix{&RandomCrowdedRect, false, 128, 300, true}));

} // namespace
} // namespace vis
