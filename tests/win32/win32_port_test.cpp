// The Windows port's own pieces, on the system's services (run under Wine by
// scripts/test-windows-runtime).
#include "base/temp_files.h"
#include "host/memory_settings_store.h"
#include "host/password.h"
#include "host/saver_window.h"
#include "images/picture.h"
#include "platform/win32/gdi_text_rasterizer.h"
#include "platform/win32/mci_media_device.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_message_translation.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_saver_window.h"
#include "platform/win32/win32_temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vis {
namespace {

// Tests the Windows port against the live system: picture copies and text drawing, registry,
// temporary folder, message translation, saver window, media, dialog units and the runtime's icon.
// The drawing tests paint into memory, through a bitmap filled here or a system picture, and then
// compare single pixels with values worked out beforehand. The registry and folder tests work on
// real keys and files, so their fixtures clean up around each test. The saver window test
// registers its window class first, then posts real messages to a window and checks that they are
// still queued after the look.
void Fill(TBitmap &b, int32_t w, int32_t h, uint32_t pixel) {
  b.SetSize(w, h);
  std::fill(b.Pixels().begin(), b.Pixels().end(), pixel);
}

// A 32-bit picture of the system's that the copies draw into.
class TDibTarget {
public:
  // The bitmap has to be selected into the device context before anything drawn through Dc() lands
  // in the memory that At() reads.
  TDibTarget(int32_t w, int32_t h) : w_(w) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    // The negative height makes the rows run top down, so row 0 in memory is the top one. At 32
    // bits a pixel the rows need no padding, which lets At() use the width as the row length.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dib_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = SelectObject(dc_, dib_);
    // White marks what no copy has touched; the tests compare against it outside the copied
    // rectangle.
    std::fill_n(static_cast<uint32_t *>(bits_), size_t(w) * size_t(h), 0x00FFFFFFu);
  }
  ~TDibTarget() {
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back in first.
    SelectObject(dc_, old_);
    DeleteObject(dib_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  uint32_t At(int32_t x, int32_t y) const {
    // GDI may hold drawing calls back in a batch; flushing makes them reach the memory before it
    // is read directly. The mask drops the top byte, which carries no colour.
    GdiFlush();
    return static_cast<const uint32_t *>(bits_)[size_t(y) * size_t(w_) + size_t(x)] & 0x00FFFFFF;
  }

private:
  int32_t w_;
  HDC dc_;
  HBITMAP dib_;
  HGDIOBJ old_;
  // Points into memory that belongs to dib_ and goes with it.
  void *bits_ = nullptr;
};

TEST(Win32Output, RectanglesAndStretchesKeepEveryPixelInPlace) {
  TBitmap picture;
  picture.SetSize(4, 3);
  // Red tells the column and green the row, so no two pixels are alike and a shifted or flipped
  // copy shows. The pixel at x 2, y 1 is 0x00300207.
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x)
      picture.Scanline(y)[x] = 0x00100000u * uint32_t(x + 1) + 0x00000100u * uint32_t(y + 1) + 7;

  TDibTarget copy(4, 3);
  // Right and bottom are exclusive: columns 1 and 2 and rows 1 and 2 are copied, and each pixel
  // keeps its own position in the target.
  CopyPictureRect(copy.Dc(), picture, {1, 1, 3, 3});
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x < 3 && y >= 1;
      EXPECT_EQ(copy.At(x, y), inside ? picture.Scanline(y)[x] : 0x00FFFFFFu) << x << "," << y;
    }
  // A rectangle reaching past the picture copies the part that exists.
  TDibTarget edge(4, 3);
  // Cut to the 4 x 3 picture, this leaves columns 2 and 3 of rows 0 and 1. So (3, 0) is copied,
  // while (3, 2) lies below the rectangle and stays white.
  CopyPictureRect(edge.Dc(), picture, {2, -5, 40, 2});
  EXPECT_EQ(edge.At(3, 0), picture.Scanline(0)[3]);
  EXPECT_EQ(edge.At(3, 2), 0x00FFFFFFu);

  TDibTarget stretched(8, 6);
  // Twice the size each way, so every source pixel must become a plain 2 x 2 block: target (5, 3)
  // shows source (2, 1). A stretch that blends neighbours would fail.
  StretchPicture(stretched.Dc(), picture, {0, 0, 8, 6});
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 8; ++x)
      EXPECT_EQ(stretched.At(x, y), picture.Scanline(y / 2)[x / 2]) << x << "," << y;
}

TEST(Win32Text, GdiTextHasExactInkAndStaysInItsCell) {
  TGdiTextRasterizer gdi;
  // Windows takes a negative font height as the height of the characters without the leading above
  // them, so the cell may be taller than 24 and the check below is only a lower bound.
  const TFontChoice font{"Arial", -24, fsBold, 0, 0};
  const TTextExtent hi = gdi.TextExtent(font, "Hi");
  const TTextExtent hi0 = gdi.TextExtent(font, "Hi0");
  EXPECT_GT(hi.Width, 0);
  EXPECT_GE(hi.Height, 24);
  EXPECT_GT(hi0.Width, hi.Width);
  // The height belongs to the font, not to the text: a further character widens the extent and
  // leaves the height alone.
  EXPECT_EQ(hi0.Height, hi.Height);
  EXPECT_EQ(gdi.TextExtent(font, "").Width, 0);

  const uint32_t back = 0x00FFFFFF;
  TBitmap target;
  Fill(target, 120, 60, back);
  const TColor ink = TColor::FromRgb(0x12, 0x34, 0x56);
  gdi.DrawText(target, 10, 5, font, "Hi", ink);
  int inked = 0;
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 120; ++x) {
      const uint32_t p = target.Scanline(y)[x];
      if (p == back)
        continue;
      ++inked;
      // Smoothed edges would mix ink and background; only the exact ink colour is accepted.
      EXPECT_EQ(p, ToPixel(ink)) << "a blended pixel at " << x << "," << y;
      EXPECT_TRUE(y >= 5 && y < 5 + hi.Height && x >= 10) << "ink outside the cell at " << x;
    }
  // The loop's checks hold for a blank picture too, so this makes sure that something was drawn.
  EXPECT_GT(inked, 40);

  // Text that starts outside the picture is cut, not wrapped; far away it draws nothing.
  TBitmap cut;
  Fill(cut, 30, 30, back);
  gdi.DrawText(cut, -15, -10, font, "Hi", ink);
  gdi.DrawText(cut, 100000, 100000, font, "Hi", ink);
  gdi.DrawText(cut, -100000, 5, font, "Hi", ink);
  int cutInk = 0;
  for (uint32_t p : cut.Pixels())
    cutInk += p != back;
  // The part above and left of the picture is lost, and the two far draws must not add ink that
  // makes up for it.
  EXPECT_LT(cutInk, inked);
}

// The key tree is deleted before each test as well as after it, so that what an aborted run left
// behind cannot make a key seem to exist.
class Win32Registry : public ::testing::Test {
protected:
  Win32Registry() { RegDeleteTreeA(HKEY_CURRENT_USER, kRoot); }
  ~Win32Registry() override { RegDeleteTreeA(HKEY_CURRENT_USER, kRoot); }
  static constexpr const char *kRoot = "Software\\Vistrelle port test";
  static constexpr const char *kKey = "Software\\Vistrelle port test\\Fish";

  // Writes past the store, to set up value types and sizes that WriteString is not asked for here.
  // The size is stored as given, so a string can lack its terminator. A failed assertion leaves
  // only this helper, not the test that called it.
  void PutRaw(const char *name, DWORD type, const void *data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE *>(data), size);
    RegCloseKey(key);
  }
  TRegistrySettingsStore store;
};

TEST_F(Win32Registry, StringsRoundTripAndOtherTypesAreTold) {
  EXPECT_FALSE(store.KeyExists(kKey));
  EXPECT_FALSE(store.ReadValue(kKey, "Timer Interval"));
  // Nothing has created the key yet, so the write has to make it along with the value.
  ASSERT_TRUE(store.WriteString(kKey, "Timer Interval", "62"));
  EXPECT_TRUE(store.KeyExists("SOFTWARE\\VISTRELLE PORT TEST\\fish")); // the registry ignores case
  const auto text = store.ReadValue(kKey, "timer interval");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Type, TSettingsValue::Kind::svString);
  EXPECT_EQ(text->Text, "62");

  const DWORD one = 1;
  PutRaw("Dword", REG_DWORD, &one, 4);
  // The same four bytes as the DWORD 1 above, so only the stored type can tell the two apart.
  PutRaw("Binary", REG_BINARY, "\1\0\0\0", 4);
  PutRaw("Unterminated", REG_SZ, "10", 2); // stored without its terminator
  const struct {
    const char *Name;
    TSettingsValue::Kind Kind;
  } cases[] = {{"Dword", TSettingsValue::Kind::svInteger},
               {"Binary", TSettingsValue::Kind::svOther},
               {"Unterminated", TSettingsValue::Kind::svString}};
  for (const auto &c : cases) {
    const auto v = store.ReadValue(kKey, c.Name);
    ASSERT_TRUE(v) << c.Name;
    EXPECT_EQ(v->Type, c.Kind) << c.Name;
  }
  EXPECT_EQ(store.ReadValue(kKey, "Dword")->Integer, 1);
  // The text has to end at the stored size of two bytes, as no zero byte follows it in the
  // registry.
  EXPECT_EQ(store.ReadValue(kKey, "Unterminated")->Text, "10");
}

class Win32TempFolder : public ::testing::Test {
protected:
  Win32TempFolder() {
    // The process id keeps the folders of runs at the same time apart.
    base = Win32TempBase() + "vistrelle-port-test-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(base.c_str(), nullptr);
  }
  ~Win32TempFolder() override {
    // Files go before folders, because RemoveDirectoryA removes only empty ones. The last name is
    // in the list since one test puts a plain file where the folder would be; on a real folder
    // DeleteFileA just fails.
    for (const char *f :
         {"\\vistrelle\\a.wav", "\\vistrelle\\x(QZ_temporary)_SS.avi", "\\vistrelle"})
      DeleteFileA((base + f).c_str());
    RemoveDirectoryA((base + "\\vistrelle").c_str());
    RemoveDirectoryA(base.c_str());
  }
  std::string base;
};

TEST_F(Win32TempFolder, FilesAreCreatedOnlyWhereNothingIs) {
  std::shared_ptr<TTempFolder> folder = OpenWin32TempFolder(base);
  EXPECT_EQ(folder->Path(), base + "\\vistrelle");
  // Starts as true so that the check below proves the call cleared it.
  bool taken = true;
  auto writer = folder->CreateExclusive("a.wav", &taken);
  ASSERT_TRUE(writer);
  EXPECT_FALSE(taken);
  const uint8_t bytes[] = {1, 2, 3};
  EXPECT_TRUE(writer->Write(bytes));
  EXPECT_TRUE(writer->Close());
  EXPECT_FALSE(folder->CreateExclusive("a.wav", &taken));
  EXPECT_TRUE(taken);
  // Names that are empty, mean a folder or carry a path or drive could lead out of the folder, so
  // none may create a file.
  for (const char *bad : {"", ".", "..", "..\\a.wav", "c:a.wav", "sub/a.wav"})
    EXPECT_FALSE(folder->CreateExclusive(bad, &taken)) << bad;

  // The writer is dropped at once without Close, and the file must still be listed.
  ASSERT_TRUE(folder->CreateExclusive("x(QZ_temporary)_SS.avi"));
  const auto names = folder->List();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"a.wav", "x(QZ_temporary)_SS.avi"}));
  // One of the two files carries the mark, so the count is 1 and a.wav is left for Remove.
  EXPECT_EQ(SweepTempFiles(*folder, "(QZ_temporary)_SS"), 1);
  EXPECT_TRUE(folder->Remove("a.wav"));
  EXPECT_TRUE(folder->List().empty());
}

TEST_F(Win32TempFolder, ANameTakenByAFileGivesAFreshFolderForTheRun) {
  const std::string usual = base + "\\vistrelle";
  // The handle is closed straight away; the plain file stays and occupies the usual name.
  CloseHandle(CreateFileA(usual.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  std::string fresh;
  {
    // The inner block holds the only reference, so its end releases the folder and the check after
    // it can expect the directory gone.
    std::shared_ptr<TTempFolder> folder = OpenWin32TempFolder(base);
    fresh = folder->Path();
    EXPECT_NE(fresh, usual);
    // A result of 0 means that the path begins with the usual name and a dash.
    EXPECT_EQ(fresh.rfind(usual + "-", 0), 0u);
    EXPECT_NE(GetFileAttributesA(fresh.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  }
  EXPECT_EQ(GetFileAttributesA(fresh.c_str()), INVALID_FILE_ATTRIBUTES); // gone with the run
}

TEST(Win32Messages, SaverMessagesReachTheHostInItsForm) {
  // The last three rows have no kind of their own and must arrive as hmOther.
  const struct {
    UINT Message;
    THostMessageKind Kind;
  } cases[] = {
      {WM_CREATE, THostMessageKind::hmCreate},
      {WM_DESTROY, THostMessageKind::hmDestroy},
      {WM_CLOSE, THostMessageKind::hmClose},
      {WM_ACTIVATE, THostMessageKind::hmActivate},
      {WM_ACTIVATEAPP, THostMessageKind::hmActivateApp},
      {WM_NCACTIVATE, THostMessageKind::hmNcActivate},
      {WM_ERASEBKGND, THostMessageKind::hmEraseBackground},
      {WM_KEYDOWN, THostMessageKind::hmKeyDown},
      {WM_CHAR, THostMessageKind::hmChar},
      {WM_SYSKEYDOWN, THostMessageKind::hmSysKeyDown},
      {WM_MOUSEMOVE, THostMessageKind::hmMouseMove},
      {WM_LBUTTONDOWN, THostMessageKind::hmLButtonDown},
      {WM_RBUTTONDOWN, THostMessageKind::hmRButtonDown},
      {WM_MBUTTONDOWN, THostMessageKind::hmMButtonDown},
      {WM_SYSCOMMAND, THostMessageKind::hmSysCommand},
      {WM_TIMER, THostMessageKind::hmTimer},
      {WM_QUERYNEWPALETTE, THostMessageKind::hmQueryNewPalette},
      {WM_PALETTECHANGED, THostMessageKind::hmPaletteChanged},
      {WM_PAINT, THostMessageKind::hmOther},
      {WM_KEYUP, THostMessageKind::hmOther},
      {WM_LBUTTONUP, THostMessageKind::hmOther},
  };
  for (const auto &c : cases) {
    // Both parameters must pass unchanged for every message: no low bits masked off 0xF061, and
    // the sign of -7 kept.
    const THostMessage m = TranslateSaverMessage(c.Message, 0xF061, -7);
    EXPECT_EQ(m.Kind, c.Kind) << c.Message;
    EXPECT_EQ(m.WParam, 0xF061u);
    EXPECT_EQ(m.LParam, -7);
  }
}

// Does nothing, so the platform gets the opener it needs and no test can start a browser.
class TNoAddresses final : public IAddressOpener {
public:
  void Open(const std::string &) override {}
};

// A slow tick looks at the saver window's waiting input without taking it: what would
// end the run says so, and the message loop still finds the message afterwards.
TEST(Win32SaverWindow, WaitingInputIsSeenAndLeftInTheQueue) {
  const struct {
    const char *what;
    TRunMode mode;
    UINT message;
    WPARAM wParam;
    bool ends;
  } cases[] = {
      {"show: a click", TRunMode::rmStandalone, WM_LBUTTONDOWN, 0, true},
      {"show: a letter key", TRunMode::rmStandalone, WM_KEYDOWN, 'A', true},
      {"show: a mouse move", TRunMode::rmStandalone, WM_MOUSEMOVE, 0, false},
      {"show: a key released", TRunMode::rmStandalone, WM_KEYUP, 'A', false},
      {"saver: a letter key uses up the tolerance, its character ends", TRunMode::rmSaver,
       WM_KEYDOWN, 'A', true},
      {"saver: a lone Shift", TRunMode::rmSaver, WM_KEYDOWN, VK_SHIFT, false},
      {"saver: a mouse move", TRunMode::rmSaver, WM_MOUSEMOVE, 0, false},
      {"saver: a close request", TRunMode::rmSaver, WM_CLOSE, 0, true},
  };
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  ASSERT_TRUE(RegisterSaverWindowClass(instance, TSaverCursor::scArrow));
  TMemorySettingsStore settings;
  TNoPasswordService passwords;
  TNoAddresses opener;
  TWin32HostPlatform platform(instance, settings, passwords, opener, 0);
  // One window per mode: the system takes its time over each new window.
  for (const TRunMode mode : {TRunMode::rmStandalone, TRunMode::rmSaver}) {
    THostState state;
    state.RunMode = mode;
    TSaverWindow proc(state, {});
    TWin32SaverWindow window(platform, proc, nullptr);
    TSaverWindowRequest request;
    request.Bounds = {0, 0, 64, 48};
    ASSERT_TRUE(window.Create(instance, request));
    for (const auto &c : cases) {
      if (c.mode != mode)
        continue;
      SCOPED_TRACE(c.what);
      // Set anew for each case, so that none starts with an allowance an earlier one has used up.
      state.MouseMoveAllowance = 4;
      // Posting only queues the message, while sending would handle it at once and leave nothing
      // waiting to look at.
      ASSERT_TRUE(PostMessageW(window.Window(), c.message, c.wParam, 0));
      // For the saver's letter key only WM_KEYDOWN is waiting, as nothing here has translated it
      // into a WM_CHAR; the answer must already count the character to come.
      EXPECT_EQ(window.EndWaiting(), c.ends);
      MSG m;
      // Finding the message proves that the look left it there, and removing it keeps it out of
      // the next case.
      EXPECT_TRUE(PeekMessageW(&m, window.Window(), c.message, c.message, PM_REMOVE));
    }
    window.DestroyQuietly();
  }
}

TEST(Win32Media, RequestsThatCannotSucceedReportTheirFailure) {
  TMciMediaDevice mci;
  TMediaDeviceId id = 0;
  // A missing file must fail both with a device type named and, below, with none given.
  EXPECT_NE(mci.Open(std::string("Scanner"), std::string("C:\\no such file.wav"), id),
            TMediaError::Ok);
  EXPECT_NE(mci.Open(std::nullopt, std::string("C:\\no such file.wav"), id), TMediaError::Ok);
  uint32_t mode = 0;
  // No open has succeeded, so 0 names no device and every request on it must return an error.
  EXPECT_NE(mci.Status(0, TMediaStatusItem::Mode, mode), TMediaError::Ok);
  EXPECT_NE(mci.Stop(0), TMediaError::Ok);
  EXPECT_NE(mci.Close(0), TMediaError::Ok);
}

TEST(Win32Dialogs, DialogUnitsOfTheClassicFontAreMeasured) {
  TWin32DialogFontMetrics metrics;
  // Ranges rather than exact values, since the system may supply another font under this name.
  const auto units = metrics.MeasureBaseUnits(8, "MS Sans Serif");
  ASSERT_TRUE(units);
  EXPECT_GE(units->CharWidth, 4);
  EXPECT_LE(units->CharWidth, 12);
  EXPECT_GE(units->CharHeight, 8);
  EXPECT_LE(units->CharHeight, 24);
  // A larger font has larger units.
  const auto large = metrics.MeasureBaseUnits(20, "MS Sans Serif");
  ASSERT_TRUE(large);
  EXPECT_GT(large->CharHeight, units->CharHeight);
}

// The runtime beside this program carries the icon that its window class and the shell
// show for every saver file, in the sizes the shell asks for.
TEST(Win32Runtime, CarriesItsIcon) {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  ASSERT_GT(n, 0u);
  std::wstring path(self, n);
  // Adding 1 keeps the separator: C:\t\port.exe gives C:\t\vistrelle-runtime.exe. With no
  // separator, npos + 1 wraps to 0 and the bare file name is left.
  path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"vistrelle-runtime.exe";
  // Loaded as data, the program's resources can be read without running any of its code.
  HMODULE runtime = LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(runtime, nullptr);
  EXPECT_NE(FindResourceW(runtime, L"MAINICON", MAKEINTRESOURCEW(14)), nullptr); // RT_GROUP_ICON
  for (int size : {16, 32, 48}) {
    HANDLE icon = LoadImageW(runtime, L"MAINICON", IMAGE_ICON, size, size, 0);
    EXPECT_NE(icon, nullptr) << size;
    ICONINFO info{};
    // GetIconInfo hands out new copies of the colour and mask bitmaps, which the caller has to
    // delete.
    if (icon && GetIconInfo(static_cast<HICON>(icon), &info)) {
      BITMAP colour{};
      GetObjectW(info.hbmColor, sizeof colour, &colour);
      EXPECT_EQ(colour.bmWidth, size);
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
    }
    // Loaded without LR_SHARED, the icon belongs to this test and is destroyed here.
    if (icon)
      DestroyIcon(static_cast<HICON>(icon));
  }
  FreeLibrary(runtime);
}

} // namespace
} // namespace vis
