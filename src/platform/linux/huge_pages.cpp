#include "platform/linux/huge_pages.h"

#include "base/pixel_memory.h"

#include <sys/mman.h>

namespace vis {

namespace {
void AdviseHugePages(void *block, size_t bytes) {
#ifdef MADV_HUGEPAGE
  madvise(block, bytes, MADV_HUGEPAGE); // advice only: refused, the pages come small
#else
  (void)block;
  (void)bytes;
#endif
}
} // namespace

void InstallHugePageAdvice() {
  SetLargeBlockAdvice(&AdviseHugePages);
}

} // namespace vis
