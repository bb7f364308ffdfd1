#pragma once
#include "platform/freetype/freetype_text.h"

#include <string>
#include <vector>

namespace vis {

// The font files in one folder, chosen the way fontconfig chooses among the same files on
// Linux: the family by name, then the closest slant, then the closest weight; a family
// that is not there falls back to DejaVu Sans (DejaVu Serif for "serif", DejaVu Sans Mono
// for "monospace" or a fixed pitch), as fontconfig's default configuration does. So a
// port that brings Debian's Liberation and DejaVu files along renders text as the Linux
// tool does with those packages installed.
class TBundledFontLocator final : public TFontLocator {
public:
  // Reads the family and style of every font file in `folder`; files FreeType cannot
  // read are left out.
  explicit TBundledFontLocator(const std::string &folder);

  std::optional<TFontMatch> Match(const std::string &family, bool bold, bool italic, uint8_t pitch,
                                  bool anyFamily) override;

  struct TFile {
    std::string Path, Family;
    int Weight = 80; // fontconfig's scale: 80 regular, 200 bold
    int Slant = 0;   // 0 roman, 100 italic, 110 oblique
  };
  const std::vector<TFile> &Files() const { return files_; }

private:
  std::optional<TFontMatch> Best(const std::string &family, bool bold, bool italic) const;
  std::vector<TFile> files_;
};

} // namespace vis
