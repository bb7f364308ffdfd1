#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "host/open_address.h"

namespace vis {

// Opens addresses with the desktop's xdg-open, started directly (no shell) with the address as
// its one argument. It does not wait for it; finished children are collected later.
class TXdgAddressOpener : public IAddressOpener {
public:
  // program: the opener to start, looked up on PATH unless it holds a slash.
  explicit TXdgAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  TXdgAddressOpener(const TXdgAddressOpener &) = delete;
  TXdgAddressOpener &operator=(const TXdgAddressOpener &) = delete;
  ~TXdgAddressOpener() override;

  void Open(const std::string &address) override;
  // Waits for the openers started so far (an orderly end; the dialogs never wait).
  void WaitForChildren();

private:
  void ReapFinished();
  std::string program_;
  std::vector<pid_t> children_;
};

} // namespace vis
