/*
 * Turns a file name pattern into numbered names and saves pictures under them. Parse splits the
 * pattern around its number, and SequenceFileName joins the parts again with the formatted number
 * between them. TPngSequence checks its pattern on construction, so a bad one throws before a
 * picture is written.
 */
#include "platform/headless/png_sequence.h"

#include "images/png_file.h"

#include <optional>

namespace vis {
namespace {

constexpr int kMaxWidth = 20; // digits of the largest 64-bit number

struct TNumberField {
  int Width = 0;
  bool ZeroPad = false;
};

// A pattern split around its number: Prefix, the number, Suffix (percent signs decoded).
struct TParsedPattern {
  std::string Prefix, Suffix;
  TNumberField Field;
};

[[noreturn]] void Refuse(const std::string &pattern, const std::string &why) {
  throw ESequencePatternError("file name pattern '" + pattern + "': " + why);
}

TParsedPattern Parse(const std::string &pattern) {
  if (pattern.empty())
    Refuse(pattern, "empty");
  TParsedPattern parsed;
  std::optional<TNumberField> field;
  // Literal text goes to Prefix until a number directive redirects it to Suffix.
  std::string *out = &parsed.Prefix;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      *out += pattern[i];
      continue;
    }
    const size_t start = i++;
    if (i < pattern.size() && pattern[i] == '%') {
      *out += '%';
      continue;
    }
    TNumberField f;
    // Just the first zero is the flag; in "%004d" the second one counts as a width digit, giving
    // width 4.
    if (i < pattern.size() && pattern[i] == '0') {
      f.ZeroPad = true;
      ++i;
    }
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
      f.Width = f.Width * 10 + (pattern[i] - '0');
      // Checked after each digit, so Width can reach 209 at most and cannot overflow.
      if (f.Width > kMaxWidth)
        Refuse(pattern, "number width above " + std::to_string(kMaxWidth));
      ++i;
    }
    if (i >= pattern.size() || pattern[i] != 'd')
      Refuse(pattern, "'" + pattern.substr(start, i + 1 - start) +
                          "' is not a number directive (only %d, %0Nd and %% are allowed)");
    if (field)
      Refuse(pattern, "more than one number directive");
    field = f;
    out = &parsed.Suffix;
  }
  if (field) {
    parsed.Field = *field;
    return parsed;
  }
  // No number: it goes in front of the file name's extension.
  const std::string &name = parsed.Prefix;
  const size_t slash = name.find_last_of('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.find_last_of('.');
  // A dot in a directory does not count either: "a.b/out" has its dot at 1 and its base at 4, and
  // becomes "a.b/out_00001".
  if (dot != std::string::npos && dot > base) { // ".png" alone is a name, not an extension
    // Copied before the resize, because name refers to Prefix itself.
    parsed.Suffix = name.substr(dot);
    parsed.Prefix.resize(dot);
  }
  parsed.Prefix += '_';
  parsed.Field = {5, true};
  return parsed;
}

std::string FormatNumber(uint64_t number, TNumberField f) {
  std::string digits = std::to_string(number);
  // Width is a minimum: 1234 in width 3 stays "1234".
  if (static_cast<int>(digits.size()) < f.Width)
    digits.insert(0, f.Width - digits.size(), f.ZeroPad ? '0' : ' ');
  return digits;
}

} // namespace

std::string SequenceFileName(const std::string &pattern, uint64_t number) {
  const TParsedPattern p = Parse(pattern);
  return p.Prefix + FormatNumber(number, p.Field) + p.Suffix;
}

void CheckSequencePattern(const std::string &pattern) {
  Parse(pattern);
}

TPngSequence::TPngSequence(std::string pattern, uint64_t firstNumber, bool replace)
    : pattern_(std::move(pattern)), next_(firstNumber), replace_(replace) {
  CheckSequencePattern(pattern_);
}

std::string TPngSequence::Add(const TBitmap &picture) {
  std::string name = SequenceFileName(pattern_, next_);
  SavePng(picture, name, replace_);
  // Reached only if SavePng did not throw, so a failed picture uses up no number and the next call
  // tries the same name.
  ++next_;
  ++count_;
  return name;
}

} // namespace vis
