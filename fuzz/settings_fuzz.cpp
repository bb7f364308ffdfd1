// The settings file: parsed, written and parsed again, which must give the same
// document; then read and changed through the store as the saver does.
#include "fuzz_input_file.h"

#include "platform/linux/ini_settings_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
bool Same(const vis::TSettingsValue &a, const vis::TSettingsValue &b) {
  return a.Type == b.Type && a.Text == b.Text && a.Integer == b.Integer;
}

bool Same(const vis::TIniDocument &a, const vis::TIniDocument &b) {
  if (a.Sections.size() != b.Sections.size())
    return false;
  for (size_t i = 0; i < a.Sections.size(); ++i) {
    const auto &x = a.Sections[i], &y = b.Sections[i];
    if (x.Path != y.Path || x.Values.size() != y.Values.size())
      return false;
    for (size_t j = 0; j < x.Values.size(); ++j)
      if (x.Values[j].first != y.Values[j].first || !Same(x.Values[j].second, y.Values[j].second))
        return false;
  }
  return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  const vis::TIniDocument doc = vis::ParseIniSettings(text);
  const std::string written = vis::FormatIniSettings(doc);
  if (!Same(vis::ParseIniSettings(written), doc))
    std::abort(); // what we write must read back as the settings it holds

  vis::TIniSettingsStore store(vis::fuzz::WriteInputFile("settings.ini", {data, size}));
  const std::string_view key = "SOFTWARE\\Orvantic\\Screen Savers\\fuzz";
  if (!doc.Sections.empty() && !doc.Sections.front().Values.empty())
    store.ReadValue(doc.Sections.front().Path, doc.Sections.front().Values.front().first);
  store.ReadValue(key, "Timer Interval");
  if (store.WriteString(key, "Play Sound", "10")) {
    const auto v = store.ReadValue(key, "Play Sound");
    if (!v || !Same(*v, vis::TSettingsValue::String("10")))
      std::abort(); // a value just written must be there
  }
  return 0;
}
