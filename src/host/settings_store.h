#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vis {

// A stored value: registry-like stores keep strings and 32-bit integers; anything else
// (binary data, string lists) is svOther, which no reader accepts.
struct TSettingsValue {
  enum class Kind { svString, svInteger, svOther };
  Kind Type = Kind::svString;
  std::string Text;    // svString
  int32_t Integer = 0; // svInteger

  static TSettingsValue String(std::string text) { return {Kind::svString, std::move(text), 0}; }
  static TSettingsValue Int(int32_t v) { return {Kind::svInteger, {}, v}; }
  static TSettingsValue Other() { return {Kind::svOther, {}, 0}; }
};

// A settings value that has another type than the one asked for.
class TSettingsError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The per-user key-value store (the registry's current-user part on Windows, an INI
// file on Linux). Key paths use backslashes ("SOFTWARE\\Orvantic\\..."); key paths
// and value names compare without regard to ASCII letter case.
class ISettingsStore {
public:
  virtual ~ISettingsStore() = default;
  // Whether the key exists (opening it without creating it).
  virtual bool KeyExists(std::string_view keyPath) = 0;
  // A value under the key; nullopt when the key or the value is missing.
  virtual std::optional<TSettingsValue> ReadValue(std::string_view keyPath,
                                                  std::string_view name) = 0;
  // Creates the key when missing; false when it cannot be created or written.
  virtual bool CreateKey(std::string_view keyPath) = 0;
  // Stores a string value, creating the key when missing; false on failure.
  virtual bool WriteString(std::string_view keyPath, std::string_view name,
                           std::string_view value) = 0;
};

} // namespace vis
