#pragma once
#include "images/picture.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vis {

// A file name pattern for numbered pictures that cannot be used.
class ESequencePatternError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// The name of picture `number` of a sequence. The pattern is read the way printf would
// read it, but only these directives are accepted: one "%d" with an optional zero flag
// and width ("%d", "%4d", "%04d"), and "%%" for a percent sign. A pattern without a
// number gets "_%05d" before its extension ("out.png" -> "out_00001.png"), or at the
// end when the file name has none. Anything else after a percent sign, a second
// number, or a width above 20 throws ESequencePatternError. The pattern never reaches
// a printf-style function.
std::string SequenceFileName(const std::string &pattern, uint64_t number);

// Checks a pattern up front: throws as SequenceFileName would.
void CheckSequencePattern(const std::string &pattern);

// Writes pictures as numbered PNG files, the first one numbered firstNumber. Without
// `replace`, a file already under a picture's name is kept (TOutputExists).
class TPngSequence {
public:
  explicit TPngSequence(std::string pattern, uint64_t firstNumber = 1, bool replace = true);

  // Writes the next picture (TFileError when the file cannot be written) and returns
  // the name it was written under.
  std::string Add(const TBitmap &picture);
  // The name the next picture will get.
  std::string NextFileName() const { return SequenceFileName(pattern_, next_); }
  uint64_t Count() const { return count_; }

private:
  std::string pattern_;
  uint64_t next_;
  uint64_t count_ = 0;
  bool replace_;
};

} // namespace vis
