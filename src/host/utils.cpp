/*
 * Byte-wise text helpers that know only ASCII and ignore the locale. Neither keeps state nor
 * reports an error.
 */
#include "host/utils.h"

namespace vis {

std::string UpperCaseAscii(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int32_t ParseLeadingInteger(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  // Unsigned arithmetic lets long input wrap instead of overflowing a signed type: "4294967295"
  // comes out as -1.
  uint32_t value = 0;
  if (i < s.size() && s[i] == '$') {
    ++i;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        break;
      value = value * 16 + static_cast<uint32_t>(d);
    }
  } else {
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      value = value * 10 + static_cast<uint32_t>(s[i] - '0');
  }
  // Negating the unsigned value also wraps. "-$10" gives -16, and a lone "-" or "$" leaves 0.
  if (negative)
    value = 0u - value;
  return static_cast<int32_t>(value);
}

} // namespace vis
