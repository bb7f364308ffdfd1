#pragma once
#include "host/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vis {

// The contents of a settings file: one section per key path, in file order.
struct TIniDocument {
  struct TSection {
    std::string Path;
    std::vector<std::pair<std::string, TSettingsValue>> Values;
  };
  std::vector<TSection> Sections;

  TSection *Find(std::string_view path);
  const TSection *Find(std::string_view path) const;
  TSection &FindOrAdd(std::string_view path);
};

// The text form, in the manner of registry export files:
//   [SOFTWARE\Orvantic\Screen Savers\Fish]
//   "Timer Interval"="40"
//   "ScreenSaveUsePassword"=dword:00000001
// Section names escape '%', '[', ']' and control characters as %HH; quoted names and
// strings escape '\\', '"' and control characters as \xHH. Lines that do not parse
// are skipped, so a damaged file loses only its damaged lines.
TIniDocument ParseIniSettings(std::string_view text);
std::string FormatIniSettings(const TIniDocument &doc);

// A per-user settings store in one INI file. Every call reads the file afresh (so
// several saver processes see each other's writes) and every change rewrites it
// atomically: a temporary file in the same folder, then a rename over the old one.
class TIniSettingsStore : public ISettingsStore {
public:
  explicit TIniSettingsStore(std::filesystem::path file);

  // $XDG_CONFIG_HOME/vistrelle/settings.ini, with ~/.config when the variable is unset
  // or not absolute; empty when neither gives a folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path &File() const { return file_; }

  bool KeyExists(std::string_view keyPath) override;
  std::optional<TSettingsValue> ReadValue(std::string_view keyPath, std::string_view name) override;
  bool CreateKey(std::string_view keyPath) override;
  bool WriteString(std::string_view keyPath, std::string_view name,
                   std::string_view value) override;

  // Files larger than this are not ours to read or rewrite.
  static constexpr size_t kMaxFileSize = 1 << 20;

private:
  // nullopt when the file exists but cannot be read (or is too large).
  std::optional<TIniDocument> Load() const;
  bool Store(const TIniDocument &doc) const;

  std::filesystem::path file_;
};

} // namespace vis
