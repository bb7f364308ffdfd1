/*
 * Keeps one process-wide reader factory in an atomic pointer; a later registration replaces the
 * earlier one.
 */
#include "images/avi_source.h"

#include <atomic>

namespace vis {

namespace {
std::atomic<TAviSourceFactory> registered{nullptr};
} // namespace

void RegisterAviSourceFactory(TAviSourceFactory factory) {
  registered.store(factory);
}
TAviSourceFactory AviSourceFactory() {
  return registered.load();
}

} // namespace vis
