/*
 * Measures and draws single runs of text with GDI and copies the glyph pixels into a TBitmap. One
 * memory device context lives as long as the rasterizer and carries the selected font from call to
 * call, so TextExtent and DrawText both select their font before they measure. DrawText renders
 * into a temporary 32-bit picture cut to the target's bounds, then writes the text colour wherever
 * that picture is not black.
 */
#include "platform/win32/gdi_text_rasterizer.h"

#include "engine/text_rasterizer_registry.h"
#include "images/picture.h"
#include "platform/win32/win32_api.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace vis {

namespace {

// Longer texts are cut: GDI measures and draws at most this many characters at once.
constexpr size_t kMaxTextLength = 8192;

std::string_view Bounded(std::string_view text) {
  return text.substr(0, std::min(text.size(), kMaxTextLength));
}

} // namespace

// Font is null while the stock fallback font is selected, so it only holds a font that has to be
// deleted here. OldFont is the font the context came with.
struct TGdiTextRasterizer::TImpl {
  HDC Dc = nullptr;
  HFONT Font = nullptr;
  HGDIOBJ OldFont = nullptr;
  TFontChoice Current;
  bool HasFont = false;

  TImpl() {
    Dc = CreateCompatibleDC(nullptr);
    if (!Dc)
      throw std::runtime_error("No drawing context for text");
  }
  ~TImpl() {
    // GDI does not delete a font properly while a context has it selected, so the original goes
    // back in first.
    if (OldFont)
      SelectObject(Dc, OldFont);
    if (Font)
      DeleteObject(Font);
    DeleteDC(Dc);
  }

  // Selects the font into the context; fonts are made anew only when the choice changes.
  void Select(const TFontChoice &f) {
    if (HasFont && f == Current)
      return;
    LOGFONTA lf{};
    lf.lfHeight = f.Height;
    lf.lfWeight = (f.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (f.Style & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (f.Style & fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (f.Style & fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = f.Charset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = f.Pitch == 1   ? VARIABLE_PITCH
                          : f.Pitch == 2 ? FIXED_PITCH
                                         : DEFAULT_PITCH;
    // The structure starts zeroed and at most 31 of the 32 face name characters are filled, so the
    // name stays terminated.
    const size_t n = std::min(f.Name.size(), size_t{LF_FACESIZE - 1});
    std::copy_n(f.Name.data(), n, lf.lfFaceName);
    HFONT font = CreateFontIndirectA(&lf);
    if (!font)
      font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The new font replaces the old one in the context before the old one is deleted below.
    // OldFont is set on the first call only.
    const HGDIOBJ previous = SelectObject(Dc, font);
    if (!OldFont)
      OldFont = previous;
    if (Font)
      DeleteObject(Font);
    Font = font == GetStockObject(DEFAULT_GUI_FONT) ? nullptr : font;
    Current = f;
    HasFont = true;
  }

  // Measures with the font now in the context, so Select must come first. Empty text has width 0
  // but keeps the font's line height.
  TTextExtent Extent(std::string_view text) {
    TEXTMETRICA tm{};
    GetTextMetricsA(Dc, &tm);
    SIZE size{};
    if (!text.empty())
      GetTextExtentPoint32A(Dc, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, tm.tmHeight};
  }
};

TGdiTextRasterizer::TGdiTextRasterizer() : impl_(std::make_unique<TImpl>()) {}
TGdiTextRasterizer::~TGdiTextRasterizer() = default;

TTextExtent TGdiTextRasterizer::TextExtent(const TFontChoice &font, std::string_view text) {
  impl_->Select(font);
  return impl_->Extent(Bounded(text));
}

void TGdiTextRasterizer::DrawText(TBitmap &Target, int32_t x, int32_t y, const TFontChoice &font,
                                  std::string_view text, TColor Color) {
  text = Bounded(text);
  if (text.empty() || Target.Empty())
    return;
  impl_->Select(font);
  const TTextExtent extent = impl_->Extent(text);
  // Italic and overhanging glyphs reach beyond the advance: leave them a margin.
  const int64_t margin = std::max<int64_t>(extent.Height, 8);
  // With x = 5, a text 40 wide and 16 high gets a margin of 16: left is 0 instead of -11, and
  // right is 61 if the target is that wide. The text then starts at x - left = 5 in the temporary
  // picture.
  const int64_t left = std::max<int64_t>(0, int64_t{x} - margin);
  const int64_t top = std::max<int64_t>(0, y);
  const int64_t right = std::min<int64_t>(Target.Width(), int64_t{x} + extent.Width + margin);
  const int64_t bottom = std::min<int64_t>(Target.Height(), int64_t{y} + extent.Height);
  if (left >= right || top >= bottom)
    return;
  const int32_t w = static_cast<int32_t>(right - left), h = static_cast<int32_t>(bottom - top);

  // The text in white on black in a picture of our own, then its ink onto the target.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h; // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HBITMAP dib = CreateDIBSection(impl_->Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib || !bits) {
    if (dib)
      DeleteObject(dib);
    return;
  }
  const HGDIOBJ old = SelectObject(impl_->Dc, dib);
  std::fill_n(static_cast<uint32_t *>(bits), size_t(w) * size_t(h), 0u);
  SetBkMode(impl_->Dc, TRANSPARENT);
  SetTextColor(impl_->Dc, RGB(255, 255, 255));
  SetTextAlign(impl_->Dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutA(impl_->Dc, static_cast<int>(x - left), static_cast<int>(y - top), text.data(),
           static_cast<int>(text.size()));
  // GDI may batch its drawing; the pixels must be finished before they are read directly through
  // bits.
  GdiFlush();
  const uint32_t ink = ToPixel(Color);
  const auto *src = static_cast<const uint32_t *>(bits);
  for (int32_t row = 0; row < h; ++row) {
    uint32_t *dst = Target.Scanline(static_cast<int32_t>(top) + row) + left;
    // Rows of 32-bit pixels need no padding, so row r starts exactly r * w pixels in.
    const uint32_t *s = src + size_t(row) * size_t(w);
    // White on black makes the test independent of Color, so black text works too; pixels without
    // ink keep what the target had.
    for (int32_t col = 0; col < w; ++col)
      if (s[col] & 0x00FFFFFF)
        dst[col] = ink;
  }
  SelectObject(impl_->Dc, old);
  DeleteObject(dib);
}

bool InstallGdiTextRasterizer() {
  try {
    SetTextRasterizer(std::make_shared<TGdiTextRasterizer>());
    return true;
  } catch (const std::runtime_error &) {
    return false;
  }
}

} // namespace vis
