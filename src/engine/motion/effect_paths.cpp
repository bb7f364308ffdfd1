// The paths of effect sprites: a hidden wait of random length, then a scatter or a
// line by the effect step's kind. The order of random draws is part of the scene.
#include "engine/motion/effect_paths.h"

#include "base/random.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/path_math.h"

#include <algorithm>
#include <cmath>

namespace vis {

namespace {

// Process-wide count shared by all steps: SpawnEffectSprites adds one per sprite,
// ReleaseEffectSprites subtracts the size of the list it clears.
size_t liveEffectSprites = 0;

// The values both steps of an effect sprite take from the effect step.
TStepSetup Inherited(const TMovingStep &e) {
  TStepSetup v;
  v.Angle = e.Angle;
  v.SpeedStart = e.SpeedStart;
  v.SpeedEnd = e.SpeedEnd;
  v.ScaleXStart = e.ScaleXStart;
  v.ScaleXEnd = e.ScaleXEnd;
  v.ScaleYStart = e.ScaleYStart;
  v.ScaleYEnd = e.ScaleYEnd;
  v.EffectCount = e.EffectCount;
  v.EffectAngle = e.EffectAngle;
  v.EffectDelay = e.EffectDelay;
  v.SpareReal = e.SpareReal;
  // The percent pair is fixed at 100 rather than copied, so it never makes PairsDiffer report a
  // change during the wait.
  v.PercentStart = 100;
  v.PercentEnd = 100;
  return v;
}

void SetArea(TStepSetup &v, double left, double top, double right, double bottom) {
  v.AreaLeft = left;
  v.AreaTop = top;
  v.AreaRight = right;
  v.AreaBottom = bottom;
}

// Step 1: the hidden wait; its length is drawn here, once per effect sprite.
TStepSetup Wait(const TMovingStep &e) {
  TStepSetup v = Inherited(e);
  v.Kind = skPause;
  v.Duration = Random::Next(e.EffectDelay);
  v.HideSprite = true;
  return v;
}

// Step 2: the move, timed and hidden like the effect step.
TStepSetup Move(const TMovingStep &e, int32_t kind) {
  TStepSetup v = Inherited(e);
  v.Kind = kind;
  v.Duration = e.Duration;
  v.HideSprite = e.HideSprite;
  return v;
}

// Both steps get the whole effect area, so Scatter later picks its targets anywhere in it; the
// only value drawn directly here is the wait's length.
void ScatterPath(TMovingStep &e, TMoving &path) {
  TStepSetup wait = Wait(e);
  SetArea(wait, e.AreaLeft, e.AreaTop, e.AreaRight, e.AreaBottom);
  wait.StartX = e.StartX;
  wait.StartY = e.StartY;
  TStepSetup move = Move(e, skScatter);
  SetArea(move, e.AreaLeft, e.AreaTop, e.AreaRight, e.AreaBottom);
  move.StartX = e.StartX;
  move.StartY = e.StartY;
  path.AddStep(wait, nullptr);
  path.AddStep(move, nullptr);
}

enum class TEdge { Left, Right, Top, Bottom };

struct TStreamFlow {
  // Signs in screen coordinates: sx 1 runs right, sy 1 runs down.
  int32_t sx, sy;
  int32_t half; // r up to this value takes the first edge
  TEdge first, second;
};

// Flow signs and the two edges facing against the flow, by direction 0..360.
TStreamFlow FlowOf(int32_t a) {
  // The split shifts with the angle. At 0, half is 0 and only r = 0 takes Bottom; at 30, r up to
  // 15 does; at 45, r up to 22. The next band mirrors this back to 0 at 90, where r above 0 takes
  // Bottom.
  if (a <= 45)
    return {1, -1, a / 2, TEdge::Bottom, TEdge::Left};
  if (a <= 90)
    return {1, -1, (90 - a) / 2, TEdge::Left, TEdge::Bottom};
  if (a <= 135)
    return {-1, -1, (a - 91) / 2, TEdge::Right, TEdge::Bottom};
  if (a <= 180)
    return {-1, -1, (180 - a) / 2, TEdge::Bottom, TEdge::Right};
  if (a <= 225)
    return {-1, 1, (a - 181) / 2, TEdge::Top, TEdge::Right};
  if (a <= 270)
    return {-1, 1, (270 - a) / 2, TEdge::Right, TEdge::Top};
  if (a <= 314)
    return {1, 1, (a - 271) / 2, TEdge::Left, TEdge::Top};
  // Covers 315 to 360: half falls from 22 to 0, so Left takes over from Top as the flow levels
  // out.
  return {1, 1, (360 - a) / 2, TEdge::Top, TEdge::Left};
}

// |Round(v)| with 32-bit wrap-around, as a range for Random.
int32_t RoundedExtent(double v) {
  // The absolute value is taken in 64 bits, because that of the lowest 32-bit integer does not fit
  // in 32.
  return Wrap32(std::abs(int64_t{RoundPx(v)}));
}

void StreamPath(TMovingStep &e, TMoving &path) {
  int32_t a = e.EffectAngle;
  // The replacement angle is also written back, so the wait and move steps inherit 270 and later
  // sprites of this step see it too.
  if (a < 0 || a > 360) {
    a = 270;
    e.EffectAngle = 270;
  }
  const double t = PathTangent(a);
  // The draws run in a fixed order: edge choice, offset along the edge, then the wait's length.
  // Swapping them changes the scene that a given random sequence produces.
  const int32_t r = Random::Next(45);
  const TStreamFlow flow = FlowOf(a);
  const TEdge edge = r <= flow.half ? flow.first : flow.second;

  const int32_t w = RoundedExtent(e.AreaRight - e.AreaLeft);
  const int32_t h = RoundedExtent(e.AreaBottom - e.AreaTop);
  double sx = 0, sy = 0;
  switch (edge) {
  case TEdge::Left:
    sx = e.AreaLeft;
    sy = e.AreaTop + Random::Next(h);
    break;
  case TEdge::Right:
    sx = e.AreaRight;
    sy = e.AreaTop + Random::Next(h);
    break;
  case TEdge::Bottom:
    // The offset counts from the side the flow comes from: from the left when moving right, from
    // the right when moving left.
    sx = flow.sx == 1 ? e.AreaLeft + Random::Next(w) : e.AreaRight - Random::Next(w);
    sy = e.AreaBottom;
    break;
  case TEdge::Top:
    sx = flow.sx == 1 ? e.AreaLeft + Random::Next(w) : e.AreaRight - Random::Next(w);
    sy = e.AreaTop;
    break;
  }

  const double dh = RoundPx(e.AreaBottom - e.AreaTop);
  const double dw = RoundPx(e.AreaRight - e.AreaLeft);
  // The line is as long as the area's diagonal, so from any starting edge it can cross the area.
  // An area of 400 by 300 gives 500; with t = 0.75 the legs below become 400 and 300.
  const double len = RoundPx(std::sqrt(dh * dh + dw * dw));
  const double ex = sx + RoundPx(std::sqrt(len * len / (t * t + 1)) * flow.sx);
  // A level flow keeps its height; the test also avoids dividing by zero in 1 / (t * t).
  const double ey = t == 0 ? sy : sy + RoundPx(std::sqrt(len * len / (1 / (t * t) + 1)) * flow.sy);

  TStepSetup wait = Wait(e);
  // Here the area holds the line's two ends, not a sorted rectangle: left and top are the start,
  // right and bottom the end, so right may be smaller than left.
  SetArea(wait, sx, sy, ex, ey);
  wait.StartX = sx;
  wait.StartY = sy;
  TStepSetup move = Move(e, skLine);
  SetArea(move, sx, sy, ex, ey);
  move.StartX = sx;
  move.StartY = sy;
  path.AddStep(wait, nullptr);
  path.AddStep(move, nullptr);
}

void BurstPath(TMovingStep &e, TMoving &path) {
  const double cx = e.AreaLeft + RoundPx(std::abs(e.AreaRight - e.AreaLeft) / 2);
  const double cy = e.AreaTop + RoundPx(std::abs(e.AreaBottom - e.AreaTop) / 2);

  TStepSetup wait = Wait(e);
  SetArea(wait, e.AreaLeft, e.AreaTop, e.AreaRight, e.AreaBottom);
  wait.StartX = cx;
  wait.StartY = cy;
  path.AddStep(wait, nullptr);

  // The wait's length has been drawn by now; side and position follow in that order, two draws for
  // whichever side comes up.
  const int32_t side = Random::Next(4);
  const double u = Random::NextReal();
  TStepSetup move = Move(e, skLine);
  double left = 0, top = 0, right = 0, bottom = 0;
  // Side 0 aims at the left edge, 1 at the right. With a pixel area from 0,0 to 200,100 and u =
  // 0.25, side 0 gives left 100, right 0, top 25, bottom 50, and Line runs from 100,50 to 0,25.
  if (side == 0 || side == 1) {
    left = cx;
    right = side == 0 ? e.AreaLeft : e.AreaRight;
    const double y = e.AreaTop + u * std::abs(e.AreaBottom - e.AreaTop);
    top = y > cy ? cy : y;
    bottom = y > cy ? y : cy;
  } else {
    // Side 2 aims at the top edge, 3 at the bottom. The centre is always one end of each pair,
    // which lets Line find the direction from the start point.
    top = side == 2 ? e.AreaTop : cy;
    bottom = side == 2 ? cy : e.AreaBottom;
    const double x = e.AreaLeft + u * std::abs(e.AreaRight - e.AreaLeft);
    left = x > cx ? cx : x;
    right = x > cx ? x : cx;
  }
  SetArea(move, left, top, right, bottom);
  move.StartX = cx;
  move.StartY = cy;
  path.AddStep(move, nullptr);
}

} // namespace

void ReleaseEffectSprites(std::vector<std::unique_ptr<TEffectSprite>> &effects) {
  // Lists filled elsewhere must not push the count below zero.
  liveEffectSprites -= std::min(liveEffectSprites, effects.size());
  effects.clear();
}

size_t LiveEffectSprites() {
  return liveEffectSprites;
}

void SpawnEffectSprites(TMovingStep &step, TSprite &sprite) {
  // Releasing first gives this step's old sprites back to the shared bound before new ones are
  // counted. A count of zero or less therefore just empties the list.
  ReleaseEffectSprites(step.Effects);
  for (int32_t i = 0; i < step.EffectCount && liveEffectSprites < kMaxLiveEffectSprites; ++i) {
    auto effect = std::make_unique<TEffectSprite>(sprite);
    TMoving &path = effect->Moving();
    // The units are copied before any step is added, because AddStep prepares the step and its
    // values are in the owner's units.
    path.PixelCoords = sprite.Moving().PixelCoords;
    path.PixelSpeed = sprite.Moving().PixelSpeed;
    // The path reference stays good after the move: only the pointer changes hands, not the
    // sprite.
    step.Effects.push_back(std::move(effect));
    ++liveEffectSprites;
    switch (step.Kind) {
    case skScatter:
      ScatterPath(step, path);
      break;
    case skStream:
      StreamPath(step, path);
      break;
    default:
      BurstPath(step, path);
      break;
    }
  }
}

} // namespace vis
