/*
 * Builds and runs a scene against a virtual clock, an in-memory window and a silent media device.
 * NewScene puts a clock into a process-wide slot before it creates the scene; Load and the
 * constructor for a ready scene take it from there. Both routes end in Attach, which connects
 * window and sound, and Tick then moves the time and the scene together.
 */
#include "platform/headless/headless_run.h"

#include "base/random.h"
#include "base/stream.h"
#include "engine/frame_media_clock.h"
#include "engine/motion/scene_sound_player.h"
#include "engine/scene_sounds.h"
#include "scenefile/frame_media.h"
#include "scenefile/scene_loading.h"

namespace vis {

namespace {
std::shared_ptr<HeadlessClock> &CurrentClock() {
  static std::shared_ptr<HeadlessClock> clock;
  return clock;
}
// Clips made while loading read the virtual clock.
void UseClock(std::shared_ptr<HeadlessClock> clock) {
  CurrentClock() = clock;
  // The lambda holds its own reference, so the clock lives as long as it is installed; null
  // installs an empty function instead.
  if (clock)
    SetFrameMediaClock([clock] { return clock->NowMs(); });
  else
    SetFrameMediaClock({});
}
} // namespace

std::unique_ptr<TKinetorama> THeadlessRun::NewScene(const THeadlessOptions &options) {
  auto clock = std::make_shared<HeadlessClock>();
  UseClock(clock);
  auto scene = std::make_unique<TKinetorama>();
  // Comes after construction, so the seed overrides whatever the constructor did to the random
  // state.
  Random::SetSeed(options.Seed); // in place of the time-of-day seed
  scene->ScreenWidth = options.Width;
  scene->ScreenHeight = options.Height;
  scene->LoadSprites = options.LoadSprites;
  return scene;
}

THeadlessRun::THeadlessRun(std::span<const uint8_t> container, const THeadlessOptions &options) {
  TSpanStream stream(container);
  Load(stream, options);
}

THeadlessRun::THeadlessRun(TStream &container, const THeadlessOptions &options) {
  Load(container, options);
}

void THeadlessRun::Load(TStream &stream, const THeadlessOptions &options) {
  scene_ = NewScene(options);
  clock_ = CurrentClock();
  desktop_ = options.Desktop ? std::make_unique<THeadlessDesktop>(*options.Desktop)
                             : std::make_unique<THeadlessDesktop>();
  // The run keeps ownership, so desktop_ has to outlive the scene.
  scene_->DesktopSnapshot = desktop_.get();
  const ContainerLoad load = LoadSceneContainer(*scene_, stream);
  if (load.LoadFailed)
    throw THeadlessLoadError(load.Cause);
  container_ = load.Info;
  scene_->RemoveMarkedSprites();
  Attach(options);
}

THeadlessRun::THeadlessRun(std::unique_ptr<TKinetorama> scene, const THeadlessOptions &options)
    : scene_(std::move(scene)) {
  clock_ = CurrentClock();
  // The slot is empty when no NewScene call or live run has filled it.
  if (!clock_) {
    clock_ = std::make_shared<HeadlessClock>();
    UseClock(clock_);
  }
  desktop_ = options.Desktop ? std::make_unique<THeadlessDesktop>(*options.Desktop)
                             : std::make_unique<THeadlessDesktop>();
  // A snapshot source that the caller has already set stays in place.
  if (!scene_->DesktopSnapshot)
    scene_->DesktopSnapshot = desktop_.get();
  Attach(options);
}

void THeadlessRun::Attach(const THeadlessOptions &options) {
  window_ = std::make_unique<THeadlessWindow>(scene_->ScreenWidth, scene_->ScreenHeight);
  scene_->Output = window_.get();
  // Silent, on the virtual clock: the schedule runs as it would, and nothing sounds.
  auto device = std::make_unique<TVirtualMediaDevice>(clock_);
  // Taken before the move, since the scene ends up owning the device; replacing scene_->Sounds
  // would leave sound_ and player_ dangling.
  sound_ = device.get();
  auto sounds = std::make_unique<TSceneSoundPlayer>(std::move(device));
  player_ = &sounds->Player();
  scene_->Sounds = std::move(sounds);
  if (options.NoSound)
    scene_->PlaySound = false;
}

THeadlessRun::~THeadlessRun() {
  scene_.reset();
  // A later run may have installed its own clock, which must stay.
  if (CurrentClock() == clock_)
    UseClock(nullptr);
}

void THeadlessRun::Tick() {
  // Time moves first: with an interval of 50, the first tick runs at 50 ms.
  clock_->Advance(static_cast<uint32_t>(scene_->TimerInterval));
  scene_->NextTick();
}

} // namespace vis
