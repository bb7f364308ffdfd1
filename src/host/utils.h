#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vis {

// Upper-cases ASCII letters only, as the start-up code compares switches and extensions.
std::string UpperCaseAscii(std::string_view s);

// Reads an integer the way the start-up code reads a window handle: optional blanks
// and sign, then decimal digits, or hexadecimal digits after '$'. Reading stops at the
// first character that does not belong to the number; nothing readable gives 0.
// Values wrap to 32 bits as the platform's conversion does.
int32_t ParseLeadingInteger(std::string_view s);

} // namespace vis
