// The modules as the program finds them: built into its own file, loaded on first use.
#include "platform/linux/desktop_module.h"
#include "platform/linux/embedded_modules.h"
#include "platform/linux/media_module.h"
#include "platform/linux/module_image.h"

#include <cstdio>
#include <cstdlib>

namespace vis {

namespace {

// The module's interface; a module that cannot load ends the program with a usage exit
// code: nothing here can go on without it, and its reason names the missing library.
template <class Interface>
Interface &Load(std::span<const uint8_t> image, const char *name, const char *entry,
                const char *needs) {
  try {
    void *module = LoadModuleImage(image, name);
    using TEntry = Interface *(*)();
    return *reinterpret_cast<TEntry>(ModuleSymbol(module, entry))();
  } catch (const TModuleError &e) {
    std::fprintf(stderr, "vistrelle: this needs %s, and they cannot be loaded: %s\n", needs,
                 e.what());
    std::fflush(nullptr);
    std::_Exit(2);
  }
}

} // namespace

IDesktopModule &DesktopModule() {
  static IDesktopModule &module =
      Load<IDesktopModule>(DesktopModuleImage(), "vistrelle-desktop", "VistrelleDesktopModule",
                           "the desktop libraries (SDL2, SDL2_mixer, GTK 3, X11)");
  return module;
}

IMediaModule &MediaModule() {
  static IMediaModule &module =
      Load<IMediaModule>(MediaModuleImage(), "vistrelle-media", "VistrelleMediaModule",
                         "the media libraries (FFmpeg, FluidSynth)");
  return module;
}

} // namespace vis
