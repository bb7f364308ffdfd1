#pragma once
#include "base/rect.h"

#include <cstdint>
#include <vector>

namespace vis {

class TKinetorama;
class TSceneOutput;
class TSprite;

// The composition stage of a tick: repaints each changed rectangle of ScreenBitmap from
// the background and the sprites that lie within it, in list order, and copies it to
// the output. One composer serves one tick's rectangles, given in collection order.
//
// The plain way asks every sprite about every rectangle. The indexed way does so for
// the first rectangle only, keeps the bounds it learnt and then asks, per rectangle,
// only the sprites whose bounds or old place start in it (the rectangles do not
// overlap). It draws, covers and commits exactly as the plain way, and leaves every
// sprite in the same state:
// - Between two looks at a sprite's bounds nothing changes its path but its own Draw,
//   after which it is drawn or hidden and is never looked at again this tick.
// - A look is an uncommitted evaluation, and the sprites keep the look that settled
//   their path (TSprite::LookAtBounds): one look, two on a scatter step, made in the
//   same rectangles as the plain way makes them, or already in the grow passes.
// - A sprite whose Draw moves it onto an effect step changes which sprites the later
//   rectangles visit; from then on the plain way composes the rest.
// A tick that is to stop (TickStopRequested) leaves its rectangle unfinished and
// uncopied; the composer is not used after that.
class TTickComposer {
public:
  // rects: the tick's changed rectangles, which outlive the composer.
  TTickComposer(TKinetorama &scene, TSceneOutput *output, bool plain,
                const std::vector<TRect> &rects);

  // Composes rects[k]; k goes up from 0 by one.
  void ComposeRect(size_t k);
  // Whether a sprite of the list became an effect carrier while it was drawn.
  bool Restructured() const { return restructured_; }
  // Whether low resources kept a rectangle off the output.
  bool Skipped() const { return skipped_; }

private:
  enum class TMode { Plain, First, Indexed };
  struct TUnit {
    TSprite *Sprite;
    bool TopLevel; // a sprite of the list (not an effect sprite)
    TRect Bounds;  // from the last look
  };

  void DrawPlain(const TRect &r);
  void DrawFirst(const TRect &r);
  void DrawIndexed(size_t k);
  void Visit(TUnit &u, const TRect &r);
  void BuildIndex(size_t first);

  TKinetorama &scene_;
  TSceneOutput *output_;
  TMode mode_;
  bool restructured_ = false;
  bool skipped_ = false;
  const std::vector<TRect> &rects_;
  std::vector<TUnit> units_;
  std::vector<uint32_t> start_;   // per rectangle after the first: where its units start in held_
  std::vector<uint32_t> held_;    // units, by the rectangle that holds a corner of theirs
  std::vector<uint32_t> always_;  // candidates of every rectangle
  std::vector<uint32_t> pending_; // candidates of the next rectangle
  std::vector<uint32_t> found_;
  std::vector<uint32_t> seen_; // per unit: the rectangle that last found it
  uint32_t lookup_ = 0;
};

} // namespace vis
