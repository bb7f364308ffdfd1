/*
 * Converts a complete string to a nonzero id, refusing a leading sign because strtoul would accept
 * one and wrap negative numbers round.
 */
#include "platform/linux/window_id.h"

#include <cerrno>
#include <cstdlib>

namespace vis {

std::optional<unsigned long> ParseWindowId(const std::string &text) {
  if (text.empty() || text[0] == '-' || text[0] == '+')
    return std::nullopt;
  errno = 0;
  char *end = nullptr;
  const unsigned long id = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || end == text.c_str() || *end != '\0' || id == 0)
    return std::nullopt;
  return id;
}

} // namespace vis
