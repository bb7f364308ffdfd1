#pragma once
#include "scenefile/file_checksum.h"

#include <functional>
#include <string>

namespace vis {

// What the start-up check decided, with the texts the host shows.
struct IntegrityDecision {
  enum class Kind {
    Proceed,    // checked and good, or skipped through the "CRC Checked" setting
    CannotOpen, // show Message (error box, OK) and end the program
    Corrupted,  // ask Message (error box, Yes/No, No default): Yes goes on, No ends
  };
  Kind Action = Kind::Proceed;
  std::string Message; // ANSI text, caption "Error"
  bool Skipped = false;
  FileChecksumResult Details;
};

// crcChecked reads the saver's "CRC Checked" setting without creating its key;
// it may be empty (no settings, as for the tool). displayName is the file's name in
// the corruption question; empty: the name in programPath.
IntegrityDecision CheckFileIntegrity(const std::string &programPath,
                                     const std::function<bool()> &crcChecked,
                                     const std::string &displayName = {});

// Joins the decision and the user's answer to the corruption question.
inline bool ProceedAfterCheck(const IntegrityDecision &d, bool answeredYes) {
  switch (d.Action) {
  case IntegrityDecision::Kind::Proceed:
    return true;
  case IntegrityDecision::Kind::CannotOpen:
    return false;
  case IntegrityDecision::Kind::Corrupted:
    return answeredYes;
  }
  return false;
}

// The file name of a path without its directory (either separator).
std::string FileNameOf(const std::string &path);

} // namespace vis
