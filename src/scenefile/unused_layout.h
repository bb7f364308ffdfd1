#pragma once
#include "base/byte_reader.h"
#include "base/byte_writer.h"

#include <cstdint>
#include <span>

namespace vis {

// A group of stored fields that playback does not read, named by one letter per field
// in stored order: S counted string, L string list, B byte, I int32. An empty layout
// stands for bytes of any shape.

// Reads past the group's fields with plain reads (a short stream ends them early).
void SkipUnusedFields(ByteReader &r, const char *layout);
// The group's empty encoding: empty texts and lists, zero bytes and numbers.
void WriteEmptyFields(ByteWriter &w, const char *layout);
// Whether bytes hold exactly the group's fields.
bool MatchesLayout(std::span<const uint8_t> bytes, const char *layout);

} // namespace vis
