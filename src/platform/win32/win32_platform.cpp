/*
 * Carries out the host's requests with window-system calls: it makes the scene, keeps one picture
 * of the desktop, puts up one saver window at a time and runs the message loop. The scene is
 * expected before the window, because CreateSaverWindow hands the window whatever lastScene_ holds
 * at that moment. Scenes keep references into this object, so it must outlive them. An end of the
 * program raised inside a window message takes two steps: EndProgram stores the code, and
 * RunMessageLoop throws it as TEndProgram once the loop has stopped.
 */
#include "platform/win32/win32_platform.h"

#include "base/temp_files.h"
#include "engine/motion/scene_sound_player.h"
#include "engine/palette_mode.h"
#include "engine/tick_interrupt.h"
#include "host/host_scene_adapter.h"
#include "host/load_scene.h"
#include "platform/win32/mci_media_device.h"
#include "platform/win32/screen_capture.h"
#include "platform/win32/toolhelp_probe.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_saver_window.h"

#include <algorithm>

namespace vis {

namespace {

// A scene that the platform hands out, so that the window and the dialogs can reach
// it while it lives.
class TPlatformScene final : public THostSceneAdapter {
public:
  TPlatformScene(TErrorBox errorBox, TOutputResolver outputs, TDesktopSnapshot *desktop,
                 IHostScene *&registered)
      : THostSceneAdapter(std::move(errorBox), std::move(outputs), desktop),
        registered_(registered) {
    // The newest scene takes the slot, even while an older one is still alive.
    registered_ = this;
  }
  ~TPlatformScene() override {
    // With scene A made and then B, the slot holds B; the end of A must leave it alone, or the
    // next window would get no scene.
    if (registered_ == this)
      registered_ = nullptr;
  }

private:
  IHostScene *&registered_;
};

} // namespace

TWin32HostPlatform::TWin32HostPlatform(HINSTANCE instance, ISettingsStore &settings,
                                       IPasswordService &passwords, IAddressOpener &opener,
                                       int runMode)
    : instance_(instance), settings_(settings), passwords_(passwords), opener_(opener),
      runMode_(runMode) {}

TWin32HostPlatform::~TWin32HostPlatform() {
  // The window goes first, while the members declared after it still exist; in the default order
  // they would be gone before it.
  window_.reset();
}

TDisplayFormat TWin32HostPlatform::DisplayFormat() {
  TDisplayFormat format;
  if (const HDC screen = GetDC(nullptr)) {
    format.BitsPerPixel = GetDeviceCaps(screen, BITSPIXEL);
    format.Planes = GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
  }
  return format;
}

bool TWin32HostPlatform::ToolhelpAvailable() {
  return ProbeToolhelp();
}

void TWin32HostPlatform::UsePaletteMode(bool on) {
  SetPaletteMode(on);
}

TRect TWin32HostPlatform::ScreenRect() {
  return VirtualScreenRect();
}

TRect TWin32HostPlatform::ClientRect(THostWindow window) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  RECT r{};
  if (!IsWindow(hwnd) || !GetClientRect(hwnd, &r))
    return {};
  return {r.left, r.top, r.right, r.bottom};
}

void TWin32HostPlatform::SweepTempFiles(const std::string &marker) {
  // The qualified name reaches the free function, which this method's own name would otherwise
  // hide. Without a temporary folder there is nothing to sweep.
  if (std::shared_ptr<TTempFolder> folder = TempFolder())
    vis::SweepTempFiles(*folder, marker);
}

TSceneOutput *TWin32HostPlatform::OutputOf(THostWindow window) {
  if (window_ && !window_->Destroyed() && window_->Handle() == window)
    return window_.get();
  return nullptr;
}

std::unique_ptr<IHostScene> TWin32HostPlatform::CreateScene() {
  // The output is looked up by handle only when the scene asks, so the scene can be made before
  // its window.
  auto scene = std::make_unique<TPlatformScene>(
      [this](const std::string &text) {
        MessageBox({text, "Error", TMessageBoxButtons::mbOk, true});
      },
      [this](THostWindow window) { return OutputOf(window); }, this, lastScene_);
  // A new scene is as large as the screen it plays on (the preview sets its own size).
  const TRect screen = ScreenRect();
  if (!screen.IsEmpty())
    scene->SetScreenSize(screen.Width(), screen.Height());
  scene->Scene().Sounds = std::make_unique<TSceneSoundPlayer>(std::make_unique<TMciMediaDevice>());
  return scene;
}

void TWin32HostPlatform::TakeDesktopPicture(const TRect &screen) {
  // The first picture is kept, since a later one could show the saver itself. A failed capture
  // leaves desktop_ empty, and the next call tries again.
  if (!desktop_)
    desktop_ = CaptureScreen(screen);
}

bool TWin32HostPlatform::Capture(TBitmap &target, int32_t width, int32_t height) {
  TakeDesktopPicture(VirtualScreenRect());
  if (!desktop_)
    return false;
  // A request of 1280 x 1024 with a 1024 x 768 desktop and an 800 x 600 target copies 800 x 600
  // pixels. Target pixels outside the common area keep their values.
  const TRect area =
      Intersect(Intersect({0, 0, width, height}, {0, 0, desktop_->Width(), desktop_->Height()}),
                {0, 0, target.Width(), target.Height()});
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t *src = desktop_->Scanline(y) + area.Left;
    std::copy(src, src + area.Width(), target.Scanline(y) + area.Left);
  }
  return true;
}

THostWindow TWin32HostPlatform::CreateSaverWindow(const TSaverWindowRequest &request,
                                                  TSaverWindow &proc) {
  window_.reset();
  if (!RegisterSaverWindowClass(instance_, request.Cursor))
    return 0;
  if (request.Parent == 0)
    TakeDesktopPicture(request.Bounds); // the screen as it is now, before our window covers it
  // window_ is set before Create because the creation already sends messages to the host's
  // procedure, and OutputOf must find the window by then. The window keeps a reference to proc,
  // which must outlive it.
  window_ = std::make_unique<TWin32SaverWindow>(*this, proc, lastScene_);
  if (!window_->Create(instance_, request)) {
    window_.reset();
    return 0;
  }
  return window_->Handle();
}

void TWin32HostPlatform::UpdateWindow(THostWindow window) {
  ::UpdateWindow(reinterpret_cast<HWND>(window));
}

void TWin32HostPlatform::ShowWindow(THostWindow window) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  ::ShowWindow(hwnd, SW_SHOW);
  // The full-screen saver takes the keyboard; a preview is only a picture.
  if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD))
    SetForegroundWindow(hwnd);
}

void TWin32HostPlatform::RunMessageLoop() {
  // A slow tick stops early for input that ends the run; the loop below then takes it.
  TEndWatch watch([] { return static_cast<uint32_t>(GetTickCount()); }, nullptr,
                  [this] { return window_ && window_->EndWaiting(); });
  MSG msg;
  // GetMessageW gives 0 for the quit message and -1 for an error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (endProgram_) {
    // The code is copied and cleared before the throw, so a later loop does not end with it again.
    const int32_t code = *endProgram_;
    endProgram_.reset();
    window_.reset(); // without the host's procedure: no About dialog, no settings
    throw TEndProgram{code};
  }
  window_.reset();
}

void TWin32HostPlatform::EndProgram(int32_t exitCode) {
  // The first code wins: after EndProgram(2), a call with 0 still ends the program with 2.
  if (!endProgram_)
    endProgram_ = exitCode;
  if (window_)
    window_->quiet_ = true; // from now on the window only awaits its end
  PostQuitMessage(exitCode);
}

TMessageBoxAnswer TWin32HostPlatform::MessageBox(const TMessageBox &box) {
  // Outside the configuration dialog mainWindow_ is null, and the box comes up without an owner.
  return ShowWin32MessageBox(box, mainWindow_);
}

TMessageBoxAnswer TWin32HostPlatform::MessageBoxOwned(const TMessageBox &box, HWND owner) {
  return ShowWin32MessageBox(box, owner);
}

void TWin32HostPlatform::AboutDialog(HWND owner, IHostScene *scene) {
  // The cast relies on the scene being one that CreateScene made, which is a THostSceneAdapter.
  if (scene)
    ShowWin32AboutDialog(owner, static_cast<THostSceneAdapter &>(*scene).Scene(), opener_);
}

void TWin32HostPlatform::ShowConfigDialog(IHostScene &scene,
                                          const std::function<bool()> &saveSettings) {
  ShowWin32ConfigDialog(static_cast<THostSceneAdapter &>(scene).Scene(), runMode_, saveSettings,
                        opener_, &mainWindow_);
}

} // namespace vis
