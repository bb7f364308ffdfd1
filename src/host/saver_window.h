#pragma once
#include "host/host_messages.h"
#include "host/host_port.h"
#include "host/host_scene.h"
#include "host/host_state.h"
#include "host/memory_settings_store.h"
#include "host/password.h"
#include "host/settings_store.h"

#include <cstdint>
#include <functional>
#include <span>

namespace vis {

// The window procedure of the saver window (class "WindowsScreenSaverClass") as a
// state machine: the port feeds it every message of the window together with the
// window's port, and performs default processing when the answer asks for it.
// It drives the animation from timer 1, loads the scene at the first tick so the
// window appears at once, tolerates a little mouse movement in rmSaver and decides
// when the saver ends.
class TSaverWindow {
public:
  struct TServices {
    IHostScene *Scene = nullptr;           // the run's scene (not owned)
    IPasswordService *Passwords = nullptr; // none: no password
    ISettingsStore *Settings = nullptr;    // none: an empty store
    // Loads the scene and reads the settings; may throw TEndProgram.
    std::function<void()> LoadSceneAndSettings;
    // The free-resources probe; FreeResourcesPercent when empty.
    std::function<int32_t()> FreeResources;
  };

  TSaverWindow(THostState &state, TServices services);
  TSaverWindow(const TSaverWindow &) = delete;
  TSaverWindow &operator=(const TSaverWindow &) = delete;

  TMessageResult SaverWindowProc(ISaverWindowPort &window, const THostMessage &message);

  // Whether these messages, dispatched in this order from the current state, would end
  // the run (in the saver: bring the password check that ends it). Changes nothing: a
  // port asks it of the input that waits while a slow tick runs, so that the tick stops
  // early for what ends the run and for nothing else.
  bool EndsRun(std::span<const THostMessage> waiting) const;

  // The palette step: on palette displays, realises the background's palette and
  // marks the screen for a full repaint when it changed. Errors are ignored.
  void RealizeScenePalette(ISaverWindowPort &window);

private:
  // Whether an input message ends the run; in the saver a key or a mouse move may use
  // up the tolerance in allowance instead.
  bool InputEnds(const THostMessage &message, int32_t &allowance) const;
  void Tick(ISaverWindowPort &window);
  void FirstTick(ISaverWindowPort &window);
  void CheckPasswordAndClose(ISaverWindowPort &window);
  bool IsSaver() const { return state_.RunMode == TRunMode::rmSaver; }
  bool IsShow() const {
    return state_.RunMode == TRunMode::rmStandalone || state_.RunMode == TRunMode::rmShowNoSettings;
  }

  THostState &state_;
  TServices services_;
  TNoPasswordService noPasswords_;
  TMemorySettingsStore noSettings_;
  bool firstTickRunning_ = false;
};

} // namespace vis
