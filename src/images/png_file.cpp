#include "images/png_file.h"

#include "base/errors.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace vis {

void SavePng(const TBitmap &picture, const std::string &path) {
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
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr))
    throw TFileError("cannot write " + path + ": " + img.message);
}

void LoadPng(const std::string &path, TBitmap &picture) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str()))
    throw TFileError("cannot read " + path + ": " + img.message);
  if (img.width > 32768 || img.height > 32768) {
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
  picture.SetModified(true);
}

} // namespace vis
