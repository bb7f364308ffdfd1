/*
 * Measures and draws runs of 8-bit text with FreeType, as glyphs without smoothing. A request is
 * resolved to an open face, the face is sized, the bytes are decoded to code points, and glyph
 * advances move a pen along the baseline; measuring and drawing follow the same path. Opened
 * files, resolved requests and rendered glyphs are cached. FreeType keeps the current size inside
 * the face, and requests share faces, so sizing must come before glyphs are fetched.
 */
#include "platform/freetype/freetype_text.h"

#include "images/picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iconv.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace vis {

namespace {

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char &ch : r)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return r;
}

// Face is compared with a lower-cased request, so it must be written in lower case. Families are
// tried in order, preferred ones first.
struct TStandIn {
  const char *Face;
  std::vector<std::string> Families;
};

// Windows faces and installed families with the same metrics, or the closest in look.
const std::vector<TStandIn> &StandIns() {
  static const std::vector<TStandIn> table{
      {"arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"helvetica", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"times new roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
      {"times", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
      {"courier new", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
      {"courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
      {"ms sans serif", {"Liberation Sans", "DejaVu Sans"}},
      {"microsoft sans serif", {"Liberation Sans", "DejaVu Sans"}},
      {"ms shell dlg", {"Liberation Sans", "DejaVu Sans"}},
      {"tahoma", {"DejaVu Sans", "Liberation Sans"}},
      {"verdana", {"DejaVu Sans", "Liberation Sans"}},
      {"ms serif", {"Liberation Serif", "DejaVu Serif"}},
      {"georgia", {"Gelasio", "Liberation Serif", "DejaVu Serif"}},
      {"arial narrow", {"Liberation Sans Narrow", "Liberation Sans"}},
      {"comic sans ms", {"Comic Neue", "Comic Relief", "DejaVu Sans"}},
      {"lucida console", {"DejaVu Sans Mono", "Liberation Mono"}},
      {"fixedsys", {"DejaVu Sans Mono", "Liberation Mono"}},
      {"system", {"DejaVu Sans", "Liberation Sans"}},
  };
  return table;
}

// Bytes AC 20 00 00 give 0x20AC. The top byte is made unsigned first, as shifting it as an int
// could run into the sign bit.
uint32_t Utf32Le(const unsigned char *p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The resolved face of a font request, with what FreeType has to synthesise.
struct TFace {
  // Borrowed from the file cache, which closes it. Null when no font was found, so callers must
  // test it.
  FT_Face Face = nullptr;
  std::string Family;
  bool SynthBold = false, SynthItalic = false;
  bool Symbol = false; // the face has a symbol character map
};

struct TMetrics {
  int32_t Ascent = 0, Descent = 0;
  int64_t Ppem = 0;
  double Scale = 0; // pixels per font unit
};

// A rendered glyph: its advance and its ink, one byte per pixel.
struct TGlyph {
  int32_t Advance = 0;
  int32_t Left = 0, Top = 0; // ink origin from the pen position, top above the baseline
  int32_t Width = 0, Rows = 0;
  std::vector<uint8_t> Ink;
};

// Text is drawn many times over for an extrusion; glyphs are rendered once.
constexpr size_t kGlyphCacheLimit = 8192;

} // namespace

std::vector<std::string> StandInFamilies(std::string_view windowsFace) {
  const std::string key = Lower(windowsFace);
  for (const TStandIn &s : StandIns())
    if (key == s.Face)
      return s.Families;
  return {};
}

// Gives the iconv name for a Windows charset number. The symbol charset has no code page: its null
// makes DecodeAnsi pass the bytes through, and GlyphIndex then looks them up in the symbol map.
const char *CodePageOfCharset(uint8_t charset) {
  switch (charset) {
  case 2:
    return nullptr;
  case 77:
    return "MACINTOSH";
  case 128:
    return "CP932";
  case 129:
    return "CP949";
  case 134:
    return "CP936";
  case 136:
    return "CP950";
  case 161:
    return "CP1253";
  case 162:
    return "CP1254";
  case 163:
    return "CP1258";
  case 177:
    return "CP1255";
  case 178:
    return "CP1256";
  case 186:
    return "CP1257";
  case 204:
    return "CP1251";
  case 222:
    return "CP874";
  case 238:
    return "CP1250";
  case 255:
    return "CP437";
  default: // 0 ANSI, 1 default and anything unknown
    return "CP1252";
  }
}

std::u32string DecodeAnsi(std::string_view text, uint8_t charset) {
  std::u32string out;
  const char *cp = CodePageOfCharset(charset);
  // Naming the byte order keeps iconv from writing a byte order mark, which would come out as a
  // character.
  iconv_t cd = cp ? iconv_open("UTF-32LE", cp) : reinterpret_cast<iconv_t>(-1);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (unsigned char b : text)
      out.push_back(b);
    return out;
  }
  std::string in(text);
  char *src = in.data();
  size_t left = in.size();
  std::vector<unsigned char> buf(4 * in.size() + 8);
  while (left > 0) {
    char *dst = reinterpret_cast<char *>(buf.data());
    size_t room = buf.size();
    // iconv advances src and lowers left, so what was converted before an error is kept and the
    // loop resumes at the offending byte. In CP1252 the bytes 41 81 42 give U+0041, then U+0081
    // from the fallback below, then U+0042.
    const size_t rc = iconv(cd, &src, &left, &dst, &room);
    const size_t produced = buf.size() - room;
    for (size_t i = 0; i + 4 <= produced; i += 4)
      out.push_back(Utf32Le(buf.data() + i));
    if (rc == static_cast<size_t>(-1) && left > 0) {
      // An undefined or incomplete byte stands for itself.
      out.push_back(static_cast<unsigned char>(*src));
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  // Code pages with combining marks hold the last character back until flushed.
  char *dst = reinterpret_cast<char *>(buf.data());
  size_t room = buf.size();
  iconv(cd, nullptr, nullptr, &dst, &room);
  for (size_t i = 0; i + 4 <= buf.size() - room; i += 4)
    out.push_back(Utf32Le(buf.data() + i));
  iconv_close(cd);
  return out;
}

struct TFreeTypeTextRasterizer::TImpl {
  FT_Library Library = nullptr;
  std::unique_ptr<TFontLocator> Locator;
  // Keyed by path and index because one file can hold several faces. Faces stay open until the
  // destructor, so the pointers held in the other two maps remain valid.
  std::map<std::pair<std::string, int>, FT_Face> Files;
  std::map<std::tuple<std::string, uint8_t, uint8_t>, TFace> Resolved;
  std::map<std::tuple<FT_Face, int64_t, FT_UInt, bool, bool>, TGlyph> Glyphs;

  // Faces go before the library: FT_Done_FreeType destroys those it still owns, and closing them
  // afterwards would free them twice.
  ~TImpl() {
    for (auto &[key, face] : Files)
      FT_Done_Face(face);
    if (Library)
      FT_Done_FreeType(Library);
  }

  // The locator's match for one family, opened; false when there is none or its file
  // cannot be opened.
  bool Match(const std::string &family, bool bold, bool italic, uint8_t pitch, bool anyFamily,
             TFace &out) {
    const std::optional<TFontMatch> match = Locator->Match(family, bold, italic, pitch, anyFamily);
    if (!match)
      return false;
    FT_Face face = Open(match->File, match->Index);
    if (!face)
      return false;
    out.Face = face;
    out.Family = match->Family;
    // Only a style the match lacks is synthesised; a real bold face must not be thickened again.
    out.SynthBold = bold && !match->Bold;
    out.SynthItalic = italic && !match->Italic;
    return true;
  }

  FT_Face Open(const std::string &file, int index) {
    const auto key = std::make_pair(file, index);
    if (auto it = Files.find(key); it != Files.end())
      return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(Library, file.c_str(), index, &face) != 0)
      return nullptr;
    Files.emplace(key, face);
    return face;
  }

  const TFace &Resolve(const TFontChoice &font) {
    const bool bold = font.Style & fsBold, italic = font.Style & fsItalic;
    const uint8_t pitch = font.Pitch;
    const auto key = std::make_tuple(Lower(font.Name), static_cast<uint8_t>(font.Style & 3), pitch);
    if (auto it = Resolved.find(key); it != Resolved.end())
      return it->second;
    TFace face;
    bool found = false;
    for (const std::string &family : StandInFamilies(font.Name))
      if ((found = Match(family, bold, italic, 0, false, face)))
        break;
    if (!found && !font.Name.empty())
      found = Match(font.Name, bold, italic, 0, false, face);
    if (!found) {
      // An unknown face: the locator's best match, a fixed-pitch one when asked for.
      const std::string generic =
          font.Name.empty() ? (pitch == 2 ? "monospace" : "sans-serif") : font.Name;
      found = Match(generic, bold, italic, pitch, true, face);
    }
    if (!found) // a system without fonts: text takes no room and shows nothing
      return Resolved.emplace(key, TFace{}).first->second;
    face.Symbol = std::any_of(face.Face->charmaps, face.Face->charmaps + face.Face->num_charmaps,
                              [](FT_CharMap m) { return m->encoding == FT_ENCODING_MS_SYMBOL; });
    return Resolved.emplace(key, face).first->second;
  }

  // Sizes the face by the window system's height rule and returns its cell metrics.
  TMetrics Size(const TFace &f, int32_t height) {
    FT_Face face = f.Face;
    const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    double asc = face->ascender, desc = -face->descender;
    // The Windows ascent and descent define the cell, so they take precedence over the general
    // ones. FreeType marks a missing table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      asc = os2->usWinAscent;
      desc = os2->usWinDescent;
    }
    // Keeps the divisions below from meeting a zero or negative sum.
    if (asc + desc <= 0)
      asc = upem, desc = 0;
    if (height == 0)
      height = 16; // the font mapper's default cell height
    const int64_t cell = std::clamp<int64_t>(std::llabs(static_cast<int64_t>(height)), 1, 4096);
    // A negative height is the em size itself, a positive one the whole cell. With 2048 units per
    // em, ascent 1854 and descent 434, a height of 20 gives 20 * 2048 / 2288, rounded to 18 pixels
    // per em, while -20 gives 20.
    const int64_t ppem =
        height < 0 ? cell : std::max<int64_t>(1, std::llround(cell * upem / (asc + desc)));
    // Set on every call, because another request may have resized the shared face since.
    // Bitmap-only faces take their first stored size whatever was asked for.
    if (FT_IS_SCALABLE(face))
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
    else if (face->num_fixed_sizes > 0)
      FT_Select_Size(face, 0);
    TMetrics m;
    m.Ppem = ppem;
    m.Scale = ppem / upem;
    if (height > 0 && FT_IS_SCALABLE(face)) {
      // A cell height keeps the requested height exactly.
      m.Ascent = static_cast<int32_t>(std::llround(cell * asc / (asc + desc)));
      // The remainder, so that rounding cannot gain or lose a pixel: the cell of 20 above splits
      // into 16 and 4.
      m.Descent = static_cast<int32_t>(cell) - m.Ascent;
    } else {
      m.Ascent = static_cast<int32_t>(std::llround(asc * m.Scale));
      m.Descent = static_cast<int32_t>(std::llround(desc * m.Scale));
    }
    return m;
  }

  FT_UInt GlyphIndex(const TFace &f, char32_t ch, bool symbolBytes) {
    FT_Face face = f.Face;
    // Symbol fonts usually keep their byte codes in the private use area, so 0x41 is sought at
    // 0xF041 and then at 0x41. The Unicode map is selected again because other requests share the
    // face.
    if (symbolBytes && f.Symbol) {
      FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
      FT_UInt g = FT_Get_Char_Index(face, 0xF000 + ch);
      if (g == 0)
        g = FT_Get_Char_Index(face, ch);
      FT_Select_Charmap(face, FT_ENCODING_UNICODE);
      return g;
    }
    return FT_Get_Char_Index(face, ch);
  }

  // One glyph as a hinted monochrome bitmap at the face's current size; a glyph that
  // cannot be rendered has no ink and no advance.
  const TGlyph &Glyph(const TFace &f, const TMetrics &m, FT_UInt index) {
    const auto key = std::make_tuple(f.Face, m.Ppem, index, f.SynthBold, f.SynthItalic);
    if (auto it = Glyphs.find(key); it != Glyphs.end())
      return it->second;
    // Clearing drops all glyphs at once, so a returned reference must not be kept across another
    // call to Glyph.
    if (Glyphs.size() >= kGlyphCacheLimit)
      Glyphs.clear();
    TGlyph g;
    FT_GlyphSlot slot = f.Face->glyph;
    // Loaded without rendering, so that slant and weight can work on the outline before it becomes
    // a bitmap.
    bool ok = FT_Load_Glyph(f.Face, index, FT_LOAD_TARGET_MONO) == 0;
    if (ok) {
      if (f.SynthItalic)
        FT_GlyphSlot_Oblique(slot);
      if (f.SynthBold)
        FT_GlyphSlot_Embolden(slot);
      ok =
          slot->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0;
    }
    if (ok) {
      const FT_Bitmap &bm = slot->bitmap;
      // Advances come in 1/64 pixel; adding 32 rounds to the nearest, so 416 (6.5 pixels) becomes
      // 7.
      g.Advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
      g.Left = slot->bitmap_left;
      g.Top = slot->bitmap_top;
      g.Width = static_cast<int32_t>(bm.width);
      g.Rows = static_cast<int32_t>(bm.rows);
      g.Ink.resize(static_cast<size_t>(g.Width) * g.Rows);
      for (int32_t row = 0; row < g.Rows; ++row) {
        const unsigned char *bits = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        // In one-bit bitmaps the leftmost pixel is the highest bit: column 10 is byte 1, mask
        // 0x20. Other modes are read as one grey byte per pixel and cut at half.
        for (int32_t col = 0; col < g.Width; ++col)
          g.Ink[static_cast<size_t>(row) * g.Width + col] =
              bm.pixel_mode == FT_PIXEL_MODE_MONO ? (bits[col >> 3] & (0x80 >> (col & 7))) != 0
                                                  : bits[col] >= 128;
      }
    }
    return Glyphs.emplace(key, std::move(g)).first->second;
  }
};

TFreeTypeTextRasterizer::TFreeTypeTextRasterizer(std::unique_ptr<TFontLocator> locator)
    : impl_(std::make_unique<TImpl>()) {
  impl_->Locator = std::move(locator);
  if (FT_Init_FreeType(&impl_->Library) != 0)
    throw std::runtime_error("FreeType cannot start");
}

TFreeTypeTextRasterizer::~TFreeTypeTextRasterizer() = default;

std::string TFreeTypeTextRasterizer::ResolvedFamily(const TFontChoice &font) {
  return impl_->Resolve(font).Family;
}

// Sums the advances in 64 bits and caps the total at the 32-bit maximum. The height is that of the
// cell, so empty text still has one when a face is found.
TTextExtent TFreeTypeTextRasterizer::TextExtent(const TFontChoice &font, std::string_view text) {
  const TFace &f = impl_->Resolve(font);
  if (!f.Face)
    return {};
  const TMetrics m = impl_->Size(f, font.Height);
  int64_t width = 0;
  for (char32_t ch : DecodeAnsi(text, font.Charset))
    width += impl_->Glyph(f, m, impl_->GlyphIndex(f, ch, font.Charset == 2)).Advance;
  return {static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), m.Ascent + m.Descent};
}

// Takes y as the top of the cell, not the baseline, and writes only ink pixels, leaving the
// background as it was.
void TFreeTypeTextRasterizer::DrawText(TBitmap &Target, int32_t x, int32_t y,
                                       const TFontChoice &font, std::string_view text,
                                       TColor Color) {
  const TFace &f = impl_->Resolve(font);
  if (!f.Face)
    return;
  const TMetrics m = impl_->Size(f, font.Height);
  const uint32_t pixel = ToPixel(Color);
  const int64_t baseline = static_cast<int64_t>(y) + m.Ascent;
  auto plot = [&](int64_t px, int64_t py) {
    // The test must precede Scanline, which checks nothing; it lets text start outside the bitmap
    // or run past its edges.
    if (px >= 0 && py >= 0 && px < Target.Width() && py < Target.Height())
      Target.Scanline(static_cast<int32_t>(py))[px] = pixel;
  };

  int64_t pen = x;
  for (char32_t ch : DecodeAnsi(text, font.Charset)) {
    const TGlyph &g = impl_->Glyph(f, m, impl_->GlyphIndex(f, ch, font.Charset == 2));
    const int64_t left = pen + g.Left, top = baseline - g.Top;
    for (int32_t row = 0; row < g.Rows; ++row)
      for (int32_t col = 0; col < g.Width; ++col)
        if (g.Ink[static_cast<size_t>(row) * g.Width + col])
          plot(left + col, top + row);
    pen += g.Advance;
  }

  // Underline and strike-out run under the whole advance of the text.
  auto bar = [&](int64_t top, int64_t thick) {
    for (int64_t py = top; py < top + thick; ++py)
      for (int64_t px = x; px < pen; ++px)
        plot(px, py);
  };
  FT_Face face = f.Face;
  if (font.Style & fsUnderline) {
    const int64_t thick = std::max<int64_t>(1, std::llround(face->underline_thickness * m.Scale));
    // FreeType gives the centre of the underline, negative below the baseline, hence the half
    // thickness. At 1/128 pixel per unit, position -256 and a thickness of one pixel start the bar
    // 2 pixels below the baseline. It is then lifted to fit the cell, but never above the
    // baseline.
    int64_t top = baseline - std::llround(face->underline_position * m.Scale) - thick / 2;
    top = std::min(top, static_cast<int64_t>(y) + m.Ascent + m.Descent - thick);
    bar(std::max(top, baseline), thick);
  }
  if (font.Style & fsStrikeOut) {
    const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    int64_t thick = std::max<int64_t>(1, std::llround(face->underline_thickness * m.Scale));
    // Used when the font gives no strikeout size: an ascent of 15 puts the bar 5 pixels above the
    // baseline.
    int64_t pos = m.Ascent / 3;
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
      thick = std::max<int64_t>(1, std::llround(os2->yStrikeoutSize * m.Scale));
      pos = std::llround(os2->yStrikeoutPosition * m.Scale);
    }
    bar(baseline - pos, thick);
  }
}

} // namespace vis
