/*
 * Finds the scene container in a file, either the whole file or the part a saver carries, and
 * hands it out as bytes or as a stream.
 */
#include "tool/scene_source.h"

#include "scenefile/saver_file.h"
#include "tool/tool_common.h"

namespace vis::tool {

ContainerBytes ReadContainerBytes(const LoadOptions &o) {
  ContainerBytes c;
  try {
    c.File = ReadWholeFile(o.File);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
  if (o.Container) {
    c.Length = c.File.size();
    return c;
  }
  try {
    const SaverParts parts = SplitSaverFile(c.File);
    // The container follows the image directly, so the image's size is its offset.
    c.Offset = parts.Image.size();
    c.Length = parts.Container.size();
  } catch (const std::exception &e) {
    throw SceneError(e.what());
  }
  return c;
}

ContainerSource::ContainerSource(const LoadOptions &o) {
  try {
    file_ = std::make_unique<TFileStream>(o.File);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
  // Starts as the whole file and is narrowed only when the file is a saver.
  SaverExtent extent{0, file_->Size()};
  uint8_t compressed = 0;
  try {
    if (!o.Container)
      extent = FindSaverContainer(*file_);
    file_->Seek(extent.ContainerStart);
    if (file_->Read(&compressed, 1) != 1)
      compressed = 0; // an empty container: its load tells what is missing
  } catch (const std::exception &e) {
    throw SceneError(e.what());
  }
  // The container's first byte tells whether it is compressed. The window stream reads through
  // file_, which therefore stays open.
  if (compressed) {
    stream_ =
        std::make_unique<TWindowStream>(*file_, extent.ContainerStart, extent.ContainerLength);
    return;
  }
  bytes_.resize(static_cast<size_t>(extent.ContainerLength));
  file_->Seek(extent.ContainerStart);
  if (file_->Read(bytes_.data(), bytes_.size()) != bytes_.size())
    throw UsageError("Cannot read " + o.File);
  // The bytes are all in memory now, so the file can be closed.
  file_.reset();
  stream_ = std::make_unique<TSpanStream>(bytes_);
}

} // namespace vis::tool
