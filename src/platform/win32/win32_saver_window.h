#pragma once
#include "engine/scene_output.h"
#include "host/host_platform.h"
#include "host/host_port.h"
#include "host/saver_window.h"
#include "platform/win32/win32_api.h"

namespace vis {

class TWin32HostPlatform;

// The class name the system looks for in a running screen saver.
inline constexpr wchar_t kSaverWindowClass[] = L"WindowsScreenSaverClass";

// Registers the saver window's class once per run, with the pointer of the run's mode.
bool RegisterSaverWindowClass(HINSTANCE instance, TSaverCursor cursor);

// The saver window of the Windows port: a native window whose messages, from WM_CREATE
// on, go to the host's window procedure, with the system's default processing when it
// asks. The tick's copies go straight to the window's drawing context.
class TWin32SaverWindow final : public ISaverWindowPort, public TSceneOutput {
public:
  TWin32SaverWindow(TWin32HostPlatform &platform, TSaverWindow &proc, IHostScene *scene);
  ~TWin32SaverWindow() override;
  TWin32SaverWindow(const TWin32SaverWindow &) = delete;
  TWin32SaverWindow &operator=(const TWin32SaverWindow &) = delete;

  // Creates the native window (the host's procedure sees hmCreate before this returns).
  bool Create(HINSTANCE instance, const TSaverWindowRequest &request);
  HWND Window() const { return hwnd_; }
  bool Destroyed() const { return destroyed_; }
  // Destroys the window without the host's procedure seeing it go (the program ends).
  void DestroyQuietly();
  // Looks at the window's waiting input without taking it and tells whether it would end
  // the run: asked by a slow tick, after which the message loop takes it as usual.
  bool EndWaiting();

  // ISaverWindowPort
  THostWindow Handle() const override { return reinterpret_cast<THostWindow>(hwnd_); }
  void PostClose() override;
  void PostQuit(int32_t exitCode) override;
  void StartTimer(uintptr_t id, uint32_t intervalMs) override;
  void StopTimer(uintptr_t id) override;
  void ShowCursor(bool show) override;
  void SetScreenSaverRunning(bool running) override;
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override;
  void ShowAboutDialog() override;
  void StretchPreview(const TBitmap &picture, const TRect &rect) override;
  bool RealizePalette() override;

  // TSceneOutput: one drawing context per tick, each rectangle copied as it comes.
  void BeginTick() override;
  void EndTick() override;
  void CopyWhole(const TBitmap &background) override;
  void CopyRect(const TBitmap &screen, const TRect &r) override;

  // The window procedure of the class: finds the window's object and hands it the message.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);

private:
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void SelectScenePalette(HDC dc);

  TWin32HostPlatform &platform_;
  TSaverWindow &proc_;
  IHostScene *scene_;
  HWND hwnd_ = nullptr;
  bool created_ = false;   // WM_CREATE has arrived: the host's procedure takes over
  bool destroyed_ = false; // WM_NCDESTROY has arrived
  bool quiet_ = false;     // no more messages for the host's procedure
  HDC tickDc_ = nullptr;
  HPALETTE palette_ = nullptr;
  friend class TWin32HostPlatform;
};

// Copies rows [r.Top, r.Bottom) x columns [r.Left, r.Right) of a picture to the same
// place on a drawing context.
void CopyPictureRect(HDC dc, const TBitmap &picture, const TRect &r);
// Stretches the whole picture into rect on a drawing context.
void StretchPicture(HDC dc, const TBitmap &picture, const TRect &rect);

} // namespace vis
