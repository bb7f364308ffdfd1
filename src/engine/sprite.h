#pragma once
#include "base/ansi_text.h"
#include "base/rect.h"
#include "base/stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vis {

class TKinetorama;
class TFrame;
class TMoving;
class TStartAndFinish;
class TBitmap;

using TFrameList = std::vector<std::unique_ptr<TFrame>>;
using TWindowList = std::vector<std::unique_ptr<TStartAndFinish>>;

// One animated object of the scene: its frames, show windows and motion controller.
// An effect sprite shares its owner's frames and windows without owning them.
class TSprite {
public:
  explicit TSprite(TKinetorama &scene);
  virtual ~TSprite();
  TSprite(const TSprite &) = delete;
  TSprite &operator=(const TSprite &) = delete;

  // Appends a new frame whose Sprite is this sprite.
  virtual TFrame &AddFrame();
  // Reads the sprite record: show windows, frames, motion record, flags and name.
  virtual void LoadFromStream(TStream &stream);

  // --- Behaviour during a tick (sprite_behaviour.cpp, sprite_visibility.cpp) ---
  // The sprite's current rectangle, from an uncommitted evaluation of its path.
  virtual TRect GetBounds();
  // GetBounds during the scene's bounds stretch (collection, grow passes, composition).
  // There only uncommitted evaluations touch a path until the sprite's own Draw, and
  // a look settles the path's state: one look, or two on a scatter step (the first may
  // draw a target, the second settles the change verdict). Later looks would give and
  // set the same again, so they are answered from the settled look. Outside a stretch
  // every look evaluates.
  TRect LookAtBounds();
  // Within the stretch, whether another look would still evaluate.
  bool BoundsUnsettled() const;
  // Draws the current frame into target (the scene's ScreenBitmap).
  virtual void Draw(TBitmap &target);
  // Whether the sprite is hidden in this tick: show windows, loop limit, hidden pauses.
  bool CheckHidden();
  bool IsEffectCarrier();
  TRect GetScreenRect() const { return ScreenRect; }
  void CommitScreenRect() { ScreenRect = DrawRect; }
  void SetOldRectCovered(bool value);
  // Called by the motion controller when it commits a tick of a sprite with frames.
  bool AdvanceFrame();
  // Whether the sprite has to be repainted; lets animated frames advance by time.
  bool CheckChanged(bool peekOnly);
  // Whether CheckChanged(false) would let a frame advance. When not, asking again before
  // the next commit gives the same answer and changes nothing.
  bool ChangeCheckAdvances() const;
  // Whether a frame of its plays media (a GIF or a clip), which change checks advance.
  bool FramesPlayMedia() const;

  TFrameList &Frames() { return *frames_; }
  const TFrameList &Frames() const { return *frames_; }
  TWindowList &Windows() { return *windows_; }
  const TWindowList &Windows() const { return *windows_; }
  TMoving &Moving() { return *moving_; }
  const TMoving &Moving() const { return *moving_; }

  // FrameIndex when it is valid, else the last frame (-1 without frames).
  int32_t CurrentFrameIndex() const;
  // Out-of-range indices select the first frame.
  void SetFrameIndex(int32_t i);

  TRect ScreenRect;
  TRect DrawRect;
  bool OldRectCovered = false;
  bool KeepMotion = false;
  TSprite *Owner = nullptr; // effect sprites: the sprite that spawned them
  int32_t FrameIndex = 0;
  int32_t FrameTicks = 0;
  bool Drawn = false;
  bool Hidden = false;
  TKinetorama *Scene;
  AnsiString Name;
  uint8_t Mark = 0; // 1: removed right after loading

protected:
  // Makes this sprite use the owner's frames and windows (effect sprites).
  void ShareCollections(TSprite &owner);
  // Drops the references to shared frames and windows without freeing them.
  void DetachSharedCollections();

private:
  std::unique_ptr<TWindowList> ownWindows_;
  std::unique_ptr<TFrameList> ownFrames_;
  TWindowList *windows_;
  TFrameList *frames_;
  std::unique_ptr<TMoving> moving_;
  uint64_t lookStretch_ = 0; // the stretch the looks below belong to
  int32_t looks_ = 0, settlingLooks_ = 1;
  TRect lookBounds_;
};

} // namespace vis
