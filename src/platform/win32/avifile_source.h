#pragma once
#include "images/avi_source.h"

#include <memory>
#include <string>

namespace vis {

// Binds the system's AVIFile services ("avifil32.dll" of the system directory) and,
// when they are complete, registers them as the clip reader. Without them clips
// report the missing library when a scene holds one. Returns whether they are there.
bool RegisterAviFileSource();

// A clip through the AVIFile services: the file opened for reading with sharing
// allowed, its first video stream kept open with a frame decompressor. Throws
// TFileError when the file cannot be opened, TReadError when it has no video the
// services can decode.
std::unique_ptr<TAviSource> OpenAviFileSource(const std::string &path);

} // namespace vis
