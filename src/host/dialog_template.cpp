/*
 * Serialises a dialog into the in-memory layout the platform reads, one little-endian 16-bit word
 * at a time at a moving cursor. WriteHeader must come first because it rewinds that cursor; each
 * AddDialogItem call then appends behind it, and Bytes copies out what lies before it.
 */
#include "host/dialog_template.h"

namespace vis {

TDialogTemplateWriter::TDialogTemplateWriter(size_t capacity) : buffer_(capacity, 0) {}

// The cursor never passes the buffer's end, so the subtraction cannot wrap, whereas adding n to
// the cursor could overflow for a huge n.
void TDialogTemplateWriter::Reserve(size_t n) const {
  if (n > buffer_.size() - cursor_)
    throw TDialogTemplateOverflow("dialog template does not fit its buffer");
}

void TDialogTemplateWriter::Put16(uint16_t v) {
  Reserve(2);
  buffer_[cursor_++] = static_cast<uint8_t>(v);
  buffer_[cursor_++] = static_cast<uint8_t>(v >> 8);
}

void TDialogTemplateWriter::Put32(uint32_t v) {
  Put16(static_cast<uint16_t>(v));
  Put16(static_cast<uint16_t>(v >> 16));
}

void TDialogTemplateWriter::PutString(std::string_view ansi) {
  Reserve(2 * (ansi.size() + 1));
  for (char16_t u : AnsiToUtf16(ansi))
    Put16(u);
  Put16(0);
}

// ItemCount is written as given and not compared with later AddDialogItem calls, so the caller
// must make the two agree.
void TDialogTemplateWriter::WriteHeader(const TDialogHeader &h) {
  cursor_ = 0;
  Put32(h.Style);
  Put32(0); // extended style
  Put16(h.ItemCount);
  Put16(static_cast<uint16_t>(h.X));
  Put16(static_cast<uint16_t>(h.Y));
  Put16(static_cast<uint16_t>(h.Width));
  Put16(static_cast<uint16_t>(h.Height));
  Put16(0); // no menu
  Put16(0); // default dialog class
  PutString(h.Caption);
  Put16(h.PointSize);
  PutString(h.FaceName);
}

void TDialogTemplateWriter::AddDialogItem(uint32_t style, uint16_t id, std::string_view text,
                                          TDialogClass cls, int16_t x, int16_t y, int16_t width,
                                          int16_t height) {
  const size_t aligned = AlignToDword(cursor_);
  Reserve(aligned - cursor_);
  // A cursor at 58 moves to 60, for example.
  cursor_ = aligned; // the gap stays zero
  Put32(style | kChildVisibleStyle);
  Put32(0); // extended style
  Put16(static_cast<uint16_t>(x));
  Put16(static_cast<uint16_t>(y));
  Put16(static_cast<uint16_t>(width));
  Put16(static_cast<uint16_t>(height));
  Put16(id);
  // Marks the next word as a class atom instead of the first character of a class name.
  Put16(0xFFFF);
  Put16(static_cast<uint16_t>(cls));
  PutString(text);
  Put16(0); // no creation data
}

std::vector<uint8_t> TDialogTemplateWriter::Bytes() const {
  return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(cursor_)};
}

} // namespace vis
