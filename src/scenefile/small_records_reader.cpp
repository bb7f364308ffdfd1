// Readers of the small records: show windows, path steps, sounds and their schedule.
#include "base/byte_reader.h"
#include "base/errors.h"
#include "host/temp_files.h"
#include "motion/audio_file.h"
#include "motion/moving_step.h"
#include "motion/start_and_finish.h"
#include "scenefile/counted_items.h"
#include "scenefile/stream_version.h"

namespace vis {

void TStartAndFinish::LoadFromStream(TStream &stream) {
  ByteReader r(stream);
  r.Int32(StartTick);
  r.Int32(FinishTick);
}

void TMovingStep::LoadFromStream(TStream &stream, TKinetorama &scene, TSprite *sprite) {
  const int32_t v = StreamVersion();
  ByteReader r(stream);
  r.Int32(Kind);
  r.Real(AreaLeft);
  r.Real(AreaTop);
  r.Real(AreaRight);
  r.Real(AreaBottom);
  r.Real(StartX);
  r.Real(StartY);
  r.Int32(Angle);
  r.Real(SpeedStart);
  r.Real(SpeedEnd);
  r.Real(ScaleXStart);
  r.Real(ScaleXEnd);
  if (v >= 13) {
    r.Real(ScaleYStart);
    r.Real(ScaleYEnd);
  } else {
    // Older paths scale both ways alike.
    ScaleYStart = ScaleXStart;
    ScaleYEnd = ScaleXEnd;
  }
  r.Int32(Duration);
  r.Int32(EffectCount);
  r.Real(SpareReal);
  if (v > 9)
    r.Int32(EffectAngle);
  r.Flag(HideSprite);
  r.Int32(EffectDelay);
  if (v > 12) {
    r.Int32(PercentStart);
    r.Int32(PercentEnd);
    r.Byte(SpareFlag);
    r.Int32(ParamAStart);
    r.Int32(ParamAEnd);
    r.Int32(ParamDStart);
    r.Int32(ParamDEnd);
    r.Int32(ParamBStart);
    r.Int32(ParamCStart);
    r.Int32(ParamBEnd);
    r.Int32(ParamCEnd);
    r.Color(ColorStart);
    r.Color(ColorEnd);
  }
  Prepare(scene, sprite);
}

void TAudioItem::LoadFromStream(TStream &stream) {
  ByteReader r(stream);
  r.Int32(StartTick);
  r.Int32(StopTick);
  r.Flag(StopAtTick);
}

void TAudioFile::LoadFromStream(TStream &stream) {
  ByteReader r(stream);
  r.CountedString(FileName);
  StoredName = FileName;
  r.Byte(DeviceType);
  int32_t size = 0;
  r.Int32(size);
  DataSize = size;
  if (size > 0 && KeepStoredData) {
    // Kept for rewriting: the bytes stay in memory and no temporary copy is made.
    StoredData = r.ExactBlock(static_cast<size_t>(size));
  } else if (size > 0) {
    // The sound data is a block: a stream that cannot supply it ends the load.
    if (size > stream.Remaining())
      throw TReadError("Stream read error.");
    const int64_t end = stream.Position() + size;
    const auto folder = TempFolder();
    const std::string name = SoundTempName(FileName);
    auto created = CreateTempFile(folder, name, TNameClash::Number);
    bool copied = false;
    if (created) {
      copied = CopyToTempFile(stream, size, *created->Writer);
      copied = created->Writer->Close() && copied;
      FileName = created->File.Path();
      TempCopy = std::move(created->File); // a partly written copy goes with the item
    } else if (folder) {
      FileName = folder->PathOf(name);
    }
    if (!copied) // the sound stays unplayable; the record goes on after its data
      stream.Seek(end);
    IsTempFile = true;
  }
  Items.clear();
  ReadCountedItems(r, [&] { AddItem(0, 0, false).LoadFromStream(stream); });
}

} // namespace vis
