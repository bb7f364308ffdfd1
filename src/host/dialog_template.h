#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ansi_text.h"

namespace vis {

// Window styles the host's in-memory dialogs use.
inline constexpr uint32_t kDialogHeaderStyle =
    0x80C800C0; // popup, caption, sysmenu, modal frame, setfont
inline constexpr uint32_t kChildVisibleStyle = 0x50000000; // WS_CHILD | WS_VISIBLE
inline constexpr size_t kDialogTemplateCapacity = 65535;

// Atoms of the predefined control classes.
enum class TDialogClass : uint16_t {
  dcButton = 0x0080,
  dcStatic = 0x0082,
  dcScrollBar = 0x0084,
};

// The template would not fit its buffer (scene texts far beyond what a dialog shows).
class TDialogTemplateOverflow : public std::length_error {
public:
  using std::length_error::length_error;
};

// The next multiple of 4 at or after offset.
constexpr size_t AlignToDword(size_t offset) {
  return (offset + 3) & ~size_t{3};
}

struct TDialogHeader {
  uint32_t Style = kDialogHeaderStyle;
  uint16_t ItemCount = 0;
  int16_t X = 0, Y = 0, Width = 0, Height = 0;
  AnsiString Caption;
  uint16_t PointSize = 8;
  AnsiString FaceName;
};

// Writes the platform's standard in-memory dialog template (DLGTEMPLATE + DLGITEMTEMPLATEs,
// little-endian, 16-bit strings) into a bounded, zero-filled buffer. Offsets are counted from
// the template's start, which the buffer keeps 4-byte aligned.
class TDialogTemplateWriter {
public:
  explicit TDialogTemplateWriter(size_t capacity = kDialogTemplateCapacity);

  void WriteHeader(const TDialogHeader &header);
  // Appends one item at the next 4-byte boundary; coordinates are dialog units already.
  void AddDialogItem(uint32_t style, uint16_t id, std::string_view text, TDialogClass cls,
                     int16_t x, int16_t y, int16_t width, int16_t height);

  size_t Cursor() const { return cursor_; }
  // The template's bytes, from its start to the end of the last item.
  std::vector<uint8_t> Bytes() const;

private:
  void Put16(uint16_t v);
  void Put32(uint32_t v);
  void PutString(std::string_view ansi);
  void Reserve(size_t n) const;

  std::vector<uint8_t> buffer_;
  size_t cursor_ = 0;
};

} // namespace vis
