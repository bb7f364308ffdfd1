/*
 * Splits a command line in one pass, dropping quotes as it goes.
 */
#include "host/command_line.h"

namespace vis {

namespace {
bool IsSeparator(char c) {
  // Without the cast, bytes from 0x80 up would count as separators where char is signed.
  return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsSeparator(line[i]))
      ++i;
    if (i >= line.size())
      break;
    std::string arg;
    bool quoted = false;
    // A lone pair of quotes yields an empty argument; an unclosed quote runs to the end of the
    // line.
    for (; i < line.size() && (quoted || !IsSeparator(line[i])); ++i) {
      if (line[i] == '"')
        quoted = !quoted;
      else
        arg += line[i];
    }
    args.push_back(std::move(arg));
  }
  return args;
}

} // namespace vis
