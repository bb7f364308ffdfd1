/*
 * Keeps settings as a map of keys, each holding a map of values. Every lookup and store
 * upper-cases the path and the name first, which makes both case-insensitive; a path is one flat
 * string, so creating a key does not create its parents.
 */
#include "host/memory_settings_store.h"

#include "host/utils.h"

namespace vis {

bool TMemorySettingsStore::KeyExists(std::string_view keyPath) {
  return keys_.contains(UpperCaseAscii(keyPath));
}

std::optional<TSettingsValue> TMemorySettingsStore::ReadValue(std::string_view keyPath,
                                                              std::string_view name) {
  const auto key = keys_.find(UpperCaseAscii(keyPath));
  if (key == keys_.end())
    return std::nullopt;
  const auto value = key->second.find(UpperCaseAscii(name));
  if (value == key->second.end())
    return std::nullopt;
  return value->second;
}

bool TMemorySettingsStore::CreateKey(std::string_view keyPath) {
  if (readOnly_)
    return false;
  // The subscript alone adds an empty key; a key that exists keeps its values.
  keys_[UpperCaseAscii(keyPath)];
  return true;
}

bool TMemorySettingsStore::WriteString(std::string_view keyPath, std::string_view name,
                                       std::string_view value) {
  if (readOnly_)
    return false;
  Put(keyPath, name, TSettingsValue::String(std::string(value)));
  return true;
}

// Ignores the read-only switch, so a store can still be filled after SetReadOnly. Creates the key
// when needed and replaces an older value.
void TMemorySettingsStore::Put(std::string_view keyPath, std::string_view name,
                               TSettingsValue value) {
  keys_[UpperCaseAscii(keyPath)][UpperCaseAscii(name)] = std::move(value);
}

size_t TMemorySettingsStore::ValueCount(std::string_view keyPath) const {
  const auto key = keys_.find(UpperCaseAscii(keyPath));
  return key == keys_.end() ? 0 : key->second.size();
}

} // namespace vis
