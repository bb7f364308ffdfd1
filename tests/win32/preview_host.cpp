// A stand-in for the display settings' preview: a window whose handle a saver gets with
// "/p HANDLE". Usage: preview_host OUT_FILE SECONDS. Writes the window's handle in
// decimal and the screen rectangle of its client area ("handle left top right bottom")
// to OUT_FILE, then closes itself after SECONDS, which destroys the saver's child window.
// While it runs, OUT_FILE.child tells the class and size of the child window in it
// ("class width height").
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kEndTimer = 1, kLookTimer = 2;
const char *g_childFile = nullptr;

// Notes the first child window: the saver's preview, once it is there.
void NoteChild(HWND hwnd) {
  const HWND child = GetWindow(hwnd, GW_CHILD);
  if (!child)
    return;
  char name[256] = {};
  GetClassNameA(child, name, sizeof name);
  RECT r{};
  GetWindowRect(child, &r);
  if (std::FILE *out = std::fopen(g_childFile, "wb")) {
    std::fprintf(out, "%s %ld %ld\n", name, r.right - r.left, r.bottom - r.top);
    std::fclose(out);
  }
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
  case WM_TIMER:
    if (w == kLookTimer)
      NoteChild(hwnd);
    else
      DestroyWindow(hwnd);
    return 0;
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  default:
    return DefWindowProcW(hwnd, message, w, l);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: preview_host OUT_FILE SECONDS\n");
    return 2;
  }
  const int seconds = std::atoi(argv[2]);
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"VistrellePreviewHost";
  RegisterClassW(&wc);
  // A popup without a frame: its client area is where the test expects it.
  const HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"Preview host", WS_POPUP | WS_VISIBLE, 40,
                                    40, 320, 240, nullptr, nullptr, wc.hInstance, nullptr);
  if (!hwnd)
    return 1;
  UpdateWindow(hwnd);
  RECT r{};
  GetClientRect(hwnd, &r);
  POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
  ClientToScreen(hwnd, &topLeft);
  ClientToScreen(hwnd, &bottomRight);
  if (std::FILE *out = std::fopen(argv[1], "wb")) {
    std::fprintf(out, "%llu %ld %ld %ld %ld\n",
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)), topLeft.x,
                 topLeft.y, bottomRight.x, bottomRight.y);
    std::fclose(out);
  }
  static std::string childFile = std::string(argv[1]) + ".child";
  g_childFile = childFile.c_str();
  SetTimer(hwnd, kEndTimer, static_cast<UINT>(seconds > 0 ? seconds : 1) * 1000, nullptr);
  SetTimer(hwnd, kLookTimer, 300, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
