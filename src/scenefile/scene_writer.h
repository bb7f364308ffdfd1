#pragma once
#include "base/byte_writer.h"

#include <cstdint>
#include <vector>

namespace vis {

class TKinetorama;
class TSprite;
class TFrame;
class TMoving;
class TMovingStep;
class TAudioFile;

// Writes scene records in a chosen format version (1..16), the byte-for-byte inverse
// of the readers. Fields a format lacks are left out; fields playback does not use
// are written empty or zero.
class TSceneWriter {
public:
  explicit TSceneWriter(int32_t version);

  void Scene(const TKinetorama &scene);
  void Sprite(const TSprite &sprite);
  // A frame's picture goes into the media block when it has media and the format
  // carries media, else into the bitmap block when the frame holds a stored picture.
  void Frame(const TFrame &frame);
  void Motion(const TMoving &moving);
  void Step(const TMovingStep &step);
  // The sound data is the content of the file FileName names, when there is one.
  void Audio(const TAudioFile &audio);

  int32_t Version() const { return v_; }
  ByteWriter &Out() { return out_; }
  std::vector<uint8_t> Take() { return out_.Take(); }

private:
  int32_t v_;
  ByteWriter out_;
};

// The scene record of scene in format version.
std::vector<uint8_t> WriteSceneRecord(const TKinetorama &scene, int32_t version);

} // namespace vis
