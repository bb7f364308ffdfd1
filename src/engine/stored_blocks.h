#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace vis {

using TStoredBytes = std::optional<std::vector<uint8_t>>;

// Parts of a scene record that playback does not use or only decodes, kept byte for
// byte when a load asks for it (unpacking), so that writing the scene again gives the
// same record. An absent group is written with its empty or zero encoding.
struct TStoredSceneBlocks {
  TStoredBytes Background;      // the background bitmap file as stored (may be empty)
  TStoredBytes AfterSounds;     // counted string after the sounds
  TStoredBytes BeforeDialog;    // int32, string list, byte, counted string, int32
  TStoredBytes DialogByte;      // the byte between ShowAboutButton and DialogFont
  TStoredBytes AfterAbout;      // the twelve fields after the About dialog's texts
  TStoredBytes AfterSceneName;  // int32, int32 (format 6 and later)
  TStoredBytes AfterSceneName2; // byte, int32, int32, byte, int32 (format 10 and later)
  TStoredBytes BeforeLoopLimit; // int32, int32, four bytes (format 3 and later)
  TStoredBytes Format14Block;   // the extra block of format 14, without its size
  // Bytes of the plain stream after the record.
  TStoredBytes Trailing;
};

// A frame's stored blocks as they were read.
struct TStoredFrameBlocks {
  TStoredBytes Media;           // the media block (for a clip: its whole clip record)
  TStoredBytes Bitmap;          // the bitmap file of the bitmap block (may be empty)
  TStoredBytes AuthoringBitmap; // the second bitmap block, which is skipped
  TStoredBytes Format12Block;   // the 1212-byte block of format 12
  uint8_t UnusedByte = 0;       // the byte after SpareFlag (format 13 and later)
};

} // namespace vis
