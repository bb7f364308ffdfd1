/*
 * Lets a host load, size and tick one scene that the adapter owns, and passes the composed picture
 * to the screen resolved for its window.
 */
#include "engine/host_scene_adapter.h"

#include "engine/scene_loading.h"
#include "scenefile/container.h"

namespace vis {

THostSceneAdapter::THostSceneAdapter(TErrorBox errorBox, TScreenResolver screens)
    : scene_(std::make_unique<TKinetorama>()), errorBox_(std::move(errorBox)),
      screens_(std::move(screens)) {}

THostSceneAdapter::~THostSceneAdapter() = default;

void THostSceneAdapter::LoadContainer(TStream &stream) {
  const ContainerLoad load = LoadSceneContainer(*scene_, stream);
  if (load.LoadFailed && errorBox_)
    errorBox_(kCannotReadMessage);
}

void THostSceneAdapter::SetScreenSize(int32_t width, int32_t height) {
  scene_->ScreenWidth = width;
  scene_->ScreenHeight = height;
}

void THostSceneAdapter::NextTick() {
  scene_->NextTick();
  // The whole picture until the tick reports the rectangles it composed.
  const TRect all{0, 0, scene_->ScreenBitmap.Width(), scene_->ScreenBitmap.Height()};
  // The span points at a local, so a screen must not keep it after ShowRects returns.
  Show(std::span<const TRect>(&all, 1));
}

void THostSceneAdapter::Show(std::span<const TRect> rects) {
  // Nothing is shown without a window or resolver, or while a PreviewBitmap is set; the resolver
  // may also return null.
  if (window_ == 0 || !screens_ || scene_->PreviewBitmap)
    return;
  if (ISceneScreen *screen = screens_(window_))
    screen->ShowRects(scene_->ScreenBitmap, rects);
}

} // namespace vis
