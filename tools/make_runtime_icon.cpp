// Draws the Windows saver runtime's icon and writes it as an .ico file: a four-pointed
// star with a soft glow and a few flakes on a night-blue rounded square, at 16, 32 and
// 48 pixels, 32 bits with alpha. Run by the Windows build on the build machine:
//   make_runtime_icon OUT.ico
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

struct TColour {
  double R, G, B, A; // 0..1, not premultiplied
};

TColour Mix(const TColour &a, const TColour &b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
          a.A + (b.A - a.A) * t};
}

// Coverage of the shapes at a point of the unit square (0..1 on both axes, y down).
bool InRoundedSquare(double x, double y) {
  constexpr double kRadius = 0.22, kInset = 0.02;
  const double lo = kInset + kRadius, hi = 1 - kInset - kRadius;
  const double cx = std::clamp(x, lo, hi), cy = std::clamp(y, lo, hi);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kRadius * kRadius && x >= kInset &&
         x <= 1 - kInset && y >= kInset && y <= 1 - kInset;
}

// An astroid: four points with curved sides between them.
bool InStar(double x, double y, double cx, double cy, double radius) {
  const double dx = std::abs(x - cx) / radius, dy = std::abs(y - cy) / radius;
  return std::pow(dx, 2.0 / 3) + std::pow(dy, 2.0 / 3) <= 1;
}

struct TFlake {
  double X, Y, Radius;
};
constexpr TFlake kFlakes[] = {
    {0.24, 0.26, 0.045}, {0.78, 0.34, 0.035}, {0.30, 0.78, 0.035}, {0.74, 0.76, 0.045}};

// The picture at one pixel of a size x size icon, from 4 x 4 samples.
TColour Pixel(int size, int px, int py) {
  constexpr int kSamples = 4;
  const TColour top{0.05, 0.10, 0.24, 1}, bottom{0.17, 0.37, 0.66, 1}, white{1, 1, 1, 1};
  double covered = 0, star = 0, flake = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx) {
      const double x = (px + (sx + 0.5) / kSamples) / size;
      const double y = (py + (sy + 0.5) / kSamples) / size;
      if (!InRoundedSquare(x, y))
        continue;
      covered += 1;
      if (InStar(x, y, 0.5, 0.5, 0.40))
        star += 1;
      else if (size >= 32)
        for (const TFlake &f : kFlakes)
          if ((x - f.X) * (x - f.X) + (y - f.Y) * (y - f.Y) <= f.Radius * f.Radius)
            flake += 1;
    }
  if (covered == 0)
    return {0, 0, 0, 0};
  const double y = (py + 0.5) / size, x = (px + 0.5) / size;
  TColour c = Mix(top, bottom, y);
  const double d2 = (x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5);
  c = Mix(c, white, 0.45 * std::exp(-d2 / 0.02)); // the glow
  c = Mix(c, white, std::min(1.0, (star + 0.8 * flake) / covered));
  c.A = covered / (kSamples * kSamples);
  return c;
}

void Put16(std::vector<uint8_t> &out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t> &out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One image of the file: a bitmap header of twice the height, the colour rows bottom up
// (blue, green, red, alpha) and an AND mask that the alpha makes unused.
std::vector<uint8_t> Image(int size) {
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(size));
  Put32(out, static_cast<uint32_t>(2 * size));
  Put16(out, 1);  // planes
  Put16(out, 32); // bits per pixel
  for (int i = 0; i < 6; ++i)
    Put32(out, 0); // no compression, sizes and colour counts left to the reader
  auto byte = [](double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  for (int py = size - 1; py >= 0; --py)
    for (int px = 0; px < size; ++px) {
      const TColour c = Pixel(size, px, py);
      out.push_back(byte(c.B));
      out.push_back(byte(c.G));
      out.push_back(byte(c.R));
      out.push_back(byte(c.A));
    }
  const int maskRow = (size + 31) / 32 * 4;
  out.insert(out.end(), static_cast<size_t>(maskRow * size), 0);
  return out;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_runtime_icon OUT.ico\n");
    return 2;
  }
  const int sizes[] = {16, 32, 48};
  std::vector<std::vector<uint8_t>> images;
  for (int s : sizes)
    images.push_back(Image(s));
  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1); // an icon
  Put16(file, static_cast<uint32_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<uint8_t>(sizes[i]));
    file.push_back(static_cast<uint8_t>(sizes[i]));
    file.push_back(0); // no palette
    file.push_back(0);
    Put16(file, 1);  // planes
    Put16(file, 32); // bits per pixel
    Put32(file, static_cast<uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const auto &image : images)
    file.insert(file.end(), image.begin(), image.end());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_runtime_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
