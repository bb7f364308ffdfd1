/*
 * Links the host to one engine scene: settings and commands go down into the scene, and its
 * drawing calls come back through a nested output object. That object keeps no target, but looks
 * one up from the current window handle on each call and forwards to it.
 */
#include "host/host_scene_adapter.h"

#include "engine/motion/scene_sound_player.h"
#include "scenefile/container.h"
#include "scenefile/scene_loading.h"

namespace vis {

THostSceneAdapter::THostSceneAdapter(TErrorBox errorBox, TOutputResolver outputs,
                                     TDesktopSnapshot *desktop)
    : scene_(std::make_unique<TKinetorama>()), errorBox_(std::move(errorBox)),
      outputs_(std::move(outputs)) {
  scene_->DesktopSnapshot = desktop;
}

THostSceneAdapter::~THostSceneAdapter() = default;

void THostSceneAdapter::LoadContainer(TStream &stream, TKeptPlainStream *kept) {
  const ContainerLoad load = LoadSceneContainer(*scene_, stream, nullptr, kept);
  // The box appears only if this load failed, did not set EndedByRun and a callback was supplied.
  if (load.LoadFailed && !load.EndedByRun && errorBox_)
    errorBox_(kCannotReadMessage);
}

bool THostSceneAdapter::PlayerError() const {
  // The cast yields null for no sound object or one of another type, and both count as no error.
  auto *sounds = dynamic_cast<TSceneSoundPlayer *>(scene_->Sounds.get());
  return sounds && sounds->Player().Error;
}

void THostSceneAdapter::SetScreenSize(int32_t width, int32_t height) {
  scene_->ScreenWidth = width;
  scene_->ScreenHeight = height;
}

void THostSceneAdapter::SetWindow(THostWindow window) {
  window_ = window;
  // Switching between two nonzero handles leaves this pointer unchanged; only window_ redirects
  // the drawing.
  scene_->Output = window != 0 ? &output_ : nullptr;
}

void THostSceneAdapter::NextTick() {
  scene_->NextTick();
}

TSceneOutput *THostSceneAdapter::TWindowOutput::Target() const {
  // Calling an empty std::function would throw, so a missing resolver gives null and the callers
  // drop the call.
  return owner_.outputs_ ? owner_.outputs_(owner_.window_) : nullptr;
}

void THostSceneAdapter::TWindowOutput::BeginTick() {
  if (TSceneOutput *t = Target())
    t->BeginTick();
}

void THostSceneAdapter::TWindowOutput::EndTick() {
  if (TSceneOutput *t = Target())
    t->EndTick();
}

void THostSceneAdapter::TWindowOutput::CopyWhole(const TBitmap &background) {
  if (TSceneOutput *t = Target())
    t->CopyWhole(background);
}

void THostSceneAdapter::TWindowOutput::CopyRect(const TBitmap &screen, const TRect &r) {
  if (TSceneOutput *t = Target())
    t->CopyRect(screen, r);
}

} // namespace vis
