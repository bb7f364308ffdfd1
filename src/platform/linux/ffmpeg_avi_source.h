#pragma once
#include "images/avi_source.h"

#include <memory>
#include <string>

namespace vis {

// An AVI reader on FFmpeg (libavformat, libavcodec, libswscale). Frames are found by
// their time stamps, so any frame can be asked for in any order: a frame before the
// last one seeks back to a key frame and decodes forward. Throws TFileError when the
// file cannot be opened, TReadError when it is no AVI file FFmpeg can read.
std::unique_ptr<TAviSource> OpenFfmpegAviSource(const std::string &path);

// Registers OpenFfmpegAviSource as the clip reader and quiets FFmpeg's log.
void RegisterFfmpegAviSource();

} // namespace vis
