#pragma once
#include "host/host_scene.h"
#include "host/host_state.h"
#include "host/settings_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace vis {

// Removes the extension: everything from the last dot on, when that dot comes after
// the last path separator ('\\', ':' or, for Linux paths, '/'). "Fish." gives "Fish."
// (a trailing dot is kept, as the platform's file-name functions treat it).
std::string StripExtension(std::string_view name);

// The per-saver key: "SOFTWARE\\Orvantic\\Screen Savers\\" and the program's file
// name without directory and extension, cut to 255 characters. Savers of the same
// name in different folders share it.
std::string SettingsKeyFor(std::string_view programPath);

// A stored integer text: optional leading blanks and sign, then decimal digits (or
// hexadecimal after '$'), nothing after them, within 32 bits. Anything else is no
// number, and the reader's default applies.
std::optional<int32_t> ParseSettingsInteger(std::string_view text);

// Reads an integer stored as a string; the default when the value is missing or not
// a number. Throws TSettingsError when the value has another type.
int32_t ReadSettingsInteger(ISettingsStore &store, std::string_view key, std::string_view name,
                            int32_t defaultValue);

// "CRC Checked" of the saver's key, without creating it; false when missing or
// unreadable.
bool ReadCrcChecked(ISettingsStore &store, std::string_view programPath);

// Reads "Timer Interval" and "Play Sound" into the scene and PlaySoundSetting, in the
// modes that use settings (rmPreview, rmSaver, rmConfigure, rmConfigureNoSave).
// A missing key leaves everything as it is. Throws TSettingsError on a value of the
// wrong type (the values after it are then not read).
void ReadSettings(THostState &state, ISettingsStore &store, IHostScene &scene);

// Writes what the run mode keeps at the end of a run or on OK of the configuration:
// rmPreview and rmSaver the integrity flag (rmSaver also counts a sound failure
// down), rmConfigure the speed and the sound switch. False in the modes that write
// nothing; a key that cannot be created writes nothing, silently.
bool SaveSettings(THostState &state, ISettingsStore &store, const IHostScene &scene);

} // namespace vis
