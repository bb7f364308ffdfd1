#pragma once
// GoogleTest goes first: Xlib's macros (None, Bool, Status) would break its templates.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vis::test {

// A program started by a test; ended (SIGKILL) if it still runs when the object goes.
class TChildProcess {
public:
  TChildProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env) {
    pid_ = fork();
    if (pid_ == 0) {
      for (const std::string &e : env)
        putenv(strdup(e.c_str()));
      const int devnull = open("/dev/null", O_RDWR);
      dup2(devnull, 0);
      std::vector<char *> args;
      for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~TChildProcess() {
    if (Running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  TChildProcess(const TChildProcess &) = delete;
  TChildProcess &operator=(const TChildProcess &) = delete;

  pid_t Pid() const { return pid_; }
  bool Running() {
    if (pid_ <= 0 || exited_)
      return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return false;
    }
    return true;
  }
  // The exit code, once it has ended within the wait; none if it still runs.
  std::optional<int> WaitExit(int timeoutMs) {
    for (int waited = 0; Running() && waited < timeoutMs; waited += 20)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Running())
      return std::nullopt;
    return code_;
  }
  void Signal(int sig) {
    if (Running())
      kill(pid_, sig);
  }

private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int code_ = -1;
};

// Runs a program to its end and gives its exit code.
inline int RunToEnd(const std::vector<std::string> &argv, const std::vector<std::string> &env) {
  TChildProcess child(argv, env);
  return child.WaitExit(10000).value_or(-1);
}

// A virtual X server of its own, on a display number it picks itself (-displayfd),
// with a client connection for the test. Ok() is false when it cannot start.
class TXvfbSession {
public:
  TXvfbSession(int width, int height) : width_(width), height_(height) {
    int fds[2];
    if (pipe(fds) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_RDWR);
      dup2(devnull, 1);
      dup2(devnull, 2);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char *>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n')
        break;
      number += c;
    }
    close(fds[0]);
    if (number.empty())
      return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
  }
  ~TXvfbSession() {
    windowManager_.reset();
    if (display_)
      XCloseDisplay(display_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TXvfbSession(const TXvfbSession &) = delete;
  TXvfbSession &operator=(const TXvfbSession &) = delete;

  bool Ok() const { return display_ != nullptr; }
  Display *Get() const { return display_; }
  const std::string &Name() const { return name_; }
  std::string Env() const { return "DISPLAY=" + name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The screen's pixel at x, y as 0x00RRGGBB.
  uint32_t PixelAt(int x, int y) {
    XImage *image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
      return 0xFFFFFFFF;
    const uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }
  // Waits until the pixel shows colour; false when it did not within the wait.
  bool WaitForColour(int x, int y, uint32_t colour, int timeoutMs = 10000) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
      if (PixelAt(x, y) == colour)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Writes the screen as an X window dump (xwd format is what ImageMagick reads too).
  void SaveScreenshot(const std::string &path) {
    const std::string cmd =
        "DISPLAY=" + name_ + " xwd -root -silent | convert xwd:- " + path + " 2>/dev/null";
    [[maybe_unused]] const int rc = std::system(cmd.c_str());
  }
  // A plain window of another client (this test), mapped, filled with colour.
  Window MakeWindow(int x, int y, int w, int h, uint32_t colour) {
    const Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), 0, 0, colour);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
    XMapRaised(display_, window);
    XSync(display_, False);
    return window;
  }
  // Whether a mapped top-level window has this name.
  bool HasMappedWindow(const char *name) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        char *title = nullptr;
        XWindowAttributes a{};
        if (XFetchName(display_, children[i], &title) && title) {
          found = std::strcmp(title, name) == 0 &&
                  XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable;
          XFree(title);
        }
      }
      if (children)
        XFree(children);
    }
    return found;
  }

  // Waits until a visible window has this name (a regular expression, as xdotool
  // takes it). Polls: under a window manager a search can fail while windows are
  // being framed.
  bool WaitForWindowNamed(const std::string &name, int timeoutMs = 20000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
      if (RunToEnd({"xdotool", "search", "--onlyvisible", "--name", name}, {Env()}) == 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // Starts openbox on this server, as a user's small window manager; false when it is
  // not installed or does not take over the screen within the wait.
  bool StartWindowManager() {
    if (std::system("command -v openbox >/dev/null 2>&1") != 0)
      return false;
    windowManager_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"}, std::vector<std::string>{Env()});
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    for (int waited = 0; waited < 10000 && windowManager_->Running(); waited += 50) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char *data = nullptr;
      const int status =
          XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                             AnyPropertyType, &type, &format, &count, &after, &data);
      if (data)
        XFree(data);
      if (status == Success && count > 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

private:
  int width_, height_;
  std::unique_ptr<TChildProcess> windowManager_; // ends before the server
  pid_t pid_ = -1;
  std::string name_;
  Display *display_ = nullptr;
};

} // namespace vis::test
