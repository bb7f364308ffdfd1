/*
 * Turns the checksum result of a program file into a decision and the text to show. The setting is
 * asked first, so a skipped check never opens the file. Asking the user is left to the caller.
 */
#include "scenefile/file_integrity.h"

#include "base/errors.h"

namespace vis {

std::string FileNameOf(const std::string &path) {
  const auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

IntegrityDecision CheckFileIntegrity(const std::string &programPath,
                                     const std::function<bool()> &crcChecked,
                                     const std::string &displayName) {
  IntegrityDecision d;
  if (crcChecked && crcChecked()) {
    d.Skipped = true;
    return d;
  }
  try {
    // A failure while reading lands in the same handler as one while opening, so both give
    // CannotOpen.
    TFileStream file(programPath);
    d.Details = ComputeFileChecksum(file);
  } catch (const std::exception &) {
    d.Action = IntegrityDecision::Kind::CannotOpen;
    d.Message = "Cannot open " + programPath + " file.";
    return d;
  }
  // Action still holds its default, Proceed.
  if (d.Details.Ok())
    return d;
  d.Action = IntegrityDecision::Kind::Corrupted;
  d.Message = "File " + (displayName.empty() ? FileNameOf(programPath) : displayName) +
              " is corrupted. \r" +
              "Probably you have not completed file downloading or some errors occured during "
              "the download process.\r\rDo you want to proceed anyway?";
  return d;
}

} // namespace vis
