// Readers of the small records: show windows, path steps, sounds and their schedule.
#include "base/errors.h"
#include "base/temp_files.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/stream_version.h"
#include "scenefile/record_reader.h"

namespace vis {

[[gnu::flatten]] void TStartAndFinish::LoadFromStream(TStream &stream) {
  TRecordReader r(stream, StreamVersion(), false);
  r.Read(*this);
}

[[gnu::flatten]] void TMovingStep::LoadFromStream(TStream &stream, TKinetorama &scene,
                                                  TSprite *sprite) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, false);
  r.Read(*this);
  Prepare(scene, sprite);
}

[[gnu::flatten]] void TAudioItem::LoadFromStream(TStream &stream) {
  TRecordReader r(stream, StreamVersion(), false);
  r.Read(*this);
}

[[gnu::flatten]] void TAudioFile::LoadFromStream(TStream &stream) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, KeepStoredData);
  r.Read(*this);
}

void TRecordReader::SoundName(const char *, TAudioFile &a) {
  r_.CountedString(a.FileName);
  a.StoredName = a.FileName;
}

void TRecordReader::SoundData(TAudioFile &a) {
  TStream &stream = r_.Stream();
  int32_t size = 0;
  r_.Int32(size);
  a.DataSize = size;
  if (size > 0 && a.KeepStoredData) {
    // Kept for rewriting: the bytes stay in memory and no temporary copy is made.
    a.StoredData = r_.ExactBlock(static_cast<size_t>(size));
  } else if (size > 0) {
    // The sound data is a block: a stream that cannot supply it ends the load.
    if (size > stream.Remaining())
      throw TReadError("Stream read error.");
    const int64_t end = stream.Position() + size;
    const auto folder = TempFolder();
    const std::string name = SoundTempName(a.FileName);
    auto created = CreateTempFile(folder, name, TNameClash::Number);
    bool copied = false;
    if (created) {
      copied = CopyToTempFile(stream, size, *created->Writer);
      copied = created->Writer->Close() && copied;
      a.FileName = created->File.Path();
      a.TempCopy = std::move(created->File); // a partly written copy goes with the item
    } else if (folder) {
      a.FileName = folder->PathOf(name);
    }
    if (!copied) // the sound stays unplayable; the record goes on after its data
      stream.Seek(end);
    a.IsTempFile = true;
  }
}

} // namespace vis
