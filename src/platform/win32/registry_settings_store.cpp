/*
 * Reads and writes settings as values of registry keys below the current user's root. Each call
 * opens its own key and closes it on return through TKey, so nothing is held between calls. Reads
 * never create a key, while CreateKey and WriteString make a missing one.
 */
#include "platform/win32/registry_settings_store.h"

#include "platform/win32/win32_api.h"

#include <string>
#include <vector>

namespace vis {

namespace {

// Values longer than this are no settings of ours; they read as another type.
constexpr DWORD kMaxValueBytes = 64 * 1024;

// An open key, closed with its owner.
class TKey {
public:
  TKey() = default;
  ~TKey() {
    if (key_)
      RegCloseKey(key_);
  }
  // A copy would close the same handle a second time.
  TKey(const TKey &) = delete;
  TKey &operator=(const TKey &) = delete;
  // For a key not yet opened: a handle already held would be overwritten without being closed.
  HKEY *Out() { return &key_; }
  HKEY Get() const { return key_; }

private:
  HKEY key_ = nullptr;
};

// The path is copied into a string because a string_view need not end in a terminator.
bool OpenExisting(std::string_view path, REGSAM access, TKey &key) {
  return RegOpenKeyExA(HKEY_CURRENT_USER, std::string(path).c_str(), 0, access, key.Out()) ==
         ERROR_SUCCESS;
}

// An existing key is simply opened, and missing parents of a new one are created along with it.
bool OpenOrCreate(std::string_view path, TKey &key) {
  return RegCreateKeyExA(HKEY_CURRENT_USER, std::string(path).c_str(), 0, nullptr,
                         REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, key.Out(),
                         nullptr) == ERROR_SUCCESS;
}

} // namespace

// Also false when the key is there but may not be opened for reading.
bool TRegistrySettingsStore::KeyExists(std::string_view keyPath) {
  TKey key;
  return OpenExisting(keyPath, KEY_READ, key);
}

std::optional<TSettingsValue> TRegistrySettingsStore::ReadValue(std::string_view keyPath,
                                                                std::string_view name) {
  TKey key;
  if (!OpenExisting(keyPath, KEY_READ, key))
    return std::nullopt;
  const std::string valueName(name);
  DWORD type = 0, size = 0;
  // Without a buffer this call only reports the type and the size in bytes.
  if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  if (size > kMaxValueBytes)
    return TSettingsValue::Other();
  // The extra byte keeps the buffer pointer non-null even for a value of size 0.
  std::vector<BYTE> data(size + 1, 0);
  // The value may change between the two calls: read at most what was allocated.
  DWORD got = size;
  // The type is fetched again so that it matches the data; a value that has outgrown the buffer
  // fails here and reads as absent.
  if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, data.data(), &got) !=
      ERROR_SUCCESS)
    return std::nullopt;
  switch (type) {
  case REG_SZ:
  case REG_EXPAND_SZ: {
    std::string text(reinterpret_cast<const char *>(data.data()), got);
    // Stored strings normally end in their terminator, but need not.
    if (const size_t end = text.find('\0'); end != std::string::npos)
      text.resize(end);
    return TSettingsValue::String(std::move(text));
  }
  case REG_DWORD:
    if (got != 4)
      return TSettingsValue::Other();
    // The lowest byte comes first: 2C 01 00 00 gives 300, and FF FF FF FF gives -1.
    return TSettingsValue::Int(static_cast<int32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                                    static_cast<uint32_t>(data[3]) << 24));
  default:
    return TSettingsValue::Other();
  }
}

bool TRegistrySettingsStore::CreateKey(std::string_view keyPath) {
  TKey key;
  return OpenOrCreate(keyPath, key);
}

bool TRegistrySettingsStore::WriteString(std::string_view keyPath, std::string_view name,
                                         std::string_view value) {
  TKey key;
  if (!OpenOrCreate(keyPath, key))
    return false;
  const std::string text(value);
  // The size counts the terminator, so "abc" is stored as 4 bytes.
  return RegSetValueExA(key.Get(), std::string(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE *>(text.c_str()),
                        static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

} // namespace vis
