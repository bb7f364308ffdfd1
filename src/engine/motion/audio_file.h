#pragma once
#include "base/ansi_text.h"
#include "base/stream.h"
#include "base/temp_files.h"
#include "engine/stored_blocks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vis {

class TAudioFile;

// One schedule entry of a scene sound.
class TAudioItem {
public:
  void LoadFromStream(TStream &stream);

  int32_t StartTick = 0;
  int32_t StopTick = 0;
  bool StopAtTick = false;
  TAudioFile *AudioFile = nullptr;
};

// One sound of the scene. Reading writes the stored sound to a temporary copy that
// the player opens; the copy is deleted with the item.
class TAudioFile {
public:
  static constexpr uint8_t WaveAudio = 12;

  TAudioFile() = default;
  TAudioFile(const TAudioFile &) = delete;
  TAudioFile &operator=(const TAudioFile &) = delete;

  TAudioItem &AddItem(int32_t startTick, int32_t stopTick, bool stopAtTick);
  void LoadFromStream(TStream &stream);

  // The stored name; after reading a stored sound, the path of its temporary copy.
  AnsiString FileName;
  uint8_t DeviceType = WaveAudio;
  bool IsTempFile = false;
  std::vector<std::unique_ptr<TAudioItem>> Items;
  // The name and data size as the record stored them (FileName may have become the
  // temporary copy's path).
  AnsiString StoredName;
  int32_t DataSize = 0;
  // Set before reading to keep the sound's bytes in StoredData as well.
  bool KeepStoredData = false;
  TStoredBytes StoredData;
  // The copy this item created, deleted with it; never a file someone else made.
  TTempFile TempCopy;
};

} // namespace vis
