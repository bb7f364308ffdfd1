/*
 * Runs one window of the system for the saver: its messages go to the host's procedure in the
 * host's form, and the scene's pictures are drawn into it. WindowProc ties the object to the
 * handle at WM_NCCREATE and parts them at WM_NCDESTROY; in between, Handle passes messages on from
 * WM_CREATE until quiet_ is set. hwnd_ keeps its value after the window is gone, so destroyed_ has
 * to be tested with it. BeginTick and EndTick enclose a tick's drawing, which then shares one
 * device context. The window class must be registered before Create.
 */
#include "platform/win32/win32_saver_window.h"

#include "engine/palette_mode.h"
#include "host/host_scene_adapter.h"
#include "host/load_scene.h"
#include "platform/win32/win32_message_translation.h"
#include "platform/win32/win32_platform.h"

#include <algorithm>
#include <vector>

namespace vis {

namespace {

// Rows of 32-bit pixels need no padding, so the width alone fixes the distance from one row to the
// next. A picture of 1024 x 768 gets the height -768.
BITMAPINFO TopDownInfo(int32_t width, int32_t height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // rows from the top, as the picture holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32; // 0x00RRGGBB words are the system's 32-bit BGRX
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

} // namespace

// A rectangle from (-10, 20) to (100, 50) is cut to (0, 20)-(100, 50): 30 rows are described,
// starting at Scanline(20), and row 0 of them lands at y = 20.
void CopyPictureRect(HDC dc, const TBitmap &picture, const TRect &r) {
  const TRect c = Intersect(r, {0, 0, picture.Width(), picture.Height()});
  if (!dc || c.IsEmpty())
    return;
  // The rows of the rectangle as a picture of their own: its origin is its top row
  // whichever way the system counts rows.
  const BITMAPINFO info = TopDownInfo(picture.Width(), c.Height());
  // The header keeps the picture's full width so that the row distance stays right; the source x
  // of c.Left skips the pixels to the left.
  SetDIBitsToDevice(dc, c.Left, c.Top, static_cast<DWORD>(c.Width()),
                    static_cast<DWORD>(c.Height()), c.Left, 0, 0, static_cast<UINT>(c.Height()),
                    picture.Scanline(c.Top), &info, DIB_RGB_COLORS);
}

void StretchPicture(HDC dc, const TBitmap &picture, const TRect &rect) {
  if (!dc || picture.Empty() || rect.IsEmpty())
    return;
  const BITMAPINFO info = TopDownInfo(picture.Width(), picture.Height());
  // When shrinking, this mode drops surplus rows and columns; the default mode would combine their
  // colours with AND and darken the picture.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, picture.Width(),
                picture.Height(), picture.Scanline(0), &info, DIB_RGB_COLORS, SRCCOPY);
}

bool RegisterSaverWindowClass(HINSTANCE instance, TSaverCursor cursor) {
  WNDCLASSW wc{};
  // A class that is already registered is used as it stands, so the cursor of the first call holds
  // for later windows too.
  if (GetClassInfoW(instance, kSaverWindowClass, &wc))
    return true;
  wc = WNDCLASSW{};
  wc.lpszClassName = kSaverWindowClass;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = TWin32SaverWindow::WindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  wc.hCursor = cursor == TSaverCursor::scNone
                   ? nullptr
                   : LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) /* IDC_ARROW */;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  return RegisterClassW(&wc) != 0;
}

TWin32SaverWindow::TWin32SaverWindow(TWin32HostPlatform &platform, TSaverWindow &proc,
                                     IHostScene *scene)
    : platform_(platform), proc_(proc), scene_(scene) {}

TWin32SaverWindow::~TWin32SaverWindow() {
  // The window must be gone before the object is: WM_NCDESTROY clears the pointer through which
  // WindowProc would still reach it.
  DestroyQuietly();
  if (palette_)
    DeleteObject(palette_);
}

bool TWin32SaverWindow::Create(HINSTANCE instance, const TSaverWindowRequest &request) {
  const TRect &b = request.Bounds;
  const bool child = request.Parent != 0;
  const DWORD style = child ? (WS_CHILD | WS_VISIBLE) : (WS_POPUP | WS_VISIBLE);
  const std::wstring title(request.Title.begin(), request.Title.end());
  // The returned handle is not needed: WindowProc has stored it in hwnd_ at WM_NCCREATE, since
  // messages arrive before this call returns.
  CreateWindowExW(child ? 0 : WS_EX_TOPMOST, kSaverWindowClass, title.c_str(), style, b.Left, b.Top,
                  b.Width(), b.Height(), reinterpret_cast<HWND>(request.Parent), nullptr, instance,
                  this);
  // A window destroyed during its own creation leaves hwnd_ set, so both conditions count.
  return hwnd_ != nullptr && !destroyed_;
}

void TWin32SaverWindow::DestroyQuietly() {
  quiet_ = true;
  if (hwnd_ && !destroyed_)
    DestroyWindow(hwnd_);
}

LRESULT CALLBACK TWin32SaverWindow::WindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  auto *self = reinterpret_cast<TWin32SaverWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<TWin32SaverWindow *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  }
  // Some messages come before WM_NCCREATE, when no object is tied to the handle yet.
  if (!self)
    return DefWindowProcW(hwnd, message, w, l);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->destroyed_ = true;
    return DefWindowProcW(hwnd, message, w, l);
  }
  return self->Handle(message, w, l);
}

LRESULT TWin32SaverWindow::Handle(UINT message, WPARAM w, LPARAM l) {
  // Set before the test below, so WM_CREATE is the first message the host sees; the earlier ones
  // get default processing.
  if (message == WM_CREATE)
    created_ = true;
  if (!created_ || quiet_)
    return DefWindowProcW(hwnd_, message, w, l);
  // Nothing may unwind through the window system's frames: an end of the program is
  // handed to the message loop, which ends and carries it on.
  try {
    const TMessageResult r = proc_.SaverWindowProc(*this, TranslateSaverMessage(message, w, l));
    if (!r.DefaultProcessing)
      return r.Value;
  } catch (const TEndProgram &end) {
    platform_.EndProgram(end.ExitCode);
    // For WM_CREATE the 0 lets the creation go on; EndProgram has already made the window quiet.
    return 0;
  } catch (...) {
    // the host reports its own errors; a failure here only costs this message
  }
  return DefWindowProcW(hwnd_, message, w, l);
}

// Tells a slow tick whether input that ends the run is waiting. Messages are only looked at, so
// the message loop still receives them afterwards.
bool TWin32SaverWindow::EndWaiting() {
  if (!hwnd_ || destroyed_ || quiet_)
    return false;
  // The queue shows the first message of a kind only; the system keeps one mouse move
  // at a time, and the message loop makes a key's character from its key message.
  std::vector<THostMessage> waiting;
  MSG m;
  auto peek = [&](UINT kind) {
    if (!PeekMessageW(&m, hwnd_, kind, kind, PM_NOREMOVE))
      return false;
    waiting.push_back(TranslateSaverMessage(m.message, m.wParam, m.lParam));
    return true;
  };
  peek(WM_CLOSE);
  // The key message is still in m here. Key code 0x41 adds the key and the character 65; a key
  // without a character, such as Shift, maps to 0 and adds only itself.
  if (peek(WM_KEYDOWN))
    if (const UINT c = MapVirtualKeyW(static_cast<UINT>(m.wParam), MAPVK_VK_TO_CHAR))
      waiting.push_back({THostMessageKind::hmChar, c, m.lParam});
  for (const UINT kind :
       {WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_MOUSEMOVE})
    peek(kind);
  return proc_.EndsRun(waiting);
}

void TWin32SaverWindow::PostClose() {
  // Posted, not sent: the caller finishes its own message before the close is handled.
  if (hwnd_ && !destroyed_)
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TWin32SaverWindow::PostQuit(int32_t exitCode) {
  // No end code is stored here, so the platform's message loop returns normally instead of
  // throwing.
  PostQuitMessage(exitCode);
}

void TWin32SaverWindow::StartTimer(uintptr_t id, uint32_t intervalMs) {
  // Without a callback the timer arrives as WM_TIMER in WindowProc. Starting an id that is already
  // running replaces its interval.
  if (hwnd_ && !destroyed_)
    SetTimer(hwnd_, id, intervalMs, nullptr);
}

void TWin32SaverWindow::StopTimer(uintptr_t id) {
  if (hwnd_ && !destroyed_)
    KillTimer(hwnd_, id);
}

// The system keeps a display count, so each hide needs one show to undo it.
void TWin32SaverWindow::ShowCursor(bool show) {
  ::ShowCursor(show ? TRUE : FALSE);
}

void TWin32SaverWindow::SetScreenSaverRunning(bool running) {
  BOOL previous = FALSE;
  SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0);
}

TMessageBoxAnswer TWin32SaverWindow::MessageBox(const TMessageBox &box) {
  return platform_.MessageBoxOwned(box, destroyed_ ? nullptr : hwnd_);
}

void TWin32SaverWindow::ShowAboutDialog() {
  platform_.AboutDialog(destroyed_ ? nullptr : hwnd_, scene_);
}

void TWin32SaverWindow::StretchPreview(const TBitmap &picture, const TRect &rect) {
  if (!hwnd_ || destroyed_)
    return;
  const HDC dc = GetDC(hwnd_);
  SelectScenePalette(dc);
  StretchPicture(dc, picture, rect);
  ReleaseDC(hwnd_, dc);
}

void TWin32SaverWindow::SelectScenePalette(HDC dc) {
  // Does nothing until RealizePalette has made a palette, or outside palette mode.
  if (dc && palette_ && PaletteMode()) {
    SelectPalette(dc, palette_, FALSE);
    ::RealizePalette(dc);
  }
}

// Builds a palette from the background picture's colours and realises it in the window. True means
// that entries of the system palette changed; no scene, no colours or a failed call gives false.
bool TWin32SaverWindow::RealizePalette() {
  auto *scene = static_cast<THostSceneAdapter *>(scene_);
  if (!scene || !hwnd_ || destroyed_)
    return false;
  const std::vector<TColor> &colours = scene->Scene().BackgroundBitmap.Palette();
  if (colours.empty())
    return false;
  const size_t n = std::min<size_t>(colours.size(), 256);
  // LOGPALETTE already holds one entry, so there is room for one more than needed: 256 colours
  // take 8 + 1024 bytes.
  std::vector<uint8_t> storage(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY));
  auto *lp = reinterpret_cast<LOGPALETTE *>(storage.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = static_cast<WORD>(n);
  for (size_t i = 0; i < n; ++i)
    lp->palPalEntry[i] = {static_cast<BYTE>(colours[i].R()), static_cast<BYTE>(colours[i].G()),
                          static_cast<BYTE>(colours[i].B()), 0};
  const HPALETTE palette = CreatePalette(lp);
  if (!palette)
    return false;
  // The old palette is given up only once the new one exists; a failed creation leaves it in use.
  if (palette_)
    DeleteObject(palette_);
  palette_ = palette;
  const HDC dc = GetDC(hwnd_);
  if (!dc)
    return false;
  const HPALETTE old = SelectPalette(dc, palette_, FALSE);
  const UINT changed = ::RealizePalette(dc);
  if (old)
    SelectPalette(dc, old, FALSE);
  ReleaseDC(hwnd_, dc);
  // GDI_ERROR is the largest unsigned value and would pass as a count above zero, so it is ruled
  // out first.
  return changed != GDI_ERROR && changed > 0;
}

void TWin32SaverWindow::BeginTick() {
  // A second call within a tick keeps the context already held.
  if (hwnd_ && !destroyed_ && !tickDc_) {
    tickDc_ = GetDC(hwnd_);
    SelectScenePalette(tickDc_);
  }
}

void TWin32SaverWindow::EndTick() {
  if (tickDc_)
    ReleaseDC(hwnd_, tickDc_);
  // With the context cleared, CopyRect fetches one of its own for each call outside a tick.
  tickDc_ = nullptr;
}

void TWin32SaverWindow::CopyWhole(const TBitmap &background) {
  CopyRect(background, {0, 0, background.Width(), background.Height()});
}

void TWin32SaverWindow::CopyRect(const TBitmap &screen, const TRect &r) {
  if (!hwnd_ || destroyed_)
    return;
  // Within a tick the palette is already selected in the shared context, and EndTick releases it.
  if (tickDc_) {
    CopyPictureRect(tickDc_, screen, r);
    return;
  }
  const HDC dc = GetDC(hwnd_);
  SelectScenePalette(dc);
  CopyPictureRect(dc, screen, r);
  ReleaseDC(hwnd_, dc);
}

} // namespace vis
