#pragma once
#include "host/open_address.h"

namespace vis {

// Opens web and mail addresses with the shell's verb "open": the user's browser or mail
// program. The host hands on only addresses it has checked, so no program or document
// of the author's choosing is ever started.
class TShellAddressOpener final : public IAddressOpener {
public:
  void Open(const std::string &address) override;
};

} // namespace vis
