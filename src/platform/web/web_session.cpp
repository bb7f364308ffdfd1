#include "platform/web/web_session.h"

#include "engine/frame.h"
#include "engine/motion/scene_sound_player.h"
#include "engine/sprite.h"
#include "platform/web/rgba_picture.h"
#include "platform/web/web_media_device.h"

namespace vis {

// Passes the tick's copies on to the run's window and keeps the page's RGBA copy of it.
class TWebSession::TOutput final : public TSceneOutput {
public:
  explicit TOutput(TWebSession &s) : s_(s) {}
  void CopyWhole(const TBitmap &background) override {
    window().CopyWhole(background);
    Took({0, 0, s_.width_, s_.height_});
  }
  void CopyRect(const TBitmap &screen, const TRect &r) override {
    window().CopyRect(screen, r);
    Took(r);
  }

private:
  THeadlessWindow &window() { return s_.run_->Window(); }
  void Took(const TRect &r) {
    const TRect in = Intersect(r, {0, 0, s_.width_, s_.height_});
    if (in.IsEmpty())
      return;
    CopyToRgba(window().Content(), in, s_.rgba_);
    s_.changed_.push_back(in);
  }
  TWebSession &s_;
};

TWebSession::TWebSession(std::span<const uint8_t> file, const TOptions &options) {
  // The sound copies go into memory, where the page's audio finds them.
  folder_ = std::make_shared<TMemoryTempFolder>();
  SetTempFolder(folder_);
  run_ = StartWebScene(file, options.Scene);
  SetTempFolder(nullptr); // the scene keeps its files; a later load gets its own folder
  width_ = run_->Window().Content().Width();
  height_ = run_->Window().Content().Height();
  rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
  CopyToRgba(run_->Window().Content(), {0, 0, width_, height_}, rgba_);
  output_ = std::make_unique<TOutput>(*this);
  TKinetorama &scene = run_->Scene();
  scene.Output = output_.get();
  if (options.Sound)
    scene.Sounds = std::make_unique<TSceneSoundPlayer>(std::make_unique<TWebMediaDevice>(folder_));
}

TWebSession::~TWebSession() {
  // The scene (and its player, which closes its sound) goes before the output it draws to.
  run_.reset();
}

void TWebSession::Tick() {
  changed_.clear();
  run_->Tick();
}

int32_t TWebSession::ClipFrames() const {
  int32_t n = 0;
  for (const auto &sprite : run_->Scene().Sprites)
    for (const auto &frame : sprite->Frames())
      if (frame->HasMedia && frame->MediaFormat == mfAvi)
        ++n;
  return n;
}

} // namespace vis
