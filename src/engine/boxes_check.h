#pragma once
#include "base/rect.h"
#include "engine/sprite.h"

#include <cstdint>
#include <vector>

namespace vis {

class TKinetorama;

// Whether a tick may compose boxes around groups of its collected rectangles (see
// TBoxCover) in place of growing and merging them, giving the same window and leaving
// every sprite as the merged rectangles would; the whole frame is one such box. Any
// boxes that do not overlap and hold every collected rectangle do, when
// - the window is clean (below), or filled with the background first;
// - every sprite the composition draws, unless hidden, was collected: its old and new
//   place lie within one box as within one merged rectangle, so that either way every
//   such sprite is drawn and covered, and the window holds only the background outside
//   them;
// - no carrier took another step since the last tick, and no sprite of the list can
//   become a carrier while it is drawn (the later rectangles would draw its effect
//   sprites);
// - no effect sprite's change check lets a frame advance (the grow passes ask it again
//   and again), and the picture has no palette to follow.
// The window is clean when every sprite picture on it stands where its sprite was last
// committed (TSprite::CommitScreenRect), and that sprite is still drawn as it was then
// (a plain sprite, or an effect sprite of its carrier's step). Only a few things leave
// pictures elsewhere: a carrier that takes another step or a sprite that becomes one
// (their earlier pictures stay), a rectangle that low resources keep off the window, and
// a sprite that was not collected but drawn without its old place covered (it is not
// committed) or hid while drawn (its old place may not be recomposed).
// Collection tells it of every sprite the composition visits; the scene keeps, from tick
// to tick, whether the window is clean and the steps of its carriers.
class TBoxesCheck {
public:
  explicit TBoxesCheck(TKinetorama &scene);

  // A sprite of the list, before its effect sprites; collected: its places are among the
  // rectangles.
  void TopLevel(TSprite &s, bool collected);
  // An effect sprite of the carrier last told.
  void Effect(const TSprite &e, bool collected) {
    if (!e.Hidden && (!collected || media_))
      ShownEffect(e, collected);
  }
  // Once collection is over: whether boxes around the collected rectangles may be
  // composed in place of the merged ones.
  bool BoxesWillDo() const;
  // After a tick that composed to its end: whether the window is clean now. restructured:
  // a sprite became an effect carrier while it was drawn; skipped: low resources kept a
  // rectangle off the window.
  void Finish(bool restructured, bool skipped);

private:
  void Shown(const TSprite &e, bool collected);
  void ShownEffect(const TSprite &e, bool collected);
  // Whether the tick starts from a clean window with the carriers on their steps.
  bool CleanStart() const;

  TKinetorama &scene_;
  bool filled_;           // the window is filled with the background first
  bool collected_ = true; // every shown sprite was collected
  bool sameSteps_ = true; // the carriers keep their steps
  bool settled_ = true;   // no change check that advances, no sprite that can flip
  size_t sprite_ = 0;     // sprites of the list told so far
  bool media_ = false;    // the carrier last told has frames that play media
  std::vector<const TSprite *> uncollected_; // shown ones that were not collected
};

} // namespace vis
