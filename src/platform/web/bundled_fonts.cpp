/*
 * Indexes the fonts of one folder once, at construction, and answers later requests from that list
 * without touching FreeType again. The constructor records each readable file's family, weight and
 * slant on fontconfig's scales; Match asks Best for the requested family, then for the default
 * families, then for whatever family comes first. If FreeType cannot start or the folder cannot be
 * listed, the list stays empty and every request ends in nullopt.
 */
#include "platform/web/bundled_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace vis {

namespace {
std::string Lower(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

// OpenType weight classes on fontconfig's scale, between its named points.
int FcWeightOf(int usWeightClass) {
  static const int ot[] = {100, 200, 300, 350, 380, 400, 500, 600, 700, 800, 900, 1000};
  static const int fc[] = {0, 40, 50, 55, 75, 80, 100, 180, 200, 205, 210, 215};
  if (usWeightClass <= ot[0])
    return fc[0];
  for (size_t i = 1; i < std::size(ot); ++i)
    if (usWeightClass <= ot[i])
      return fc[i - 1] + (fc[i] - fc[i - 1]) * (usWeightClass - ot[i - 1]) / (ot[i] - ot[i - 1]);
  return fc[std::size(fc) - 1];
}
} // namespace

TBundledFontLocator::TBundledFontLocator(const std::string &folder) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0)
    return;
  std::error_code ec;
  std::vector<std::string> paths;
  for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec))
      paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end()); // the same choice whatever order the folder lists
  for (const std::string &path : paths) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0)
      continue;
    TFile f;
    f.Path = path;
    f.Family = face->family_name ? face->family_name : "";
    const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; the style flag then decides the
    // weight.
    if (os2 && os2->version != 0xFFFF)
      f.Weight = FcWeightOf(os2->usWeightClass);
    else
      f.Weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 200 : 80;
    // FreeType sets one flag for italic and oblique alike, so the style name has to tell them
    // apart.
    if (face->style_flags & FT_STYLE_FLAG_ITALIC) {
      const std::string style = Lower(face->style_name ? face->style_name : "");
      f.Slant = style.find("oblique") != std::string::npos ? 110 : 100;
    }
    FT_Done_Face(face);
    if (!f.Family.empty())
      files_.push_back(std::move(f));
  }
  FT_Done_FreeType(lib);
}

std::optional<TFontMatch> TBundledFontLocator::Best(const std::string &family, bool bold,
                                                    bool italic) const {
  const std::string key = Lower(family);
  const int slant = italic ? 100 : 0, weight = bold ? 200 : 80;
  const TFile *best = nullptr;
  for (const TFile &f : files_) {
    if (Lower(f.Family) != key)
      continue;
    // Pairs compare slant first: for bold italic, an italic regular (0, 120) beats an oblique bold
    // (10, 0).
    auto score = [&](const TFile &g) {
      return std::make_pair(std::abs(g.Slant - slant), std::abs(g.Weight - weight));
    };
    // Strictly less, so on a tie the file earlier in path order stays.
    if (!best || score(f) < score(*best))
      best = &f;
  }
  if (!best)
    return std::nullopt;
  // The flags describe the file found, not the request; 180 is weight class 600.
  return TFontMatch{best->Path, 0, best->Family, best->Weight >= 180, best->Slant != 0};
}

std::optional<TFontMatch> TBundledFontLocator::Match(const std::string &family, bool bold,
                                                     bool italic, uint8_t pitch, bool anyFamily) {
  if (std::optional<TFontMatch> m = Best(family, bold, italic))
    return m;
  if (!anyFamily)
    return std::nullopt;
  const std::string key = Lower(family);
  std::vector<const char *> defaults;
  if (key == "monospace" || pitch == 2)
    defaults = {"DejaVu Sans Mono", "Liberation Mono"};
  else if (key == "serif")
    defaults = {"DejaVu Serif", "Liberation Serif"};
  // The sans families end every list, so a monospace or serif request still finds them when its
  // own defaults are absent.
  defaults.insert(defaults.end(), {"DejaVu Sans", "Liberation Sans"});
  for (const char *d : defaults)
    if (std::optional<TFontMatch> m = Best(d, bold, italic))
      return m;
  if (!files_.empty())
    return Best(files_.front().Family, bold, italic);
  return std::nullopt;
}

} // namespace vis
