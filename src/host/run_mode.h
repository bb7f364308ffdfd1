#pragma once
#include "host/host_messages.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vis {

// What this run does, chosen once at start-up from the command line.
enum class TRunMode : int32_t {
  rmStandalone = 0,      // started as a program: full screen, any key or click ends it
  rmPreview = 1,         // "/P": silent preview in the display settings' window
  rmSaver = 2,           // "/S": the system's screen saver, with the password check
  rmConfigure = 3,       // "/C": configuration dialog
  rmChangePassword = 4,  // "/A": the system's password-change dialog
  rmConfigureNoSave = 5, // "PR": configuration dialog that saves nothing
  rmShowNoSettings = 6,  // "SP": full screen like rmStandalone, ignoring saved settings
};

// The mode when no switch is given: ".EXE" (any letter case) plays, anything else
// configures, as the system starts a saver file without arguments.
TRunMode DefaultRunMode(std::string_view programPath);

// The mode for a command line. args are the arguments after the program path; only
// the first two characters of the first one count (so "/c:1234" configures).
TRunMode ChooseRunMode(std::string_view programPath, std::span<const std::string> args);

// The window handle of "/P 1234" and "/A 1234": the second argument read as a
// leading integer, 0 when it is missing or not a number.
THostWindow WindowHandleArgument(std::span<const std::string> args);

// A display with this many bits per pixel and colour planes needs palette handling.
constexpr bool IsPaletteDisplay(int32_t bitsPerPixel, int32_t planes) {
  return static_cast<int64_t>(bitsPerPixel) * planes <= 8;
}

// Gives the temporary-file marker (temp_files.h) its saver form, "(QZ_temporary)_SS",
// as the program entry does first of all. Calling it again changes nothing.
void StartTempFileMarker();

} // namespace vis
