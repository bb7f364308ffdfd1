#pragma once
#include "host/settings_store.h"

namespace vis {

// The settings in the registry under HKEY_CURRENT_USER. Key paths, value names and
// string values are ANSI, as the system's ANSI registry functions take them. String
// values (REG_SZ, REG_EXPAND_SZ) read as svString, REG_DWORD as svInteger, every
// other type as svOther.
class TRegistrySettingsStore final : public ISettingsStore {
public:
  bool KeyExists(std::string_view keyPath) override;
  std::optional<TSettingsValue> ReadValue(std::string_view keyPath, std::string_view name) override;
  bool CreateKey(std::string_view keyPath) override;
  bool WriteString(std::string_view keyPath, std::string_view name,
                   std::string_view value) override;
};

} // namespace vis
