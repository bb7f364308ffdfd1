/*
 * Replaces the engine, the window system and the password service with objects that a host test
 * can inspect. The scene and the window port turn calls into text entries in a log, which tests
 * compare with an expected sequence; the scene uses a log passed in by its owner, the port has its
 * own. Public fields preset the answers given to the host and keep what it set. Optional hooks run
 * inside a call, so a test can change state or re-enter the host at that moment.
 */
#pragma once
#include "base/kept_plain_stream.h"
#include "base/stream.h"
#include "host/host_port.h"
#include "host/host_scene.h"
#include "host/password.h"
#include "images/picture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace vis::test {

// One log of what the fakes were asked to do, in order.
using TLog = std::vector<std::string>;

// Compares whole entries: "Loop" does not count "LoopEnd", and "CreateWindow" alone does not find
// "CreateWindow parent=0 ...".
inline int Count(const TLog &log, const std::string &entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// A scene with plain fields in place of the engine.
class TFakeScene : public IHostScene {
public:
  // The log is not owned and must outlive the scene. With null, the scene works but records
  // nothing.
  explicit TFakeScene(TLog *log = nullptr) : log_(log) {}

  void SetLoadSprites(bool v) override { loadSprites = v; }
  bool LoadSprites() const override { return loadSprites; }
  // Reads nothing from the stream and only notes where the host has placed it. The flags are
  // copied because the host may change them, or drop the kept stream, after the load.
  void LoadContainer(TStream &stream, TKeptPlainStream *kept) override {
    Note("LoadContainer");
    containerPosition = stream.Position();
    loadSpritesAtLoad = loadSprites;
    keepAtLoad = kept && kept->Keep;
    // Runs last, so a hook can set loadFailed before the host asks for it.
    if (onLoad)
      onLoad();
  }
  bool LoadFailed() const override { return loadFailed; }
  void RemoveMarkedSprites() override { Note("RemoveMarkedSprites"); }
  int32_t TimerInterval() const override { return timerInterval; }
  void SetTimerInterval(int32_t ms) override { timerInterval = ms; }
  uint8_t PlaySound() const override { return playSound; }
  void SetPlaySound(uint8_t v) override { playSound = v; }
  bool PlayerError() const override { return playerError; }
  void SetScreenSize(int32_t w, int32_t h) override { width = w, height = h; }
  int32_t ScreenWidth() const override { return width; }
  int32_t ScreenHeight() const override { return height; }
  void SetWindow(THostWindow w) override { window = w; }
  void SetPreviewBitmap(TBitmap *p) override { preview = p; }
  bool ScreenValid() const override { return screenValid; }
  void InvalidateScreen() override {
    Note("InvalidateScreen");
    screenValid = false;
  }
  void Restart() override { Note("Restart"); }
  void NextTick() override {
    Note("NextTick");
    // Set before the hook, so onTick sees a valid screen and can still invalidate it.
    screenValid = true;
    if (onTick)
      onTick();
  }
  int32_t LoopsLeft() const override { return loopsLeft; }
  bool CloseAfterLoops() const override { return closeAfterLoops; }
  bool ShowAboutOnExit() const override { return showAboutOnExit; }

  bool loadSprites = true, loadSpritesAtLoad = true, loadFailed = false;
  bool keepAtLoad = false; // the load was asked to keep its plain stream
  // -1 means that nothing was loaded; a real stream position is 0 or more.
  int64_t containerPosition = -1;
  int32_t timerInterval = 50;
  uint8_t playSound = 1;
  bool playerError = false;
  int32_t width = 800, height = 600;
  THostWindow window = 0;
  TBitmap *preview = nullptr;
  bool screenValid = false;
  // NextTick does not count this down, so a test that needs the loops to end must change it, for
  // example from onTick.
  int32_t loopsLeft = 3;
  bool closeAfterLoops = false, showAboutOnExit = false;
  std::function<void()> onLoad, onTick;

private:
  void Note(const std::string &s) {
    if (log_)
      log_->push_back(s);
  }
  TLog *log_;
};

// A saver window's port that logs every request.
class TFakeWindowPort : public ISaverWindowPort {
public:
  explicit TFakeWindowPort(THostWindow handle = 77) : handle_(handle) {}

  THostWindow Handle() const override { return handle_; }
  void PostClose() override { log.push_back("PostClose"); }
  void PostQuit(int32_t code) override { log.push_back("PostQuit " + std::to_string(code)); }
  void StartTimer(uintptr_t id, uint32_t ms) override {
    log.push_back("StartTimer " + std::to_string(id) + " " + std::to_string(ms));
  }
  void StopTimer(uintptr_t id) override { log.push_back("StopTimer " + std::to_string(id)); }
  void ShowCursor(bool show) override {
    // Counts like Win32's ShowCursor: one hide and one show bring it back to 0, so another final
    // value means unbalanced calls.
    cursorCount += show ? 1 : -1;
    log.push_back(show ? "ShowCursor" : "HideCursor");
  }
  void SetScreenSaverRunning(bool on) override {
    log.push_back(on ? "SaverRunning on" : "SaverRunning off");
  }
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override {
    log.push_back("MessageBox " + box.Text);
    // The entry is already logged, so whatever the hook triggers appears after it, as with
    // messages that arrive while a box is open.
    if (onMessageBox)
      onMessageBox();
    return TMessageBoxAnswer::maOk;
  }
  void ShowAboutDialog() override {
    log.push_back("About");
    if (onAbout)
      onAbout();
  }
  void StretchPreview(const TBitmap &picture, const TRect &rect) override {
    log.push_back("StretchPreview " + std::to_string(picture.Width()) + "x" +
                  std::to_string(picture.Height()) + " into " + std::to_string(rect.Width()) + "x" +
                  std::to_string(rect.Height()));
  }
  bool RealizePalette() override {
    log.push_back("RealizePalette");
    // The attempt is logged before the throw, and paletteThrows wins over paletteChanges.
    if (paletteThrows)
      throw std::runtime_error("no palette");
    return paletteChanges;
  }

  TLog log;
  int cursorCount = 0;
  bool paletteChanges = false, paletteThrows = false;
  std::function<void()> onMessageBox, onAbout;

private:
  THostWindow handle_;
};

// Unless a test says otherwise, gMock makes CanVerify and Verify return false.
class TMockPasswordService : public IPasswordService {
public:
  MOCK_METHOD(bool, CanVerify, (), (override));
  MOCK_METHOD(bool, Verify, (THostWindow), (override));
  MOCK_METHOD(void, Change, (THostWindow), (override));
};

} // namespace vis::test
