/*
 * Decides whether this start is a screen saver run and, if so, prepares it and hands it to the
 * desktop module. RunAsSaverIfAsked looks for a container packed onto the program's own file or a
 * classic switch as the first argument. It then lets TakeHackOptions and TakeForeignWindow strip
 * what they know from one shared argument list, so what each leaves behind matters to the next
 * step. RunLinuxSaver sets up temporary files, media and text before the module takes control.
 */
#include "platform/linux/linux_saver_main.h"
#include "platform/linux/text_rasterizer_install.h"

#include "base/stream.h"
#include "host/run_mode.h"
#include "platform/linux/desktop_module.h"
#include "platform/linux/media_module.h"
#include "platform/linux/posix_temp_folder.h"
#include "platform/linux/window_id.h"
#include "scenefile/version_tags.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vis {

namespace {

// Each byte is widened before its shift, so a high top byte cannot overflow a signed int, and the
// result does not depend on the machine's byte order.
uint32_t LittleEndian32(const uint8_t *b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

bool IsOneOf(const std::string &arg, std::initializer_list<const char *> names) {
  for (const char *n : names)
    if (arg == n)
      return true;
  return false;
}

} // namespace

// A variable that does not parse as a window id is passed over, and the display's root window is
// asked for instead.
std::optional<unsigned long> RootWindowId() {
  // Under XScreenSaver the root that hacks draw on is its own window.
  if (const char *env = std::getenv("XSCREENSAVER_WINDOW"))
    if (const std::optional<unsigned long> id = ParseWindowId(env))
      return id;
  return DesktopModule().DisplayRootWindow();
}

// An empty result means the link could not be read; RunAsSaverIfAsked then treats the program as
// not packed.
std::string OwnProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

// Reads from the end backwards: the last 8 bytes are a trailer whose first four give the
// container's offset. In a 1000-byte file the trailer starts at 992, so the offset must be below
// 992. Any short read or impossible length means false.
bool IsPackedSaverFile(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // Room for the trailer and the two leading container bytes is the least that can be read. A
  // failed tellg gives -1 and ends here too.
  if (size < 8 + 2)
    return false;
  std::array<uint8_t, 8> trailer{};
  file.seekg(size - 8);
  file.read(reinterpret_cast<char *>(trailer.data()), 8);
  const uint32_t offset = LittleEndian32(trailer.data());
  if (!file || offset >= static_cast<uint64_t>(size - 8))
    return false;
  // The container begins with its compressed flag and its counted version tag.
  std::array<uint8_t, 2 + 255> head{};
  file.seekg(offset);
  file.read(reinterpret_cast<char *>(head.data()), 2);
  if (!file)
    return false;
  const size_t length = head[1];
  // The tag must end before the trailer: with the trailer at 992 and an offset of 980, at most 10
  // bytes are left for it.
  if (length == 0 || offset + 2 + length > static_cast<uint64_t>(size - 8))
    return false;
  file.read(reinterpret_cast<char *>(head.data() + 2), static_cast<std::streamsize>(length));
  if (!file)
    return false;
  const std::string_view tag(reinterpret_cast<const char *>(head.data() + 2), length);
  return VersionIndexOfTag(tag) != 0;
}

// Compares just the first two characters, in upper case, so "/p:1234" matches as "/P" and
// "preview" as "PR".
bool IsClassicSwitch(const std::string &argument) {
  if (argument.size() < 2)
    return false;
  std::string two = argument.substr(0, 2);
  for (char &c : two)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return IsOneOf(two, {"/S", "-S", "/P", "-P", "/C", "-C", "/A", "-A", "PR", "SP"});
}

namespace {
std::optional<double> PositiveNumber(const std::string &text) {
  if (text.empty() || text.size() > 32)
    return std::nullopt;
  char *end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be the number, so "40ms" fails. Writing !(v > 0) instead of v <= 0 also
  // rejects NaN, and the upper bound rejects infinity.
  if (end != text.c_str() + text.size() || !(v > 0) || v > 1e12)
    return std::nullopt;
  return v;
}

// Rounds before checking the range, so 0.6 ms becomes 1 and passes while 0.4 becomes 0 and fails.
// The check also keeps the cast within int32_t.
std::optional<int32_t> IntervalInRange(double ms) {
  const double rounded = std::nearbyint(ms);
  if (rounded < 1 || rounded > 10000)
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}
} // namespace

// Microseconds to milliseconds: "40000" gives 40.
std::optional<int32_t> IntervalOfDelay(const std::string &microseconds) {
  const std::optional<double> v = PositiveNumber(microseconds);
  return v ? IntervalInRange(*v / 1000) : std::nullopt;
}

// A rate becomes its period: "25" ticks per second gives 40 ms.
std::optional<int32_t> IntervalOfSpeed(const std::string &ticksPerSecond) {
  const std::optional<double> v = PositiveNumber(ticksPerSecond);
  return v ? IntervalInRange(1000 / *v) : std::nullopt;
}

// Removes the options it knows from the list and leaves the others in order for the next step.
// When an option is repeated the last one decides, but an error stays set even if a later value is
// good.
THackOptions TakeHackOptions(std::vector<std::string> &arguments) {
  THackOptions o;
  for (size_t i = 0; i < arguments.size();) {
    const std::string &given = arguments[i];
    // "-fps" is read as "--fps". Two-character arguments such as "-s" are left alone, as they are
    // classic switches.
    const bool oneDash = given.size() > 2 && given[0] == '-' && given[1] != '-';
    const std::string a = oneDash ? "-" + given : given;
    const bool valued = a == "--delay" || a == "--speed";
    if (valued) {
      // With nothing after the option the value is empty, which fails to parse and so ends as an
      // error.
      const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
      const std::optional<int32_t> ms =
          a == "--delay" ? IntervalOfDelay(value) : IntervalOfSpeed(value);
      if (!ms)
        o.Error = a +
                  (a == "--delay" ? " wants microseconds per tick (1000 to 10000000): "
                                  : " wants ticks per second (0.1 to 1000): ") +
                  value;
      o.TimerInterval = ms;
    } else if (a == "--sound" || a == "--no-sound") {
      o.Sound = a == "--sound";
    } else if (a == "--fps") {
      o.ShowFrameRate = true;
    } else {
      // The index moves on here alone; after an erase the next argument has already slid into
      // position i.
      ++i;
      continue;
    }
    // A valued option at the very end has no second element to erase, hence the minimum.
    const size_t n = valued ? std::min<size_t>(2, arguments.size() - i) : 1;
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + n));
  }
  return o;
}

TForeignWindowChoice TakeForeignWindow(std::vector<std::string> &arguments) {
  // As every hack does, a window id wins over --root: xscreensaver-settings runs the
  // hack line as written with "--window-id ID" added.
  TForeignWindowChoice choice;
  bool root = false, named = false;
  std::optional<unsigned long> id;
  for (size_t i = 0; i < arguments.size();) {
    if (IsOneOf(arguments[i], {"--root", "-root"})) {
      root = true;
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (IsOneOf(arguments[i], {"--window-id", "-window-id"})) {
      named = true;
      // The argument after the option is taken as its id whatever it looks like, and is erased
      // along with it.
      id = i + 1 < arguments.size() ? ParseWindowId(arguments[i + 1]) : std::nullopt;
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                      arguments.begin() +
                          static_cast<std::ptrdiff_t>(std::min(i + 2, arguments.size())));
    } else {
      ++i;
    }
  }
  // A bad window id is not replaced by the root window, even when --root was given too.
  if (named) {
    choice.Window = id;
    choice.Preview = true;
  } else if (root) {
    choice.Window = RootWindowId();
  }
  // Tells a window that was asked for but not found from one that was never asked for; both leave
  // Window empty.
  choice.Invalid = (named || root) && !choice.Window;
  return choice;
}

int RunLinuxSaver(const std::string &programPath, std::vector<std::string> arguments,
                  const TLinuxPlayTarget &target, std::optional<TRunMode> forcedMode,
                  const std::string &programFile) {
  try {
    SetTempFolder(OpenPosixTempFolder());
  } catch (const std::exception &e) {
    // Without a private folder, clips and sounds that need a file do not play.
    std::fprintf(stderr, "vistrelle: no folder for temporary files: %s\n", e.what());
  }
  InstallMediaServices();
  InstallFreeTypeTextRasterizer();
  return DesktopModule().RunSaver(programPath, std::move(arguments), target, forcedMode,
                                  programFile);
}

// Returns nullopt when this is not a saver start, so the caller can go on; 2 for bad options or a
// missing window; otherwise the result of the run.
std::optional<int> RunAsSaverIfAsked(int argc, char **argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::string self = OwnProgramPath();
  const bool packed = !self.empty() && IsPackedSaverFile(self);
  // Judged before any option is stripped, so an unpacked program needs the classic switch as its
  // very first argument.
  const bool classic = !arguments.empty() && IsClassicSwitch(arguments[0]);
  if (!packed && !classic)
    return std::nullopt;

  TLinuxPlayTarget target;
  const THackOptions hack = TakeHackOptions(arguments);
  if (!hack.Error.empty()) {
    std::fprintf(stderr, "vistrelle: %s\n", hack.Error.c_str());
    return 2;
  }
  target.TimerInterval = hack.TimerInterval;
  target.Sound = hack.Sound;
  target.ShowFrameRate = hack.ShowFrameRate;
  TForeignWindowChoice foreign = TakeForeignWindow(arguments);
  // The variable counts only when no argument is left, so a switch such as /c keeps its own
  // meaning. Options already stripped, like --fps, do not stand in the way.
  if (!foreign.Window && !foreign.Invalid && arguments.empty())
    if (const char *env = std::getenv("XSCREENSAVER_WINDOW"))
      foreign.Window = ParseWindowId(env);
  if (foreign.Invalid) {
    std::fprintf(stderr, "vistrelle: no window id given, or no X display for --root\n");
    return 2;
  }
  if (foreign.Window) {
    if (!DesktopModule().WindowExists(*foreign.Window)) {
      std::fprintf(stderr, "vistrelle: there is no window 0x%lX on this display\n",
                   *foreign.Window);
      return 2;
    }
    // XScreenSaver runs us in its window: the saver with its settings and sound; its
    // settings preview (a window id) silent.
    target.Kind = TLinuxPlayTarget::TKind::tkForeignWindow;
    target.ForeignWindow = *foreign.Window;
    target.Silent = foreign.Preview;
    // Replaces whatever arguments remain: drawing in a given window means the show, whichever
    // switch came with it.
    arguments = {"/s"};
  }
  // The name as started chooses the mode and the settings (a link Fish.exe -> Fish
  // plays); the bytes come from the program's own file, wherever PATH found it.
  const std::string started = argc > 0 && argv[0] && *argv[0] ? std::string(argv[0]) : self;
  return RunLinuxSaver(started.empty() ? self : started, std::move(arguments), target, std::nullopt,
                       self);
}

} // namespace vis
