#pragma once
#include "host/host_messages.h"

#include <cstdint>

namespace vis {

// A window message of the saver window in the host's form; messages the host does not
// react to come back as hmOther (default processing only).
THostMessage TranslateSaverMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

} // namespace vis
