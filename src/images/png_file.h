#pragma once
#include "images/picture.h"

#include <string>

namespace vis {

// PNG files of pictures (tests and the render command). Pixels go out as 8-bit RGB;
// loading accepts any PNG and keeps its colours (alpha is dropped). Both throw
// TFileError when the file cannot be written or read, TReadError on a damaged file.
// Saving goes through TOutputFile (base/file_access.h); an existing file is replaced
// only when `replace` is set (TOutputExists otherwise).
void SavePng(const TBitmap &picture, const std::string &path, bool replace = true);
void LoadPng(const std::string &path, TBitmap &picture);

} // namespace vis
