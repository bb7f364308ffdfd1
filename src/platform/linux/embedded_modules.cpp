/*
 * Puts the bytes of two module files into the program's read-only data while it is assembled and
 * hands them out as spans, without copying. Each macro use defines a start and an end label, which
 * the accessors turn into a range.
 */
#include "platform/linux/embedded_modules.h"

// The build names the module files (VISTRELLE_DESKTOP_MODULE, VISTRELLE_MEDIA_MODULE);
// the assembler copies them in. Hidden: nothing outside needs these names.
#define VISTRELLE_EMBED(symbol, file)                                                              \
  __asm__(".section .rodata." #symbol ",\"a\",@progbits\n"                                         \
          ".balign 64\n"                                                                           \
          ".hidden " #symbol "\n"                                                                  \
          ".hidden " #symbol "_end\n" #symbol ":\n"                                                \
          ".incbin \"" file "\"\n" #symbol "_end:\n"                                               \
          ".previous\n")

VISTRELLE_EMBED(vistrelle_desktop_module_image, VISTRELLE_DESKTOP_MODULE);
VISTRELLE_EMBED(vistrelle_media_module_image, VISTRELLE_MEDIA_MODULE);

extern "C" {
// C linkage keeps the names equal to the assembler labels. They are arrays, not pointers, because
// a label is itself the address of the bytes.
extern const uint8_t vistrelle_desktop_module_image[], vistrelle_desktop_module_image_end[];
extern const uint8_t vistrelle_media_module_image[], vistrelle_media_module_image_end[];
}

namespace vis {

std::span<const uint8_t> DesktopModuleImage() {
  // The end label sits just past the last byte, so labels at 0x1000 and 0x1400 give 1024 bytes.
  return {vistrelle_desktop_module_image, vistrelle_desktop_module_image_end};
}

std::span<const uint8_t> MediaModuleImage() {
  return {vistrelle_media_module_image, vistrelle_media_module_image_end};
}

} // namespace vis
