#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"
#include "base/rect.h"
#include "base/stream.h"
#include "engine/dialog_texts.h"
#include "engine/stored_blocks.h"
#include "images/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vis {

class TSprite;
class TAudioFile;
class TSceneOutput;
class TDesktopSnapshot;
class TSceneSounds;
class TChangedRectsIndex;
class TBoxCover;

// The scene: its stored settings, background description, sounds, dialog texts and
// sprites, plus the runtime state the tick works on. The dialog texts are the bases, so
// that the scene is what the dialog layouts take.
class TKinetorama : public TConfigDialogTexts, public TAboutDialogTexts {
public:
  TKinetorama();
  virtual ~TKinetorama();
  TKinetorama(const TKinetorama &) = delete;
  TKinetorama &operator=(const TKinetorama &) = delete;

  // Creates a sprite through CreateSprite, appends it, names it "Sprite <n>".
  virtual TSprite &AddSprite(int32_t &index);
  // Reads the scene record from the current position of a plain stream.
  virtual void LoadFromStream(TStream &stream);

  // --- Lifecycle and tick (scene_lifecycle.cpp, scene_tick.cpp) ---
  // Runs once after a successful load: paths, then the background.
  void PrepareScene();
  // Gives target the palette of the first frame that brings one (palette displays).
  void ChoosePalette(TBitmap &target);
  // Back to the first tick; every sprite to the start of its path and frames.
  void Restart();
  // One tick: sounds, advance, collect, grow and merge, compose, counters.
  void NextTick();
  // A new sprite bound to this scene; the caller appends it.
  virtual std::unique_ptr<TSprite> CreateSprite();

  // Frees every sprite whose Mark is 1; the others keep their order.
  void RemoveMarkedSprites();

  // --- Stored fields (defaults hold for formats that lack them) ---
  int32_t TimerInterval = 50;
  TBitmap BackgroundPicture; // 100 x 100 at creation
  int32_t LoopLength = 1000;
  int32_t BackgroundMode = 0; // 1 desktop snapshot, 2 painted
  AnsiString BackgroundName;
  TColor BackgroundFillColor2{0};
  TColor BackgroundFillColor1{0};
  int32_t BackgroundPlacement = 0; // 1 centred, 2 tiled, 3 stretched
  std::vector<std::unique_ptr<TAudioFile>> AudioFiles;

  // The dialogs' texts are the fields of the bases.
  bool ShowAboutOnExit = false;

  AnsiString SceneName = "NONAME";
  int32_t LoopLimit = -1; // -1 repeats for ever; 0 or more ends after the first loop
  bool CloseAfterLoops = false;
  uint8_t SpareFlag = 0;
  int32_t SpareValue = 0;
  int32_t BackgroundGradientStyle = 0;
  TColor BackgroundColor{0xFFFFFF};
  int32_t BackgroundGradientAngle = 90;
  int32_t BackgroundBevelStyle = 0;
  int32_t BackgroundBevelWidth = 0;
  TColor BackgroundBevelLightColor{0xC0C0C0};
  TColor BackgroundBevelShadowColor{0x808080};
  int32_t BackgroundBorderWidth = 0;
  TColor BackgroundBorderColor{0};
  int32_t BackgroundCornerRadius = 0;

  // The sprites in drawing order: the first is drawn first, later ones cover it.
  std::vector<std::unique_ptr<TSprite>> Sprites;

  // Not stored: cleared by hosts that need the settings but not the animation; the
  // reader then skips the sprites of formats 3 and later.
  bool LoadSprites = true;
  // Not stored: set by the unpacking tool so that the reader keeps the stored blocks
  // (pictures as stored, unused fields) in Stored and in the frames and sounds.
  bool KeepStoredBlocks = false;
  TStoredSceneBlocks Stored;

  // --- Runtime state ---
  int32_t LoopsLeft = 1;
  int32_t LoopsDone = 0;
  bool ScreenValid = false;
  int32_t ScreenWidth = 800;
  int32_t ScreenHeight = 600;
  int32_t Tick = 1;
  TBitmap *PreviewBitmap = nullptr; // not owned
  TBitmap BackgroundBitmap;         // 100 x 100 at creation
  TBitmap ScreenBitmap;             // 100 x 100 at creation
  bool LoadFailed = false;
  int32_t TickCount = 0;
  int32_t NextAudioFile = 0;
  bool InTick = false;
  bool PlaySound = true;
  // Not stored: grow, merge and compose by plain loops over every sprite and rectangle
  // instead of through grids; both give the same ticks (the plain way is the check).
  bool PlainComposition = false;
  // Not stored: while not 0, the number of the stretch of a tick (collection, grow
  // passes, composition) in which sprites keep the bounds a look settled
  // (TSprite::LookAtBounds).
  uint64_t BoundsStretch = 0;
  uint64_t BoundsStretchesBegun = 0;
  // Not stored: the last tick stopped early because the run is to end
  // (TTickInterrupt); the next one starts the scene over.
  bool TickCutShort = false;
  // Not stored: whether the window is clean (see TBoxesCheck), and per sprite of the
  // list after the last tick its step as an effect carrier, or -1.
  bool WindowClean = false;
  std::vector<int32_t> CarrierSteps;
  // Not stored: the grids of the last tick's changed rectangles, kept so that the next
  // tick reuses their memory.
  std::unique_ptr<TChangedRectsIndex> RectsIndex;
  // Not stored: what groups the rectangles into boxes, kept for its memory too, and how
  // many ticks composed such boxes in place of merged rectangles.
  std::unique_ptr<TBoxCover> Boxes;
  int64_t BoxedTicks = 0;

  // --- Ports (not owned unless stated) ---
  // The window the tick copies to when there is no PreviewBitmap; none: copies go nowhere.
  TSceneOutput *Output = nullptr;
  // The screen picture of a desktop-snapshot background.
  TDesktopSnapshot *DesktopSnapshot = nullptr;
  // The sound schedule with its player (owned); none: the scene is silent.
  std::unique_ptr<TSceneSounds> Sounds;
  // Told each tick's changed rectangles after growing and merging, in composition order.
  std::function<void(const std::vector<TRect> &)> OnChangedRects;
};

} // namespace vis
