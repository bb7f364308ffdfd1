/*
 * Runs the host's dialogs on real windows. SessionDialogProc turns a window message into a
 * TDialogMsg, hands it to the session's Handle, carries out the reply's actions with Perform and
 * then calls AfterMessage. The session lives on the stack of the function that shows the dialog
 * and reaches the procedure through the DWLP_USER slot, so it must outlive the window. Both of
 * these functions build a template, create the dialog, pump messages until WM_QUIT and only then
 * destroy the window and its link font.
 */
#include "platform/win32/win32_dialogs.h"

#include "engine/kinetorama.h"
#include "host/about_dialog.h"
#include "host/config_dialog.h"
#include "platform/win32/win32_text.h"

#include <string>
#include <variant>
#include <vector>

namespace vis {

namespace {

// A dialog procedure of the host with what it needs to carry out its answers.
struct TDialogSession {
  std::function<TDialogReply(const TDialogMsg &)> Handle;
  std::function<void()> AfterMessage; // the scene follows the dialog's values
  // Left empty by the About dialog, as is ShowAbout; Perform then skips the action.
  std::function<bool()> SaveSettings;
  std::function<void(HWND dialog)> ShowAbout;
  IAddressOpener *Opener = nullptr;
  // Filled in by the procedure itself, because WM_INITDIALOG arrives before the create call has
  // returned the handle.
  HWND Dialog = nullptr;
};

TScrollAction ScrollActionOf(WORD code) {
  switch (code) {
  case SB_LINELEFT:
    return TScrollAction::saLineLeft;
  case SB_LINERIGHT:
    return TScrollAction::saLineRight;
  case SB_PAGELEFT:
    return TScrollAction::saPageLeft;
  case SB_PAGERIGHT:
    return TScrollAction::saPageRight;
  case SB_THUMBPOSITION:
    return TScrollAction::saThumbPosition;
  case SB_THUMBTRACK:
    return TScrollAction::saThumbTrack;
  case SB_LEFT:
    return TScrollAction::saLeft;
  case SB_RIGHT:
    return TScrollAction::saRight;
  default:
    return TScrollAction::saEndScroll;
  }
}

// No value means the host has no interest in the message, and the dialog procedure then leaves it
// to the system's default handling.
std::optional<TDialogMsg> Translate(HWND dialog, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
  case WM_INITDIALOG: {
    RECT r{};
    GetWindowRect(dialog, &r);
    return TDialogInitMsg{GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN),
                          r.right - r.left, r.bottom - r.top};
  }
  case WM_COMMAND:
    // Clicks on buttons, and Esc and Return from the dialog's keyboard handling.
    if (HIWORD(w) != BN_CLICKED && HIWORD(w) != 1)
      return std::nullopt;
    return TDialogCommandMsg{LOWORD(w)};
  case WM_SYSCOMMAND: {
    // The system uses the low four bits of the command for itself, so they are masked off before
    // comparing: 0xF062 becomes 0xF060, which is SC_CLOSE.
    const WPARAM command = w & 0xFFF0;
    return TDialogSysCommandMsg{command == SC_CLOSE        ? TSysCommand::scClose
                                : command == SC_SCREENSAVE ? TSysCommand::scScreenSave
                                                           : TSysCommand::scOther};
  }
  case WM_HSCROLL: {
    TDialogScrollMsg m;
    m.Action = ScrollActionOf(LOWORD(w));
    // The high word holds a position only for the two thumb codes.
    m.ThumbPosition = HIWORD(w);
    const HWND bar = reinterpret_cast<HWND>(l);
    POINT p{};
    // WM_HSCROLL does not carry the pointer, so it is read here and converted from screen
    // coordinates to those of the bar.
    GetCursorPos(&p);
    ScreenToClient(bar, &p);
    RECT client{};
    GetClientRect(bar, &client);
    m.PointerX = p.x;
    m.PointerY = p.y;
    m.BarWidth = client.right;
    m.BarHeight = client.bottom;
    return m;
  }
  default:
    return std::nullopt;
  }
}

// Carries out one action on the session's dialog. The branch is picked at compile time from the
// action's type; a type without a branch compiles and does nothing, so a new kind of action needs
// its own branch here.
void Perform(TDialogSession &s, const TDialogAction &action) {
  const HWND d = s.Dialog;
  std::visit(
      [&](const auto &a) {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, TMoveDialogAction>)
          SetWindowPos(d, nullptr, a.X, a.Y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        else if constexpr (std::is_same_v<T, TSetScrollRangeAction>)
          SetScrollRange(GetDlgItem(d, a.Id), SB_CTL, a.Min, a.Max, a.Redraw);
        else if constexpr (std::is_same_v<T, TSetScrollPosAction>)
          SetScrollPos(GetDlgItem(d, a.Id), SB_CTL, a.Position, a.Redraw);
        else if constexpr (std::is_same_v<T, TSetItemTextAction>)
          SetDlgItemTextW(d, a.Id, SceneTextToWide(a.Text).c_str());
        else if constexpr (std::is_same_v<T, TSetCheckAction>)
          CheckDlgButton(d, a.Id, a.Checked ? BST_CHECKED : BST_UNCHECKED);
        else if constexpr (std::is_same_v<T, TSaveSettingsAction>) {
          if (s.SaveSettings)
            s.SaveSettings();
        } else if constexpr (std::is_same_v<T, TPostQuitAction>)
          PostQuitMessage(0);
        else if constexpr (std::is_same_v<T, TShowAboutAction>) {
          if (s.ShowAbout)
            s.ShowAbout(d);
        } else if constexpr (std::is_same_v<T, TOpenAddressAction>) {
          if (s.Opener)
            OpenAddress(*s.Opener, a.Text);
        }
      },
      action);
}

INT_PTR CALLBACK SessionDialogProc(HWND dialog, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG)
    SetWindowLongPtrW(dialog, DWLP_USER, l);
  // Some messages, such as WM_SETFONT, come before WM_INITDIALOG has stored the session; the slot
  // is still 0 then and they get default handling.
  auto *s = reinterpret_cast<TDialogSession *>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!s)
    return FALSE;
  s->Dialog = dialog;
  const std::optional<TDialogMsg> m = Translate(dialog, message, w, l);
  if (!m || !s->Handle)
    return FALSE;
  try {
    const TDialogReply reply = s->Handle(*m);
    // Actions run in the order of the reply and before AfterMessage, so SaveSettings sees the
    // scene as the previous message left it. ShowAbout runs a whole nested message loop inside
    // this step.
    for (const TDialogAction &a : reply.Actions)
      Perform(*s, a);
    if (s->AfterMessage)
      s->AfterMessage();
    return reply.Handled ? TRUE : FALSE;
  } catch (...) {
    return FALSE; // nothing may unwind through the window system's frames
  }
}

INT_PTR CALLBACK IgnoreAllProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// The dialog is modeless: the call returns once WM_INITDIALOG has been handled, and the caller
// must pump its messages and destroy it.
HWND CreateFromTemplate(const std::vector<uint8_t> &bytes, HWND owner, DLGPROC proc, LPARAM param) {
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                    reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner, proc,
                                    param);
}

// The underlined font of the address item; the caller deletes it with the dialog.
HFONT GiveLinkFont(HWND dialog, const AnsiString &face, int32_t pointSize) {
  const HDC dc = GetDC(dialog);
  const int ppi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc)
    ReleaseDC(dialog, dc);
  LOGFONTA lf{};
  lf.lfHeight = LinkFontHeight(pointSize, ppi);
  lf.lfWeight = FW_DONTCARE;
  lf.lfUnderline = TRUE;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  // At most 31 characters are copied, so a longer face name is cut and the zeroed structure still
  // supplies the terminator.
  const size_t n = std::min(face.size(), size_t{LF_FACESIZE - 1});
  std::copy_n(face.data(), n, lf.lfFaceName);
  const HFONT font = CreateFontIndirectA(&lf);
  // The item only borrows the font, which therefore has to exist for as long as the item may draw
  // with it.
  if (font)
    SendDlgItemMessageW(dialog, kIdAddress, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  return font;
}

// The non-client range belongs here too: without it the owner could still be moved or closed by
// its title bar while the About dialog is up.
bool IsInputMessage(UINT m) {
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

// An empty result stands for a template that could not be built; callers check for it before
// creating a window.
std::vector<uint8_t> TemplateOf(const TDialogLayout &layout) {
  TWin32DialogFontMetrics metrics;
  try {
    return BuildScaledTemplate(layout, metrics);
  } catch (const TDialogTemplateOverflow &) {
    return {}; // texts far beyond what a dialog shows: no dialog
  }
}

} // namespace

std::optional<TDialogBaseUnits> TWin32DialogFontMetrics::MeasureBaseUnits(int32_t pointSize,
                                                                          std::string_view face) {
  TDialogTemplateWriter w;
  TDialogHeader h;
  h.Style = kDialogHeaderStyle; // not visible
  h.Width = 200;
  h.Height = 200;
  h.Caption = "Tmp";
  h.PointSize = static_cast<uint16_t>(pointSize);
  h.FaceName = AnsiString(face);
  w.WriteHeader(h);
  const std::vector<uint8_t> bytes = w.Bytes();
  const HWND probe = CreateFromTemplate(bytes, nullptr, IgnoreAllProc, 0);
  if (!probe)
    return std::nullopt;
  // MapDialogRect scales x by base width / 4 and y by base height / 8, so this rectangle yields
  // the base units themselves: with units of 6 x 13, right becomes 4 * 6 / 4 = 6 and bottom 8 * 13
  // / 8 = 13.
  RECT r{0, 0, 4, 8};
  MapDialogRect(probe, &r);
  DestroyWindow(probe);
  return TDialogBaseUnits{r.right, r.bottom};
}

void ShowWin32ConfigDialog(TKinetorama &scene, int runMode,
                           const std::function<bool()> &saveSettings, IAddressOpener &opener,
                           HWND *dialogWindow) {
  const std::vector<uint8_t> bytes = TemplateOf(ConfigDialogLayout(scene));
  if (bytes.empty())
    return;
  // The dialog's values travel through this copy, which AfterMessage writes back to the scene. It
  // is declared before the procedure and the session because both work with it until the window is
  // gone.
  TConfigSettings settings{scene.TimerInterval, static_cast<uint8_t>(scene.PlaySound ? 1 : 0)};
  TConfigDialog procedure(settings, scene.SupportAddress, runMode);
  TDialogSession session;
  session.Handle = [&](const TDialogMsg &m) { return procedure.Handle(m); };
  session.AfterMessage = [&] {
    scene.TimerInterval = settings.TimerInterval;
    scene.PlaySound = settings.PlaySound != 0;
  };
  session.SaveSettings = saveSettings;
  session.ShowAbout = [&](HWND owner) { ShowWin32AboutDialog(owner, scene, opener); };
  session.Opener = &opener;

  // WM_INITDIALOG is handled inside this call, so the session must be complete by now.
  const HWND dialog =
      CreateFromTemplate(bytes, nullptr, SessionDialogProc, reinterpret_cast<LPARAM>(&session));
  if (!dialog)
    return;
  if (dialogWindow)
    *dialogWindow = dialog;
  ShowWindow(dialog, SW_SHOW);
  SetForegroundWindow(dialog);
  BringWindowToTop(dialog);
  const HFONT link = GiveLinkFont(dialog, scene.DialogFont, scene.DialogFontSize);

  MSG msg;
  // The loop ends on WM_QUIT, which gives 0, and also on an error, which gives -1.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Tab, Return, Esc and the like are handled here; a message this call has processed must not
    // be dispatched a second time.
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  DestroyWindow(dialog);
  if (dialogWindow)
    *dialogWindow = nullptr;
  // Deleted only after the window, whose address item used the font until then.
  if (link)
    DeleteObject(link);
}

void ShowWin32AboutDialog(HWND owner, const TKinetorama &scene, IAddressOpener &opener) {
  const std::vector<uint8_t> bytes = TemplateOf(AboutDialogLayout(scene));
  if (bytes.empty())
    return;
  const TAboutDialog procedure(scene.AboutAddress);
  TDialogSession session;
  session.Handle = [&](const TDialogMsg &m) { return procedure.Handle(m); };
  session.Opener = &opener;
  const HWND about =
      CreateFromTemplate(bytes, owner, SessionDialogProc, reinterpret_cast<LPARAM>(&session));
  if (!about)
    return;
  ShowWindow(about, SW_SHOW);
  SetForegroundWindow(about);
  BringWindowToTop(about);
  const HFONT link = GiveLinkFont(about, scene.AboutFont.substr(0, 255), scene.AboutFontSize);

  MSG msg;
  // When the dialog was opened from the configuration dialog, this loop is nested in that one's.
  // It takes the WM_QUIT that closes the About dialog out of the queue, so the outer loop goes on.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(about, &msg))
      continue;
    // Input for other windows (the owner) is dropped until the dialog has closed;
    // their painting goes on, so the owner does not stay blank behind it.
    if (IsInputMessage(msg.message))
      continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DestroyWindow(about);
  if (link)
    DeleteObject(link);
}

} // namespace vis
