#pragma once
#include "base/ansi_text.h"
#include "base/stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vis {

// Every temporary file name this program writes contains the marker, so that the
// start-up sweep can remove what an interrupted run left behind. The saver appends
// kTempFileMarkerSaverSuffix at start-up.
inline constexpr std::string_view kTempFileMarkerBase = "(QZ_temporary)";
inline constexpr std::string_view kTempFileMarkerSaverSuffix = "_SS";
const AnsiString &TempFileMarker();
void SetTempFileMarker(AnsiString marker);

// Reduces a name stored in a scene to a plain file name: no folders, no drive, no
// control characters, never "." or "..". `fallback` is used when nothing usable is left.
std::string SanitizeFileName(const AnsiString &stored, std::string_view fallback);
// The last part of a stored path: after the last separator of either system, without a
// drive letter.
std::string_view LastPathPart(std::string_view stored);

// Writes a file that the folder has just created for us.
class TTempWriter {
public:
  virtual ~TTempWriter() = default; // closes the file
  virtual bool Write(std::span<const uint8_t> bytes) = 0;
  // Finishes the file; false when its contents could not be written out.
  virtual bool Close() = 0;
};

// The folder of the program's temporary files: private to the user, so that no one
// else can read, plant or replace files in it. Names are plain file names (see
// SanitizeFileName); anything with a separator or "." / ".." is refused.
class TTempFolder {
public:
  virtual ~TTempFolder() = default;
  virtual const std::string &Path() const = 0;
  virtual std::string PathOf(std::string_view name) const = 0;
  // Creates `name`, never replacing anything already there. Returns nullptr on failure;
  // `taken` (when given) tells whether the failure was an existing entry of that name.
  virtual std::unique_ptr<TTempWriter> CreateExclusive(std::string_view name,
                                                       bool *taken = nullptr) = 0;
  virtual bool Remove(std::string_view name) = 0;
  // Names of the entries in the folder.
  virtual std::vector<std::string> List() const = 0;
  // Runs `work` only while no other process uses the folder, so that clearing out
  // what crashed runs left never takes the files of a saver that is still running.
  // True when it ran.
  virtual bool WhenAlone(const std::function<void()> &work) {
    work();
    return true;
  }
};

// The process-wide folder, registered by the port at start-up (none until then).
std::shared_ptr<TTempFolder> TempFolder();
void SetTempFolder(std::shared_ptr<TTempFolder> folder);

// A temporary file that this program created: deleted when the object goes, and never
// a file that someone else created. An empty object owns nothing.
class TTempFile {
public:
  TTempFile() = default;
  TTempFile(std::shared_ptr<TTempFolder> folder, std::string name);
  ~TTempFile();
  TTempFile(TTempFile &&other) noexcept;
  TTempFile &operator=(TTempFile &&other) noexcept;
  TTempFile(const TTempFile &) = delete;
  TTempFile &operator=(const TTempFile &) = delete;

  bool Owns() const { return folder_ != nullptr; }
  const std::string &Name() const { return name_; }
  std::string Path() const;
  // Deletes the file now.
  void Remove();

private:
  std::shared_ptr<TTempFolder> folder_;
  std::string name_;
};

// A file just created, ready to be written.
struct TCreatedTempFile {
  TTempFile File;
  std::unique_ptr<TTempWriter> Writer;
};

// What to do when the name is taken: give up, or number the name ("bell.wav" becomes
// "bell-1.wav", "bell-2.wav", ...).
enum class TNameClash { Fail, Number };

std::optional<TCreatedTempFile> CreateTempFile(const std::shared_ptr<TTempFolder> &folder,
                                               std::string_view name, TNameClash clash);

// Copies exactly `size` bytes of `source` into the writer; false when the source ends
// early or the writer fails. The bytes move in small blocks.
bool CopyToTempFile(TStream &source, int64_t size, TTempWriter &writer);

// File names of the temporary copies.
std::string SoundTempName(const AnsiString &stored);
std::string ClipTempName(uint32_t tick, const AnsiString &stored);
std::string ClipSoundTempName(uint32_t tick);

// Deletes every entry of the folder whose name contains `marker` (exact, case-sensitive),
// unless another process uses the folder. Failures are ignored. Returns how many were
// deleted.
int SweepTempFiles(TTempFolder &folder, std::string_view marker);

} // namespace vis
