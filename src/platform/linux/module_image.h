#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace vis {

// A module that cannot be loaded; the text is the loader's reason, for instance the
// library that is missing.
class TModuleError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Loads a shared object from its image in memory: from an anonymous memory file, or where
// /proc is missing from a file in the temporary folder that goes again at once. Its
// symbols are all bound now, so that a missing library or symbol shows here rather than
// in the middle of a run. The module stays loaded for the rest of the process. Throws
// TModuleError.
void *LoadModuleImage(std::span<const uint8_t> image, const std::string &name);

// The address of a symbol the module exports; throws TModuleError when it has none.
void *ModuleSymbol(void *module, const char *symbol);

} // namespace vis
