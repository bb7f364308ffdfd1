#pragma once
#include "base/kept_plain_stream.h"
#include "base/rect.h"
#include "host/about_dialog.h"
#include "host/run_mode.h"
#include "images/picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vis {

// The host's state for one run, shared by the dispatcher, the saver window, the
// password check and the settings (GUI thread only).
struct THostState {
  std::string ProgramPath; // the program as it was started: mode and settings key
  // The file the scene and the checksum are read from, when the path as started does
  // not reach it (a program found through PATH); empty: ProgramPath.
  std::string ProgramFile;
  std::vector<std::string> Arguments; // the command line after the program path
  TRunMode RunMode = TRunMode::rmStandalone;
  bool PaletteMode = false; // 8 bits per pixel or fewer
  // The process-snapshot services exist (the Windows port probes them); the saver
  // window tells the system "screen saver running" only then.
  bool ToolhelpAvailable = false;

  std::unique_ptr<TBitmap> PreviewPicture; // rmPreview only: the scene draws into it
  TRect PreviewRect;                       // rmPreview only: the parent's client area

  // The full-screen modes' first load keeps the decoded scene for the second one.
  TKeptPlainStream KeptScene;

  int32_t PlaySoundSetting = 10; // "Play Sound" as read; counts down sound failures

  // Saver window.
  bool SceneLoaded = false;
  int32_t MouseMoveAllowance = 10000;
  TAboutWindowState AboutWindow; // the About dialog is open

  // Password check.
  bool PasswordCheckActive = false;
  bool PasswordAccepted = false;

  const std::string &FileToRead() const { return ProgramFile.empty() ? ProgramPath : ProgramFile; }
};

} // namespace vis
