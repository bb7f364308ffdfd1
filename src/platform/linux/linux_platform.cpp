#include "platform/linux/linux_platform.h"

#include "base/ansi_text.h"
#include "base/temp_files.h"
#include "engine/motion/scene_sound_player.h"
#include "engine/tick_interrupt.h"
#include "platform/linux/end_signals.h"
#include "platform/linux/linux_saver_window.h"
#include "platform/linux/message_box_form.h"
#include "platform/linux/sdl_mixer_device.h"
#include "platform/linux/sdl_saver_surface.h"
#include "platform/linux/x11_desktop_capture.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_saver_surface.h"

#include <cstdio>
#include <vector>

namespace vis {

namespace {

// A scene that the platform hands out, so that dialogs can reach its texts while it lives.
class TPlatformScene final : public THostSceneAdapter {
public:
  TPlatformScene(TErrorBox errorBox, TOutputResolver outputs, TDesktopSnapshot *desktop,
                 IHostScene *&registered, const TLinuxPlayTarget &target)
      : THostSceneAdapter(std::move(errorBox), std::move(outputs), desktop),
        registered_(registered), interval_(target.TimerInterval), sound_(target.Sound) {
    registered_ = this;
  }
  // The run's own speed and sound win over the scene's and the saved ones.
  void LoadContainer(TStream &stream, TKeptPlainStream *kept) override {
    THostSceneAdapter::LoadContainer(stream, kept);
    SetTimerInterval(TimerInterval());
    SetPlaySound(PlaySound());
  }
  void SetTimerInterval(int32_t ms) override {
    THostSceneAdapter::SetTimerInterval(interval_.value_or(ms));
  }
  void SetPlaySound(uint8_t v) override {
    THostSceneAdapter::SetPlaySound(sound_ ? (*sound_ ? 1 : 0) : v);
  }
  ~TPlatformScene() override {
    if (registered_ == this)
      registered_ = nullptr;
  }

private:
  IHostScene *&registered_;
  std::optional<int32_t> interval_;
  std::optional<bool> sound_;
};

constexpr int kLoopWaitMs = 100; // the longest wait before looking at the end signals

} // namespace

TMessageBoxAnswer ShowSdlMessageBox(const TMessageBox &box, SDL_Window *parent) {
  const TMessageBoxForm form = MessageBoxFormOf(box);
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < form.Buttons.size(); ++i) {
    const bool isDefault = static_cast<int>(i) == form.DefaultButton;
    const bool isEscape = form.Buttons[i].Answer == form.CloseAnswer;
    buttons.push_back(
        {static_cast<Uint32>((isDefault ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                             (isEscape ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0)),
         static_cast<int>(i), form.Buttons[i].Label.c_str()});
  }
  const SDL_MessageBoxData data{
      static_cast<Uint32>(form.ErrorIcon ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION),
      parent,
      form.Title.c_str(),
      form.Text.c_str(),
      static_cast<int>(buttons.size()),
      buttons.data(),
      nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No display to show it on: the text still reaches the user.
    std::fprintf(stderr, "%s: %s\n", form.Title.c_str(), form.Text.c_str());
    return form.CloseAnswer;
  }
  return AnswerOfButton(form, pressed);
}

TLinuxHostPlatform::TLinuxHostPlatform(TLinuxPlayTarget target, ISettingsStore &settings,
                                       IPasswordService &passwords, TLinuxDialogs dialogs)
    : target_(target), settings_(settings), passwords_(passwords), dialogs_(std::move(dialogs)) {}

TLinuxHostPlatform::~TLinuxHostPlatform() {
  window_.reset();
}

TDisplayFormat TLinuxHostPlatform::DisplayFormat() {
  // X servers of today are true-colour; without one the scene is drawn in 32 bits.
  TDisplayFormat format;
  if (std::unique_ptr<TX11Display> x = TX11Display::Open())
    format.BitsPerPixel = DefaultDepth(x->Get(), DefaultScreen(x->Get()));
  if (format.BitsPerPixel <= 8)
    format.BitsPerPixel = 32; // no palette handling on X: such visuals are not supported
  return format;
}

TRect TLinuxHostPlatform::ScreenRect() {
  switch (target_.Kind) {
  case TLinuxPlayTarget::TKind::tkWindow:
    return {0, 0, target_.WindowWidth, target_.WindowHeight};
  case TLinuxPlayTarget::TKind::tkForeignWindow:
    return ClientRect(static_cast<THostWindow>(target_.ForeignWindow));
  case TLinuxPlayTarget::TKind::tkFullScreen:
    break;
  }
  if (!StartSdlVideo())
    return {};
  const TRect desktop = SdlDesktopBounds();
  // The scene is drawn from 0,0; the window goes where the desktop begins.
  return {desktop.Left, desktop.Top, desktop.Right, desktop.Bottom};
}

TRect TLinuxHostPlatform::ClientRect(THostWindow window) {
  std::unique_ptr<TX11Display> x = TX11Display::Open();
  if (!x)
    return {};
  const std::optional<TX11WindowInfo> info =
      QueryWindow(x->Get(), static_cast<unsigned long>(window));
  if (!info)
    return {};
  return {0, 0, info->Width, info->Height};
}

void TLinuxHostPlatform::SweepTempFiles(const std::string &marker) {
  if (std::shared_ptr<TTempFolder> folder = TempFolder())
    vis::SweepTempFiles(*folder, marker);
}

TSceneOutput *TLinuxHostPlatform::OutputOf(THostWindow window) {
  if (window_ && !window_->Destroyed() && window_->Handle() == window)
    return window_.get();
  return nullptr;
}

std::unique_ptr<IHostScene> TLinuxHostPlatform::CreateScene() {
  auto scene = std::make_unique<TPlatformScene>(
      [this](const std::string &text) {
        MessageBox({text, "Error", TMessageBoxButtons::mbOk, true});
      },
      [this](THostWindow window) { return OutputOf(window); }, this, lastScene_, target_);
  // A new scene is as large as the screen it plays on (the preview sets its own size).
  const TRect screen = ScreenRect();
  if (!screen.IsEmpty())
    scene->SetScreenSize(screen.Width(), screen.Height());
  // Sound through SDL_mixer; the output opens with the first sound, so silent scenes
  // never touch the sound system. Without a player nothing sounds, clips included.
  if (!target_.Silent)
    scene->Scene().Sounds =
        std::make_unique<TSceneSoundPlayer>(std::make_unique<TSdlMixerDevice>());
  return scene;
}

THostWindow TLinuxHostPlatform::CreateSaverWindow(const TSaverWindowRequest &request,
                                                  TSaverWindow &proc) {
  window_.reset();
  std::unique_ptr<TSaverSurface> surface;
  if (request.Parent != 0) {
    surface =
        TX11SaverSurface::CreateChild(static_cast<unsigned long>(request.Parent), request.Bounds);
  } else {
    // The desktop as it is now, before our window covers it.
    TakeDesktopPicture(request.Bounds.Width(), request.Bounds.Height());
    const bool cursor = request.Cursor != TSaverCursor::scNone;
    switch (target_.Kind) {
    case TLinuxPlayTarget::TKind::tkFullScreen:
      surface = TSdlSaverSurface::Create(request.Bounds, true, "Vistrelle", cursor);
      break;
    case TLinuxPlayTarget::TKind::tkWindow:
      surface = TSdlSaverSurface::Create(request.Bounds, false, "Vistrelle", cursor);
      break;
    case TLinuxPlayTarget::TKind::tkForeignWindow:
      surface = TX11SaverSurface::Adopt(target_.ForeignWindow);
      break;
    }
  }
  if (!surface)
    return 0;
  window_ = std::make_unique<TLinuxSaverWindow>(*this, proc, std::move(surface), lastScene_);
  window_->ShowFrameRate(target_.ShowFrameRate);
  const THostWindow handle = window_->Handle();
  window_->Dispatch({THostMessageKind::hmCreate, 0, 0});
  return handle;
}

void TLinuxHostPlatform::TakeDesktopPicture(int32_t width, int32_t height) {
  if (!desktop_)
    desktop_ = CaptureX11Desktop();
  if (!desktop_)
    desktop_ = DesktopFallbackPicture(width, height);
}

bool TLinuxHostPlatform::Capture(TBitmap &target, int32_t width, int32_t height) {
  TakeDesktopPicture(width, height);
  const TRect area =
      Intersect({0, 0, width, height}, {0, 0, desktop_->Width(), desktop_->Height()});
  const TRect inTarget = Intersect(area, {0, 0, target.Width(), target.Height()});
  for (int32_t y = inTarget.Top; y < inTarget.Bottom; ++y) {
    const uint32_t *src = desktop_->Scanline(y) + inTarget.Left;
    std::copy(src, src + inTarget.Width(), target.Scanline(y) + inTarget.Left);
  }
  return true;
}

void TLinuxHostPlatform::UpdateWindow(THostWindow) {
  // Nothing is painted before the first tick: the scene paints every pixel.
}

void TLinuxHostPlatform::ShowWindow(THostWindow window) {
  if (window_ && !window_->Destroyed() && window_->Handle() == window)
    window_->Surface().Show();
}

void TLinuxHostPlatform::RunMessageLoop() {
  TEndSignals signals;
  // A slow tick stops early for an end signal and for input that ends the run; the
  // loop below then ends it as usual.
  TEndWatch watch([] { return static_cast<uint32_t>(MonotonicMs()); }, EndSignalReceived,
                  [this] { return window_ && window_->EndWaiting(); });
  quit_ = false;
  bool endSent = false;
  while (!quit_) {
    if (!window_ || window_->Destroyed())
      break; // nothing left that could post the quit message
    if (EndSignalReceived() && !endSent) {
      endSent = true;
      window_->Dispatch({THostMessageKind::hmClose, 0, 0});
      continue;
    }
    window_->Step(kLoopWaitMs);
  }
  window_.reset();
}

TMessageBoxAnswer TLinuxHostPlatform::MessageBox(const TMessageBox &box) {
  return MessageBoxOn(box, nullptr);
}

TMessageBoxAnswer TLinuxHostPlatform::MessageBoxOn(const TMessageBox &box, SDL_Window *parent) {
  if (dialogs_.MessageBox)
    return dialogs_.MessageBox(box, parent);
  return ShowSdlMessageBox(box, parent);
}

void TLinuxHostPlatform::AboutDialog(IHostScene *scene) {
  // A saver ended by its owner's signal ends without the dialog.
  if (dialogs_.AboutDialog && scene && !EndSignalReceived())
    dialogs_.AboutDialog(static_cast<THostSceneAdapter &>(*scene));
}

void TLinuxHostPlatform::ShowConfigDialog(IHostScene &scene,
                                          const std::function<bool()> &saveSettings) {
  if (dialogs_.ConfigDialog) {
    dialogs_.ConfigDialog(static_cast<THostSceneAdapter &>(scene), saveSettings);
    return;
  }
  std::fprintf(stderr, "vistrelle: this build has no configuration dialog\n");
}

} // namespace vis
