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
  TXdgAddressOpener() = default;
  TXdgAddressOpener(const TXdgAddressOpener &) = delete;
  TXdgAddressOpener &operator=(const TXdgAddressOpener &) = delete;
  ~TXdgAddressOpener() override;

  void Open(const std::string &address) override;

private:
  void ReapFinished();
  std::vector<pid_t> children_;
};

} // namespace vis
