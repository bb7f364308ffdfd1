#pragma once
#include <set>
#include <span>
#include <string>

namespace vis::tool {

// The folder that unpack writes into. Every file lands directly in it under a clean,
// unique name, through TOutputFile (base/file_access.h): existing entries are never
// followed (a symbolic link in the folder is replaced, not written through).
class TUnpackFolder {
public:
  // Creates the folder when missing; refuses a folder that is not empty unless
  // overwrite is set (UsageError).
  TUnpackFolder(const std::string &path, bool overwrite);

  // Writes bytes under a name made from wanted (folders, control characters and
  // dots in front dropped, "-2", "-3"... added when taken); returns that name.
  std::string Add(const std::string &wanted, std::span<const uint8_t> bytes);
  // Writes exactly this name (a fixed name such as scene.json).
  void Write(const std::string &name, std::span<const uint8_t> bytes);
  // Keeps a name from being handed out by Add.
  void Reserve(const std::string &name) { taken_.insert(Folded(name)); }

  const std::string &Path() const { return path_; }

private:
  static std::string Folded(const std::string &name);
  std::string path_;
  bool overwrite_;
  std::set<std::string> taken_;
};

// A name fit for a file in a folder: the last path part of stored (an ANSI name,
// turned into UTF-8), without control characters, separators or leading dots;
// fallback when nothing is left.
std::string CleanFileName(const std::string &stored, const std::string &fallback);

} // namespace vis::tool
