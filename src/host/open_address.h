#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vis {

// What a port supplies to open a web or mail address (the desktop's browser or mail program).
class IAddressOpener {
public:
  virtual ~IAddressOpener() = default;
  // address: an absolute http, https, ftp or mailto address in UTF-8, already checked.
  virtual void Open(const std::string &address) = 0;
};

// The address an author's text stands for, or nothing when it is not one that may be opened:
// http://, https://, ftp:// (with something behind) or mailto: in any letter case, or text
// starting with "www." which is read as an http address. Surrounding blanks are dropped;
// blanks or control characters inside refuse the text. The text is ANSI (Windows-1252).
std::optional<std::string> SafeAddress(std::string_view ansiText);

// Hands a safe address to the opener; anything else is not opened. Nothing is reported either
// way (the desktop shows its own errors); the result only tells whether it was handed on.
bool OpenAddress(IAddressOpener &opener, std::string_view ansiText);

} // namespace vis
