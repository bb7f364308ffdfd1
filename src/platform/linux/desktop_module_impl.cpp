// The desktop module: SDL2, GTK 3 and X11 behind IDesktopModule.
#include "platform/linux/desktop_module.h"

#include "host/dispatch.h"
#include "host/memory_settings_store.h"
#include "host/password.h"
#include "platform/linux/gtk_dialogs.h"
#include "platform/linux/ini_settings_store.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/xdg_address_opener.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <filesystem>

namespace vis {

namespace {

// The X window behind an SDL window, 0 when there is none.
unsigned long X11WindowOf(SDL_Window *window) {
  if (!window)
    return 0;
  // SDL reads the version field to learn which struct layout the caller was built with, so it must
  // be filled in before SDL_GetWindowWMInfo, which fails otherwise.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // The window handles share a union, so x11.window means something only when the subsystem is
  // X11; under Wayland, for example, the result stays 0.
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return static_cast<unsigned long>(info.info.x11.window);
  return 0;
}

class TDesktopModule final : public IDesktopModule {
public:
  int RunSaver(const std::string &programPath, std::vector<std::string> arguments,
               const TLinuxPlayTarget &target, std::optional<TRunMode> forcedMode,
               const std::string &programFile) override {
    const std::filesystem::path settingsFile = TIniSettingsStore::DefaultPath();
    // An empty default path leaves no file to keep settings in, so the store that takes no path
    // stands in. Either way the platform below borrows the store by reference, and this pointer
    // must outlive it.
    std::unique_ptr<ISettingsStore> settings;
    if (settingsFile.empty())
      settings = std::make_unique<TMemorySettingsStore>();
    else
      settings = std::make_unique<TIniSettingsStore>(settingsFile);
    TNoPasswordService passwords;
    TXdgAddressOpener opener;
    // The configuration dialog needs the mode: in "PR" its OK saves nothing.
    const int runMode =
        static_cast<int>(forcedMode.value_or(ChooseRunMode(programPath, arguments)));
    TLinuxDialogs dialogs;
    dialogs.MessageBox = [](const TMessageBox &box, SDL_Window *parent) {
      // GTK's boxes, as the other dialogs; SDL's where GTK cannot open the display.
      if (const std::optional<TMessageBoxAnswer> answer =
              ShowGtkMessageBox(box, X11WindowOf(parent)))
        return *answer;
      return ShowSdlMessageBox(box, parent);
    };
    // The opener is captured by reference and the mode by value. The opener is declared before
    // dialogs and platform, so it is destroyed after them and the callbacks never hold a dangling
    // reference.
    dialogs.ConfigDialog = [&opener, runMode](THostSceneAdapter &scene,
                                              const std::function<bool()> &saveSettings) {
      if (!GtkDialogsAvailable()) {
        // Unlike the message box, this dialog has no SDL counterpart to fall back on, so it
        // reports the failure and returns without calling saveSettings.
        std::fprintf(stderr, "vistrelle: cannot open the display for the dialog\n");
        return;
      }
      TConfigSettings chosen{scene.TimerInterval(), scene.PlaySound()};
      ShowGtkConfigDialog(scene.Scene(), chosen, runMode, saveSettings, opener);
    };
    dialogs.AboutDialog = [&opener](THostSceneAdapter &scene) {
      if (GtkDialogsAvailable())
        ShowGtkAboutDialog(scene.Scene(), opener);
    };
    // Declared last, so it is destroyed first, while the settings, passwords and opener it relies
    // on still exist.
    TLinuxHostPlatform platform(target, *settings, passwords, std::move(dialogs));
    return RunProgram(platform, programPath, std::move(arguments), forcedMode, programFile);
  }

  bool DisplayOpens() override { return TX11Display::Open() != nullptr; }

  std::optional<unsigned long> DisplayRootWindow() override {
    // The connection lasts only for this call; the caller keeps just the window's number.
    const std::unique_ptr<TX11Display> x = TX11Display::Open();
    if (!x)
      return std::nullopt;
    return static_cast<unsigned long>(x->Root());
  }

  // The vis:: is needed: the bare name would find this member first and call itself without end.
  bool WindowExists(unsigned long window) override { return vis::WindowExists(window); }

  bool DialogsAvailable() override { return GtkDialogsAvailable(); }

  void ShowConfigDialog(TKinetorama &scene, TConfigSettings &settings, int runMode,
                        const std::function<bool()> &saveSettings,
                        IAddressOpener &opener) override {
    ShowGtkConfigDialog(scene, settings, runMode, saveSettings, opener);
  }
};

} // namespace

} // namespace vis

extern "C" vis::IDesktopModule *VistrelleDesktopModule() {
  // Built on the first call and shared by later ones; the module keeps ownership, so callers must
  // not delete the pointer.
  static vis::TDesktopModule module;
  return &module;
}
