#pragma once
#include "engine/scene_output.h"
#include "platform/web/memory_temp_folder.h"
#include "platform/web/web_scene.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vis {

// A scene playing into a page's canvas: the headless run's window, whose content the page
// shows, plus the rectangles each tick changed (for the canvas upload) and the scene's
// sounds through the page's audio. The page calls Tick on its own clock, at the scene's
// tick interval; the run's clock moves by that interval before every tick.
class TWebSession {
public:
  struct TOptions {
    TWebSceneOptions Scene;
    bool Sound = true; // the scene's sounds play (when the scene has sound on)
  };
  // Throws TWebError as StartWebScene does.
  TWebSession(std::span<const uint8_t> file, const TOptions &options);
  ~TWebSession();

  // One tick; then Changed() lists what the tick copied into the window.
  void Tick();
  const std::vector<TRect> &Changed() const { return changed_; }
  // The window's content as RGBA bytes, current within the changed rectangles.
  std::span<const uint8_t> Rgba() const { return rgba_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  TKinetorama &Scene() { return run_->Scene(); }
  // The sound copies that the scene wrote, for the page to decode before it plays.
  const TMemoryTempFolder &Sounds() const { return *folder_; }
  // Frames whose pictures come from AVI clips (the web player shows none of their pictures).
  int32_t ClipFrames() const;

private:
  class TOutput;
  std::shared_ptr<TMemoryTempFolder> folder_;
  std::unique_ptr<THeadlessRun> run_;
  std::unique_ptr<TOutput> output_;
  std::vector<TRect> changed_;
  std::vector<uint8_t> rgba_;
  int32_t width_ = 0, height_ = 0;
};

} // namespace vis
