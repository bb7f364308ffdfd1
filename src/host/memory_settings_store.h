#pragma once
#include "host/settings_store.h"

#include <map>
#include <string>

namespace vis {

// A settings store that lives in memory (headless runs, tests).
class TMemorySettingsStore : public ISettingsStore {
public:
  bool KeyExists(std::string_view keyPath) override;
  std::optional<TSettingsValue> ReadValue(std::string_view keyPath, std::string_view name) override;
  bool CreateKey(std::string_view keyPath) override;
  bool WriteString(std::string_view keyPath, std::string_view name,
                   std::string_view value) override;

  // Any value type, for setting up a store by hand.
  void Put(std::string_view keyPath, std::string_view name, TSettingsValue value);
  // Makes CreateKey and WriteString fail, as a key without write rights does.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  size_t ValueCount(std::string_view keyPath) const;

private:
  using TValues = std::map<std::string, TSettingsValue>; // upper-cased names
  std::map<std::string, TValues> keys_;                  // upper-cased paths
  bool readOnly_ = false;
};

} // namespace vis
