#pragma once

namespace vis {

// Whether this build writes video files (TVideoEncoder): builds without FFmpeg do not.
bool VideoFilesSupported();

} // namespace vis
