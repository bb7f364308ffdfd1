/*
 * Turns a request for a family, weight, slant and pitch into a font file through fontconfig. Match
 * builds a pattern, lets the library pick its nearest font and copies the answer into a
 * TFontMatch. The configuration it loads stays in TImpl for later calls and is freed with the
 * locator.
 */
#include "platform/linux/fontconfig_locator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace vis {

namespace {
// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 would give where char is signed.
std::string Lower(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}
} // namespace

struct TFontconfigLocator::TImpl {
  FcConfig *Config = nullptr;
  ~TImpl() {
    if (Config)
      FcConfigDestroy(Config);
  }
};

TFontconfigLocator::TFontconfigLocator() : impl_(std::make_unique<TImpl>()) {}

TFontconfigLocator::~TFontconfigLocator() = default;

std::optional<TFontMatch> TFontconfigLocator::Match(const std::string &family, bool bold,
                                                    bool italic, uint8_t pitch, bool anyFamily) {
  // Reading the configuration and the font caches takes milliseconds: only for the first
  // text, not at every start.
  if (!impl_->Config && !(impl_->Config = FcInitLoadConfigAndFonts()))
    return std::nullopt;
  FcPattern *pat = FcPatternCreate();
  if (!family.empty())
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (pitch == 2)
    FcPatternAddInteger(pat, FC_SPACING, FC_MONO);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // The configuration's rules run first, then the defaults fill in what is still unset.
  // FcFontMatch expects both steps to be done.
  FcConfigSubstitute(impl_->Config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern *match = FcFontMatch(impl_->Config, pat, &result);
  FcPatternDestroy(pat);
  if (!match)
    return std::nullopt;
  FcChar8 *file = nullptr, *matched = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetString(match, FC_FAMILY, 0, &matched);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  TFontMatch m;
  if (ok) {
    // file and matched point into the match pattern, so their text is copied before that pattern
    // is destroyed.
    m.File = reinterpret_cast<const char *>(file);
    m.Index = index;
    m.Family = matched ? reinterpret_cast<const char *>(matched) : "";
    // A demibold face already counts as bold, and an oblique one as italic, since anything but
    // roman does.
    m.Bold = weight >= FC_WEIGHT_DEMIBOLD;
    m.Italic = slant != FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  // fontconfig always finds something; only that family counts unless any will do.
  if (!ok || (!anyFamily && Lower(m.Family) != Lower(family)))
    return std::nullopt;
  return m;
}

} // namespace vis
