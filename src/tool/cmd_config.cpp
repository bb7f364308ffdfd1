/*
 * Shows the configuration dialog for a saver file. RunConfig loads the scene without sprites, lets
 * ReadSettings work on it through TSettingsScene, and then opens the dialog with the resulting
 * speed and sound. The adapter and the dialog share one TKinetorama, so a change made through
 * either is seen by both. Saving happens only through the callback handed to the dialog.
 */
#include "tool/cmd_config.h"

#include "engine/kinetorama.h"
#include "host/host_scene.h"
#include "host/host_state.h"
#include "host/settings.h"
#include "platform/linux/desktop_module.h"
#include "platform/linux/ini_settings_store.h"
#include "platform/linux/xdg_address_opener.h"
#include "scenefile/container.h"
#include "scenefile/scene_loading.h"
#include "tool/scene_loader.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {

// The scene as the settings code sees it; the dialog only needs the speed and the sound.
class TSettingsScene : public IHostScene {
public:
  explicit TSettingsScene(TKinetorama &scene) : s_(scene) {}
  void SetLoadSprites(bool load) override { s_.LoadSprites = load; }
  bool LoadSprites() const override { return s_.LoadSprites; }
  void LoadContainer(TStream &stream, TKeptPlainStream *kept) override {
    // No watcher is passed, so the record is read without a progress stream. The returned result
    // is dropped; a failure shows through LoadFailed, which the load sets on the scene.
    LoadSceneContainer(s_, stream, nullptr, kept);
  }
  bool LoadFailed() const override { return s_.LoadFailed; }
  void RemoveMarkedSprites() override { s_.RemoveMarkedSprites(); }
  int32_t TimerInterval() const override { return s_.TimerInterval; }
  void SetTimerInterval(int32_t ms) override { s_.TimerInterval = ms; }
  uint8_t PlaySound() const override { return s_.PlaySound ? 1 : 0; }
  // Any nonzero value turns the sound on, so a 2 stored here reads back as 1.
  void SetPlaySound(uint8_t v) override { s_.PlaySound = v != 0; }
  bool PlayerError() const override { return false; }
  void SetScreenSize(int32_t width, int32_t height) override {
    s_.ScreenWidth = width;
    s_.ScreenHeight = height;
  }
  int32_t ScreenWidth() const override { return s_.ScreenWidth; }
  int32_t ScreenHeight() const override { return s_.ScreenHeight; }
  void SetWindow(THostWindow) override {}
  void SetPreviewBitmap(TBitmap *picture) override { s_.PreviewBitmap = picture; }
  bool ScreenValid() const override { return s_.ScreenValid; }
  // Only clears the flag; nothing is redrawn here.
  void InvalidateScreen() override { s_.ScreenValid = false; }
  void Restart() override { s_.Restart(); }
  void NextTick() override { s_.NextTick(); }
  int32_t LoopsLeft() const override { return s_.LoopsLeft; }
  bool CloseAfterLoops() const override { return s_.CloseAfterLoops; }
  bool ShowAboutOnExit() const override { return s_.ShowAboutOnExit; }

private:
  // Not owned: the scene must outlive the adapter, as loaded does in RunConfig.
  TKinetorama &s_;
};

struct ConfigOptions {
  std::string File;
  bool NoSave = false;
};

int RunConfig(const ConfigOptions &o) {
  LoadOptions load;
  load.File = o.File;
  load.NoSprites = true; // the dialog needs the settings and texts only
  LoadedScene loaded = LoadSceneForTool(load);
  // Tested before the settings store is opened, so without a display the command ends with no
  // settings read.
  if (!DesktopModule().DialogsAvailable())
    throw UsageError("cannot open the display for the dialog");

  THostState state;
  state.ProgramPath = o.File;
  // The mode reaches both the dialog and, inside state, SaveSettings; the save callback is passed
  // in either mode.
  state.RunMode = o.NoSave ? TRunMode::rmConfigureNoSave : TRunMode::rmConfigure;
  TIniSettingsStore store(TIniSettingsStore::DefaultPath());
  TSettingsScene scene(*loaded.Scene);
  try {
    ReadSettings(state, store, scene);
  } catch (const TSettingsError &e) {
    // As the saver does: the message, then the dialog with what could be read.
    std::fprintf(stderr, "%s\n%s\n", kCannotReadMessage, e.what());
  }
  // Taken after ReadSettings, so the dialog starts from what the scene holds by then, including
  // after a read that broke off.
  TConfigSettings settings{scene.TimerInterval(), scene.PlaySound()};
  TXdgAddressOpener opener;
  // The callback and the opener refer to locals of this function, so the dialog must be finished
  // with them when this call returns.
  DesktopModule().ShowConfigDialog(
      *loaded.Scene, settings, static_cast<int>(state.RunMode),
      [&] { return SaveSettings(state, store, scene); }, opener);
  // Reached after a settings error as well, and whatever is chosen in the dialog.
  return kExitOk;
}

} // namespace

void AddConfigCommand(CLI::App &app, int &exitCode) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  auto opts = std::make_shared<ConfigOptions>();
  CLI::App *cmd =
      app.add_subcommand("config", "Show the saver's configuration dialog and keep its settings");
  cmd->add_option("FILE", opts->File, "saver file")->required();
  cmd->add_flag("--no-save", opts->NoSave, "OK keeps nothing, as the configuration of mode 5");
  cmd->callback([opts, &exitCode] { exitCode = RunConfig(*opts); });
}

} // namespace vis::tool
