#pragma once

namespace vis {

// Large pictures ask the kernel for transparent huge pages (where it grants them
// on request only, as most distributions set it up).
void InstallHugePageAdvice();

} // namespace vis
