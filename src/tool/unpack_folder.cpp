/*
 * Writes the files of an unpacked scene into one folder under clean names. The constructor creates
 * or checks the folder; Add cleans a wanted name, numbers it until it is free and passes it to
 * Write, which checks it and writes the file. taken_ holds the used names in folded form. Fixed
 * names should be reserved or written before Add runs, or Add may hand them out first.
 */
#include "tool/unpack_folder.h"

#include "base/ansi_text.h"
#include "base/temp_files.h"
#include "tool/file_output.h"
#include "tool/tool_common.h"

#include <cctype>
#include <cstring>
#include <filesystem>

namespace vis::tool {

namespace {
constexpr size_t kMaxNameBytes = 120;
#if defined(_WIN32)
constexpr const char *kSeparators = "/\\";
#else
constexpr const char *kSeparators = "/";
#endif

// "clip.avi" with 2 gives "clip-2.avi"; a name without a dot, or with its last dot in front, gets
// the number at its end.
std::string Numbered(const std::string &name, int n) {
  const size_t dot = name.rfind('.');
  const std::string suffix = "-" + std::to_string(n);
  if (dot == std::string::npos || dot == 0)
    return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}
} // namespace

std::string CleanFileName(const std::string &stored, const std::string &fallback) {
  const std::string_view name = LastPathPart(stored);
  std::string out;
  for (const char ch : name) {
    // Where char is signed, bytes from 0x80 up would be negative and be dropped as control
    // characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F)
      continue;
    out.push_back(std::strchr(":*?\"<>|", ch) && ch ? '_' : ch);
  }
  while (!out.empty() && (out.front() == '.' || out.front() == ' '))
    out.erase(0, 1);
  // Windows drops dots and spaces at the end, so two such names could meet in one file.
  while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
    out.pop_back();
  out = AnsiToUtf8(out);
  if (out.size() > kMaxNameBytes) {
    const size_t dot = out.rfind('.');
    std::string ext = dot != std::string::npos && out.size() - dot <= 8 ? out.substr(dot) : "";
    size_t keep = kMaxNameBytes - ext.size();
    // out[keep] is the first byte cut off; a UTF-8 continuation byte there means the cut falls
    // inside a character. A 130-byte name ending in ".avi" keeps at most 116 + 4 bytes.
    while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80)
      --keep; // do not cut a character in two
    out = out.substr(0, keep) + ext;
  }
  return out.empty() ? fallback : out;
}

TUnpackFolder::TUnpackFolder(const std::string &path, bool overwrite)
    : path_(path), overwrite_(overwrite) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directory(path, ec);
  if (ec)
    throw UsageError("cannot create " + path + ": " + ec.message());
  if (!fs::is_directory(path, ec))
    throw UsageError(path + " is not a folder");
  const bool empty = fs::directory_iterator(path, ec) == fs::directory_iterator();
  // An iterator that failed to open also equals the end, so empty means nothing until ec is
  // checked.
  if (ec)
    throw UsageError("cannot open folder " + path + ": " + ec.message());
  if (!overwrite && !empty)
    throw RefusedOutput(path, TOutputInTheWay::FolderNotEmpty);
}

std::string TUnpackFolder::Folded(const std::string &name) {
  std::string f = name;
  for (char &c : f)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return f;
}

std::string TUnpackFolder::Add(const std::string &wanted, std::span<const uint8_t> bytes) {
  const std::string base = CleanFileName(wanted, "file");
  std::string name = base;
  // Numbers are added to base, so "clip-2.avi" is followed by "clip-3.avi", not "clip-2-3.avi".
  for (int n = 2; taken_.count(Folded(name)); ++n)
    name = Numbered(base, n);
  taken_.insert(Folded(name));
  Write(name, bytes);
  return name;
}

void TUnpackFolder::Write(const std::string &name, std::span<const uint8_t> bytes) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(kSeparators) != std::string::npos)
    throw UsageError("refusing the file name \"" + name + "\"");
  taken_.insert(Folded(name));
  // A link under this name is replaced, never written through; anything else that is
  // not a regular file is refused.
  WriteFileSafely(path_ + "/" + name, bytes, overwrite_);
}

} // namespace vis::tool
