#include "platform/linux/xdg_address_opener.h"

#include <algorithm>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace vis {

TXdgAddressOpener::~TXdgAddressOpener() {
  ReapFinished();
}

void TXdgAddressOpener::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r != 0; // finished, or no longer ours
  });
}

void TXdgAddressOpener::WaitForChildren() {
  for (pid_t pid : children_) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

void TXdgAddressOpener::Open(const std::string &address) {
  ReapFinished();
  std::string program = program_;
  std::string arg = address;
  char *argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // A failure to start is not reported, as a desktop without an opener shows nothing either.
  if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) == 0)
    children_.push_back(pid);
}

} // namespace vis
