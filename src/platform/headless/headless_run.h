#pragma once
#include "engine/kinetorama.h"
#include "engine/motion/media_player.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_desktop.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/virtual_media_device.h"
#include "scenefile/container.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace vis {

// The scene could not be read; what() is the cause.
struct THeadlessLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct THeadlessOptions {
  int32_t Width = 800, Height = 600;
  uint32_t Seed = 1;          // the random state right after the scene is created
  bool LoadSprites = true;    // off: as the configuration modes load
  TBitmap *Desktop = nullptr; // what a desktop-snapshot background shows; none: black
  bool NoSound = false;       // the scene's PlaySound off
};

// A reproducible run without a display: a virtual millisecond clock that reads 0 when
// the scene is created and moves by TimerInterval right before every tick, clips timed
// by it, a window whose content is a picture, and a player that makes no sound but
// keeps the time of what the sound schedule plays. Loads as the full-screen modes do.
// One run at a time: clips of a run read its clock.
class THeadlessRun {
public:
  // Loads a scene container. Throws THeadlessLoadError.
  THeadlessRun(std::span<const uint8_t> container, const THeadlessOptions &options);
  // The same, reading the container from the stream's position.
  THeadlessRun(TStream &container, const THeadlessOptions &options);
  // Plays a scene built in memory (from NewScene); the caller prepares it afterwards.
  THeadlessRun(std::unique_ptr<TKinetorama> scene, const THeadlessOptions &options);
  ~THeadlessRun();
  THeadlessRun(const THeadlessRun &) = delete;
  THeadlessRun &operator=(const THeadlessRun &) = delete;

  // A fresh scene created at virtual time 0 with the options' seed, for the second
  // constructor.
  static std::unique_ptr<TKinetorama> NewScene(const THeadlessOptions &options);

  void Tick();
  void Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i)
      Tick();
  }

  TKinetorama &Scene() { return *scene_; }
  const ContainerInfo &Container() const { return container_; }
  THeadlessWindow &Window() { return *window_; }
  const HeadlessClock &Clock() const { return *clock_; }
  // The scene's player and the virtual media services under it.
  TMediaPlayer &Player() { return *player_; }
  const TVirtualMediaDevice &Sound() const { return *sound_; }

private:
  void Load(TStream &container, const THeadlessOptions &options);
  void Attach(const THeadlessOptions &options);

  std::shared_ptr<HeadlessClock> clock_;
  std::unique_ptr<THeadlessDesktop> desktop_;
  std::unique_ptr<THeadlessWindow> window_;
  std::unique_ptr<TKinetorama> scene_;
  TVirtualMediaDevice *sound_ = nullptr; // owned by the scene's sound step
  TMediaPlayer *player_ = nullptr;
  ContainerInfo container_;
};

} // namespace vis
