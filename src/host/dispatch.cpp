/*
 * Takes the saver from start-up to its exit code: the program's file is checked first, then one
 * run mode is chosen and played through to its teardown. A single THostState passes by reference
 * through these steps and carries the arguments, the mode and what one step keeps for the next.
 * Scenes, windows and message boxes come from the platform object. A TEndProgram thrown on the way
 * ends in RunProgram, which returns its code.
 */
#include "host/dispatch.h"

#include "base/temp_files.h"
#include "host/load_scene.h"
#include "host/run_mode.h"
#include "host/saver_window.h"
#include "host/settings.h"
#include "scenefile/file_integrity.h"

namespace vis {

namespace {

constexpr int32_t kPreviewWidth = 640;
constexpr int32_t kPreviewHeight = 480;

void ErrorBox(IHostPlatform &platform, const std::string &text) {
  platform.MessageBox({text, "Error", TMessageBoxButtons::mbOk, true});
}

void LoadInto(THostState &state, IHostPlatform &platform, IHostScene &scene) {
  LoadSceneAndSettings(state, scene, platform.Settings(),
                       [&](const std::string &text) { ErrorBox(platform, text); });
}

// The services hold pointers and references to the state, the platform and the scene, so all three
// must outlive the returned object. Loading is handed over as a callback: nothing is loaded here,
// but when the window procedure asks for it.
TSaverWindow MakeSaverWindow(THostState &state, IHostPlatform &platform, IHostScene &scene) {
  TSaverWindow::TServices services;
  services.Scene = &scene;
  services.Passwords = &platform.Passwords();
  services.Settings = &platform.Settings();
  services.LoadSceneAndSettings = [&state, &platform, &scene] { LoadInto(state, platform, scene); };
  return TSaverWindow(state, std::move(services));
}

void RunPreview(THostState &state, IHostPlatform &platform) {
  std::unique_ptr<IHostScene> scene = platform.CreateScene();
  // The scene keeps this size whatever the parent measures; PreviewRect, read from the parent
  // below, sizes the child window instead.
  scene->SetScreenSize(kPreviewWidth, kPreviewHeight);
  state.PreviewPicture = std::make_unique<TBitmap>();
  const THostWindow parent = WindowHandleArgument(state.Arguments);
  if (parent == 0) {
    // Without a parent there is nothing to preview into.
    scene.reset();
    state.PreviewPicture.reset();
    return;
  }
  state.PreviewRect = platform.ClientRect(parent);
  // The platform sends the window's messages to this object by reference, so it has to live until
  // the message loop has ended.
  TSaverWindow proc = MakeSaverWindow(state, platform, *scene);
  TSaverWindowRequest request;
  request.Parent = parent;
  request.Bounds = state.PreviewRect; // at its left and top, as wide and high
  request.Title = "Vistrelle";
  request.Cursor = TSaverCursor::scPortChoice;
  if (const THostWindow window = platform.CreateSaverWindow(request, proc)) {
    platform.UpdateWindow(window);
    platform.ShowWindow(window);
    platform.RunMessageLoop();
    SaveSettings(state, platform.Settings(), *scene);
    state.PreviewPicture.reset();
  }
  // The scene does not own the picture, so its pointer is cleared before the scene goes. The last
  // reset frees the picture when no window was created and does nothing after the branch above.
  scene->SetPreviewBitmap(nullptr);
  scene.reset();
  state.PreviewPicture.reset();
}

void RunConfiguration(THostState &state, IHostPlatform &platform) {
  std::unique_ptr<IHostScene> scene = platform.CreateScene();
  scene->SetLoadSprites(false); // only the settings and texts are needed
  LoadInto(state, platform, *scene);
  IHostScene &s = *scene;
  // The callback refers to locals of this function, which works because ShowConfigDialog returns
  // only after the dialog has closed.
  platform.ShowConfigDialog(s, [&] { return SaveSettings(state, platform.Settings(), s); });
}

void RunFullScreen(THostState &state, IHostPlatform &platform) {
  {
    // Prove that the scene can be read before any window exists.
    std::unique_ptr<IHostScene> probe = platform.CreateScene();
    probe->SetLoadSprites(false);
    state.KeptScene.Keep = true; // for the playing scene's load at its first tick
    LoadInto(state, platform, *probe);
    // Switched off again so that the playing scene's load can take the kept stream without asking
    // for it to be kept once more.
    state.KeptScene.Keep = false;
  }
  // The probe loaded without sprites and is already destroyed, so playing starts from a fresh
  // scene.
  std::unique_ptr<IHostScene> scene = platform.CreateScene();
  TSaverWindow proc = MakeSaverWindow(state, platform, *scene);
  TSaverWindowRequest request;
  request.Bounds = platform.ScreenRect();
  request.Cursor =
      state.RunMode == TRunMode::rmSaver ? TSaverCursor::scNone : TSaverCursor::scArrow;
  if (const THostWindow window = platform.CreateSaverWindow(request, proc)) {
    platform.UpdateWindow(window);
    scene->Restart();
    platform.ShowWindow(window);
    platform.RunMessageLoop();
  }
  state.KeptScene.Clear(); // left over when the window never reached its first tick
  // Runs even when no window could be created, unlike the preview, which saves only after its
  // message loop.
  SaveSettings(state, platform.Settings(), *scene);
}

} // namespace

void DispatchMode(THostState &state, IHostPlatform &platform, std::optional<TRunMode> forcedMode) {
  const TDisplayFormat display = platform.DisplayFormat();
  // This can only switch palette mode on; a true value already in the state survives. The platform
  // is told before the mode routines below create a scene.
  if (IsPaletteDisplay(display.BitsPerPixel, display.Planes))
    state.PaletteMode = true;
  platform.UsePaletteMode(state.PaletteMode);
  state.ToolhelpAvailable = platform.ToolhelpAvailable();
  // The argument of value_or is evaluated first, so ChooseRunMode runs even when forcedMode is
  // given and its result is then dropped.
  state.RunMode = forcedMode.value_or(ChooseRunMode(state.ProgramPath, state.Arguments));
  platform.SweepTempFiles(TempFileMarker());

  switch (state.RunMode) {
  case TRunMode::rmPreview:
    RunPreview(state, platform);
    break;
  case TRunMode::rmConfigure:
  case TRunMode::rmConfigureNoSave:
    RunConfiguration(state, platform);
    break;
  case TRunMode::rmChangePassword:
    ChangePassword(platform.Passwords(), state.Arguments);
    break;
  case TRunMode::rmStandalone:
  case TRunMode::rmSaver:
  case TRunMode::rmShowNoSettings:
    RunFullScreen(state, platform);
    break;
  }
}

bool RunIntegrityCheck(const THostState &state, IHostPlatform &platform) {
  // The stored flag is passed as a callable, so the settings are read only if the check asks for
  // them.
  const IntegrityDecision decision = CheckFileIntegrity(
      state.FileToRead(), [&] { return ReadCrcChecked(platform.Settings(), state.ProgramPath); },
      FileNameOf(state.ProgramPath));
  // Stays false unless the user answers yes to the Corrupted question; ProceedAfterCheck gets it
  // together with the decision and has the last word.
  bool answeredYes = false;
  switch (decision.Action) {
  case IntegrityDecision::Kind::Proceed:
    break;
  case IntegrityDecision::Kind::CannotOpen:
    ErrorBox(platform, decision.Message);
    break;
  case IntegrityDecision::Kind::Corrupted:
    answeredYes =
        platform.MessageBox({decision.Message, "Error", TMessageBoxButtons::mbYesNoDefaultNo,
                             true}) == TMessageBoxAnswer::maYes;
    break;
  }
  return ProceedAfterCheck(decision, answeredYes);
}

int32_t RunProgram(IHostPlatform &platform, std::string programPath,
                   std::vector<std::string> arguments, std::optional<TRunMode> forcedMode,
                   std::string programFile) {
  // Has to precede DispatchMode, whose sweep asks for the marker.
  StartTempFileMarker();
  THostState state;
  state.ProgramPath = std::move(programPath);
  state.ProgramFile = std::move(programFile);
  state.Arguments = std::move(arguments);
  try {
    if (!RunIntegrityCheck(state, platform))
      return 0;
    DispatchMode(state, platform, forcedMode);
  } catch (const TEndProgram &end) {
    // The throw skips the rest of the running mode, including a SaveSettings call still ahead,
    // while unwinding frees its scene.
    return end.ExitCode;
  }
  return 0;
}

} // namespace vis
