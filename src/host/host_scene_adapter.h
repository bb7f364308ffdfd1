#pragma once
#include "engine/desktop_snapshot.h"
#include "engine/kinetorama.h"
#include "engine/scene_output.h"
#include "host/host_scene.h"

#include <functional>
#include <memory>
#include <string>

namespace vis {

// The engine's scene as the host sees it. The host names the output window by its
// handle; the port resolves the handle to its output at every copy, so a window that
// has gone simply stops receiving pictures.
class THostSceneAdapter : public IHostScene {
public:
  using TErrorBox = std::function<void(const std::string &text)>;
  using TOutputResolver = std::function<TSceneOutput *(THostWindow window)>;

  // desktop: the screen picture of desktop-snapshot backgrounds (not owned; may be null).
  THostSceneAdapter(TErrorBox errorBox, TOutputResolver outputs, TDesktopSnapshot *desktop);
  ~THostSceneAdapter() override;

  TKinetorama &Scene() { return *scene_; }
  const TKinetorama &Scene() const { return *scene_; }

  void SetLoadSprites(bool load) override { scene_->LoadSprites = load; }
  bool LoadSprites() const override { return scene_->LoadSprites; }
  void LoadContainer(TStream &stream, TKeptPlainStream *kept) override;
  bool LoadFailed() const override { return scene_->LoadFailed; }
  void RemoveMarkedSprites() override { scene_->RemoveMarkedSprites(); }

  int32_t TimerInterval() const override { return scene_->TimerInterval; }
  void SetTimerInterval(int32_t ms) override { scene_->TimerInterval = ms; }
  uint8_t PlaySound() const override { return scene_->PlaySound ? 1 : 0; }
  void SetPlaySound(uint8_t v) override { scene_->PlaySound = v != 0; }
  bool PlayerError() const override;

  void SetScreenSize(int32_t width, int32_t height) override;
  int32_t ScreenWidth() const override { return scene_->ScreenWidth; }
  int32_t ScreenHeight() const override { return scene_->ScreenHeight; }
  void SetWindow(THostWindow window) override;
  THostWindow Window() const { return window_; }
  void SetPreviewBitmap(TBitmap *picture) override { scene_->PreviewBitmap = picture; }
  bool ScreenValid() const override { return scene_->ScreenValid; }
  void InvalidateScreen() override { scene_->ScreenValid = false; }

  void Restart() override { scene_->Restart(); }
  void NextTick() override;
  int32_t LoopsLeft() const override { return scene_->LoopsLeft; }
  bool CloseAfterLoops() const override { return scene_->CloseAfterLoops; }
  bool ShowAboutOnExit() const override { return scene_->ShowAboutOnExit; }

private:
  // The scene's output: whatever the window handle resolves to at the moment.
  class TWindowOutput final : public TSceneOutput {
  public:
    explicit TWindowOutput(THostSceneAdapter &owner) : owner_(owner) {}
    void BeginTick() override;
    void EndTick() override;
    void CopyWhole(const TBitmap &background) override;
    void CopyRect(const TBitmap &screen, const TRect &r) override;

  private:
    TSceneOutput *Target() const;
    THostSceneAdapter &owner_;
  };

  std::unique_ptr<TKinetorama> scene_;
  TErrorBox errorBox_;
  TOutputResolver outputs_;
  TWindowOutput output_{*this};
  THostWindow window_ = 0;
};

} // namespace vis
