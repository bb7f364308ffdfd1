#pragma once
#include "base/ansi_text.h"

#include <cstdint>
#include <span>
#include <string>

namespace vis {

// Where the temporary copy of a stored sound goes: the temporary folder followed by
// the file-name part of the stored name (without its folder).
std::string SoundCopyPath(const AnsiString &storedName);

// Replaces the file at path with data. False when the copy cannot be made.
bool WriteSoundCopy(const std::string &path, std::span<const uint8_t> data);

} // namespace vis
