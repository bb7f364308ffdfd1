/*
 * Maps the host's settings to text values under a key derived from the program's name, and back.
 * Reading applies to the preview, saver and configuration modes and falls back to the current or
 * default value; saving writes only what the mode is entitled to change. The sound setting doubles
 * as a failure counter: configuration stores 10 or 0, and each saver run with a player error
 * lowers it by one until sound stays off.
 */
#include "host/settings.h"

#include "scenefile/file_integrity.h"

#include <algorithm>
#include <string>

namespace vis {

namespace {
constexpr std::string_view kTimerInterval = "Timer Interval";
constexpr std::string_view kPlaySound = "Play Sound";
constexpr std::string_view kCrcChecked = "CRC Checked";
constexpr size_t kMaxKeyLength = 255;
} // namespace

std::string StripExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return std::string(name);
  const auto sep = name.find_last_of("\\:/");
  // The last dot may belong to a folder: "C:\fish.v2\saver" has no extension and is returned
  // whole, while "clock.scr" gives "clock".
  if (sep != std::string_view::npos && sep > dot)
    return std::string(name);
  return std::string(name.substr(0, dot));
}

std::string SettingsKeyFor(std::string_view programPath) {
  std::string key =
      "SOFTWARE\\Orvantic\\Screen Savers\\" + StripExtension(FileNameOf(std::string(programPath)));
  if (key.size() > kMaxKeyLength)
    key.resize(kMaxKeyLength);
  return key;
}

// Accepts leading blanks, one sign and an optional "$" for hexadecimal; anything else, trailing
// blanks included, gives nothing.
std::optional<int32_t> ParseSettingsInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex)
    ++i;
  // No digits are left, as in "", "-" or "$".
  if (i == text.size())
    return std::nullopt;
  uint64_t value = 0;
  size_t digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // Checking after each digit keeps value within 32 bits, so the next multiplication cannot
    // overflow 64 bits.
    if (value > 0xFFFFFFFFull)
      return std::nullopt;
  }
  int64_t result;
  if (hex) {
    // Hexadecimal text gives the 32-bit pattern, as the platform's conversion reads it.
    result = static_cast<int32_t>(static_cast<uint32_t>(value));
  } else {
    result = static_cast<int64_t>(value);
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not.
    if (result > (negative ? 2147483648LL : 2147483647LL))
      return std::nullopt;
  }
  if (negative)
    result = -result;
  return static_cast<int32_t>(result);
}

// A missing value and a text that is not a number both give the default; a value of another type
// throws.
int32_t ReadSettingsInteger(ISettingsStore &store, std::string_view key, std::string_view name,
                            int32_t defaultValue) {
  const auto value = store.ReadValue(key, name);
  if (!value)
    return defaultValue;
  if (value->Type != TSettingsValue::Kind::svString)
    throw TSettingsError("the value \"" + std::string(name) + "\" is not a string");
  return ParseSettingsInteger(value->Text).value_or(defaultValue);
}

bool ReadCrcChecked(ISettingsStore &store, std::string_view programPath) {
  const std::string key = SettingsKeyFor(programPath);
  try {
    return store.KeyExists(key) && ReadSettingsInteger(store, key, kCrcChecked, 0) != 0;
  } catch (const std::exception &) {
    return false; // an unreadable flag only means the file gets checked
  }
}

void ReadSettings(THostState &state, ISettingsStore &store, IHostScene &scene) {
  switch (state.RunMode) {
  case TRunMode::rmPreview:
  case TRunMode::rmSaver:
  case TRunMode::rmConfigure:
  case TRunMode::rmConfigureNoSave:
    break;
  // The remaining modes keep what the scene file says.
  default:
    return;
  }
  const std::string key = SettingsKeyFor(state.ProgramPath);
  if (!store.KeyExists(key))
    return;
  // The scene's own interval is the default, so a missing value changes nothing.
  scene.SetTimerInterval(ReadSettingsInteger(store, key, kTimerInterval, scene.TimerInterval()));
  state.PlaySoundSetting = ReadSettingsInteger(store, key, kPlaySound, 10);
  scene.SetPlaySound(static_cast<uint8_t>(state.PlaySoundSetting & 0xFF));
}

// False means that this mode never saves; true does not tell whether a write succeeded.
bool SaveSettings(THostState &state, ISettingsStore &store, const IHostScene &scene) {
  switch (state.RunMode) {
  case TRunMode::rmStandalone:
  case TRunMode::rmConfigureNoSave:
  case TRunMode::rmShowNoSettings:
    return false;
  default:
    break;
  }
  const std::string key = SettingsKeyFor(state.ProgramPath);
  if (!store.CreateKey(key))
    return true;
  switch (state.RunMode) {
  case TRunMode::rmPreview:
  case TRunMode::rmSaver:
    store.WriteString(key, kCrcChecked, "1");
    if (state.RunMode == TRunMode::rmSaver && scene.PlayerError()) {
      // Starting at 10, the tenth failing run stores 0, which the next ReadSettings turns into
      // silence.
      state.PlaySoundSetting = std::max(state.PlaySoundSetting - 1, 0);
      store.WriteString(key, kPlaySound, std::to_string(state.PlaySoundSetting));
    }
    break;
  case TRunMode::rmConfigure:
    store.WriteString(key, kTimerInterval, std::to_string(scene.TimerInterval()));
    // Saving the configuration with sound on restores the full count of 10, whatever was left of
    // it.
    state.PlaySoundSetting = scene.PlaySound() != 0 ? 10 : 0;
    store.WriteString(key, kPlaySound, std::to_string(state.PlaySoundSetting));
    break;
  default:
    break;
  }
  return true;
}

} // namespace vis
