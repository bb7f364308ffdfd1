/*
 * Names, creates and cleans up temporary files in one process-wide folder. A name stored in a
 * scene is sanitized and given the marker by SoundTempName or ClipTempName; CreateTempFile then
 * creates the file exclusively and returns it with a writer, which CopyToTempFile can fill.
 * TTempFile deletes its file when destroyed, while SweepTempFiles finds leftovers by the marker,
 * so the marker has to be set before names are made or swept.
 */
#include "base/temp_files.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace vis {

namespace {

// TempFileMarker hands out a reference to this object, so a later SetTempFileMarker also changes
// what earlier callers see through theirs.
AnsiString &MarkerStorage() {
  static AnsiString marker{kTempFileMarkerBase};
  return marker;
}

struct TFolderRegistry {
  std::mutex lock;
  std::shared_ptr<TTempFolder> folder;
};

TFolderRegistry &Registry() {
  static TFolderRegistry registry;
  return registry;
}

// Long names are cut so that the tick and the marker still fit in a file name.
constexpr size_t kMaxNameLength = 200;
constexpr size_t kMaxExtensionLength = 16;

// Keeps a short extension when cutting: 250 characters ending in ".wav" become the first 196 plus
// ".wav". An extension of more than 16 characters, dot included, is cut like the rest of the name.
std::string CutToLength(std::string name) {
  if (name.size() <= kMaxNameLength)
    return name;
  const size_t dot = name.rfind('.');
  std::string ext;
  if (dot != std::string::npos && name.size() - dot <= kMaxExtensionLength)
    ext = name.substr(dot);
  return name.substr(0, kMaxNameLength - ext.size()) + ext;
}

std::string NumberedName(std::string_view name, int n) {
  const size_t dot = name.rfind('.');
  const std::string suffix = "-" + std::to_string(n);
  // A leading dot does not start an extension: ".wav" becomes ".wav-1", not "-1.wav".
  if (dot == std::string_view::npos || dot == 0)
    return std::string(name) + suffix;
  return std::string(name.substr(0, dot)) + suffix + std::string(name.substr(dot));
}

constexpr int kMaxNumberedNames = 999;

} // namespace

const AnsiString &TempFileMarker() {
  return MarkerStorage();
}
void SetTempFileMarker(AnsiString marker) {
  MarkerStorage() = std::move(marker);
}

std::string_view LastPathPart(std::string_view name) {
  const size_t sep = name.find_last_of("/\\");
  if (sep != std::string_view::npos)
    name.remove_prefix(sep + 1);
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // Covers a drive without a separator, as in "C:bell.wav"; in "C:\bell.wav" the step above has
  // already removed it.
  if (name.size() >= 2 && name[1] == ':' && isLetter(name[0]))
    name.remove_prefix(2);
  return name;
}

std::string SanitizeFileName(const AnsiString &stored, std::string_view fallback) {
  const std::string_view name = LastPathPart(stored);
  std::string out;
  out.reserve(name.size());
  for (const char ch : name) {
    // Where char is signed, bytes from 0x80 up are negative and would be dropped as control
    // characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F)
      continue;
    // A colon names a data stream on some file systems: keep it out of names.
    out.push_back(c == ':' ? '_' : ch);
  }
  // Tested after the filtering, because dropping a control character from between two dots can
  // leave "..".
  if (out.empty() || out == "." || out == "..")
    return std::string(fallback);
  return CutToLength(std::move(out));
}

std::shared_ptr<TTempFolder> TempFolder() {
  auto &r = Registry();
  std::lock_guard guard(r.lock);
  // The caller gets its own shared reference, so the folder stays alive for it even if
  // SetTempFolder replaces it meanwhile.
  return r.folder;
}

void SetTempFolder(std::shared_ptr<TTempFolder> folder) {
  auto &r = Registry();
  std::lock_guard guard(r.lock);
  r.folder = std::move(folder);
}

TTempFile::TTempFile(std::shared_ptr<TTempFolder> folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

TTempFile::~TTempFile() {
  Remove();
}

TTempFile::TTempFile(TTempFile &&other) noexcept
    : folder_(std::move(other.folder_)), name_(std::move(other.name_)) {
  other.folder_.reset();
  other.name_.clear();
}

TTempFile &TTempFile::operator=(TTempFile &&other) noexcept {
  if (this != &other) {
    // The file held so far is deleted before the other one is taken over; the emptied source then
    // deletes nothing when it goes.
    Remove();
    folder_ = std::move(other.folder_);
    name_ = std::move(other.name_);
    other.folder_.reset();
    other.name_.clear();
  }
  return *this;
}

std::string TTempFile::Path() const {
  return folder_ ? folder_->PathOf(name_) : std::string();
}

void TTempFile::Remove() {
  if (folder_)
    folder_->Remove(name_);
  folder_.reset();
  name_.clear();
}

std::optional<TCreatedTempFile> CreateTempFile(const std::shared_ptr<TTempFolder> &folder,
                                               std::string_view name, TNameClash clash) {
  if (!folder)
    return std::nullopt;
  const int tries = clash == TNameClash::Number ? kMaxNumberedNames + 1 : 1;
  for (int n = 0; n < tries; ++n) {
    const std::string candidate = n == 0 ? std::string(name) : NumberedName(name, n);
    bool taken = false;
    auto writer = folder->CreateExclusive(candidate, &taken);
    // If the result is dropped, its members go in reverse order: Writer closes the file before
    // File deletes it.
    if (writer)
      return TCreatedTempFile{TTempFile(folder, candidate), std::move(writer)};
    // Another number helps only against an existing entry; after a different failure the search
    // ends at once.
    if (!taken)
      break;
  }
  return std::nullopt;
}

bool CopyToTempFile(TStream &source, int64_t size, TTempWriter &writer) {
  std::array<uint8_t, 64 * 1024> block;
  while (size > 0) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(size, block.size()));
    const size_t got = source.Read(block.data(), want);
    // A failure leaves the bytes copied so far in the file; removing it is up to the owner of the
    // TTempFile.
    if (got == 0 || !writer.Write(std::span(block.data(), got)))
      return false;
    size -= static_cast<int64_t>(got);
  }
  return true;
}

std::string SoundTempName(const AnsiString &stored) {
  // The marker goes first: the stored name's extension stays last, for the players
  // that choose a decoder by it.
  return TempFileMarker() + SanitizeFileName(stored, "sound.wav");
}

std::string ClipTempName(uint32_t tick, const AnsiString &stored) {
  return std::to_string(tick) + TempFileMarker() + SanitizeFileName(stored, "clip.avi");
}

std::string ClipSoundTempName(uint32_t tick) {
  return std::to_string(tick) + TempFileMarker() + ".avi";
}

int SweepTempFiles(TTempFolder &folder, std::string_view marker) {
  // An empty marker is found in any name, so the sweep would delete the whole folder.
  if (marker.empty())
    return 0;
  int removed = 0;
  folder.WhenAlone([&] {
    // List returns a copy of the names, so removing entries does not disturb the loop. If
    // WhenAlone does not run the work, the count stays 0.
    for (const std::string &name : folder.List())
      if (name.find(marker) != std::string::npos && folder.Remove(name))
        ++removed;
  });
  return removed;
}

} // namespace vis
