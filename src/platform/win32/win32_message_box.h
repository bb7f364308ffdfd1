#pragma once
#include "host/host_port.h"
#include "platform/win32/win32_api.h"

namespace vis {

// A message box of the system, owned by owner (or none); Return answers the default
// button, which is No in the Yes/No boxes.
TMessageBoxAnswer ShowWin32MessageBox(const TMessageBox &box, HWND owner);

} // namespace vis
