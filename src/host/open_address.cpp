/*
 * Decides whether a text may be opened as an address and passes only accepted ones on. The text is
 * trimmed, checked for length and characters, then matched against a fixed list of schemes; the
 * result is converted to UTF-8 last, so the checks work on the ANSI form.
 */
#include "host/open_address.h"

#include <array>

#include "base/ansi_text.h"
#include "host/dialog_template.h"

namespace vis {

namespace {

constexpr size_t kMaxAddress = 2048;

// The prefix must be lower case, since only s is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i])
      return false;
  }
  return true;
}

// Blanks, controls (C0, DEL, C1) and the no-break space have no place in an address.
bool HasForbiddenCharacter(std::string_view ansi) {
  // Decoding first matters: byte 0x80 is the euro sign, U+20AC, and passes, while byte 0xA0 stays
  // U+00A0 and is refused.
  for (char16_t u : AnsiToUtf16(ansi))
    if (u <= 0x20 || (u >= 0x7F && u <= 0xA0))
      return true;
  return false;
}

} // namespace

std::optional<std::string> SafeAddress(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  if (text.empty() || text.size() > kMaxAddress || HasForbiddenCharacter(text))
    return std::nullopt;

  static constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "ftp://",
                                                               "mailto:"};
  for (std::string_view scheme : kSchemes)
    if (StartsWithNoCase(text, scheme))
      return text.size() > scheme.size() ? std::optional(AnsiToUtf8(text)) : std::nullopt;
  if (StartsWithNoCase(text, "www.") && text.size() > 4)
    return "http://" + AnsiToUtf8(text);
  return std::nullopt;
}

bool OpenAddress(IAddressOpener &opener, std::string_view ansiText) {
  const auto address = SafeAddress(ansiText);
  if (!address)
    return false;
  opener.Open(*address);
  return true;
}

} // namespace vis
