/*
 * Converts between a bitmap's 0x00RRGGBB words and packed RGB bytes, leaving the PNG coding to
 * libpng's simplified interface. Saving encodes fully in memory before the output file is touched,
 * and loading decodes fully before the picture is resized, so a failure in libpng leaves the file
 * or the picture as it was.
 */
#include "images/png_file.h"

#include "base/errors.h"
#include "base/file_access.h"
#include "base/stream.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace vis {

namespace {
constexpr uint64_t kMaxPngPixels = uint64_t{1} << 26; // as large as a frame may be
} // namespace

void SavePng(const TBitmap &picture, const std::string &path, bool replace) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(picture.Width());
  img.height = static_cast<png_uint_32>(picture.Height());
  img.format = PNG_FORMAT_RGB;
  if (picture.Empty())
    throw TFileError("cannot write an empty picture to " + path);
  std::vector<uint8_t> rgb(static_cast<size_t>(img.width) * img.height * 3);
  uint8_t *o = rgb.data();
  for (uint32_t p : picture.Pixels()) {
    *o++ = static_cast<uint8_t>(p >> 16);
    *o++ = static_cast<uint8_t>(p >> 8);
    *o++ = static_cast<uint8_t>(p);
  }
  // With a null buffer libpng only reports the size needed; the second call writes and sets size
  // to the bytes really used.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgb.data(), 0, nullptr))
    throw TFileError("cannot write " + path + ": " + img.message);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&img, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
    throw TFileError("cannot write " + path + ": " + img.message);
  bytes.resize(size);
  WriteOutputFile(path, bytes, replace);
}

void LoadPng(const std::string &path, TBitmap &picture) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()))
    throw TReadError("cannot read " + path + ": " + img.message);
  // Tested from the header, before the pixel buffer is allocated: 8192 x 8192 is exactly 2^26 and
  // passes, 32768 x 4096 does not.
  if (img.width > 32768 || img.height > 32768 || uint64_t{img.width} * img.height > kMaxPngPixels) {
    png_image_free(&img);
    throw TReadError("picture too large: " + path);
  }
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&img);
    throw TReadError("damaged PNG file " + path + ": " + img.message);
  }
  picture.SetSize(static_cast<int32_t>(img.width), static_cast<int32_t>(img.height));
  const uint8_t *p = rgb.data();
  for (uint32_t &px : picture.Pixels()) {
    px = (static_cast<uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
    p += 3;
  }
  // Needed because SetSize returns early, without raising the flag, when the size is unchanged.
  picture.SetModified(true);
}

} // namespace vis
