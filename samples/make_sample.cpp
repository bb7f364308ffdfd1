// Writes the sample scene container that the demo packs into build/sample.scr.
#include "base/byte_writer.h"
#include "scenefile/container_writer.h"

#include <cstdio>
#include <fstream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample OUT.kin\n");
    return 2;
  }
  vis::ByteWriter record;
  record.Int32(50); // timer interval
  for (int i = 0; i < 256; ++i)
    record.Int32(0);
  const auto container = vis::WriteContainer(record.Data(), vis::ContainerOptions(16, true));
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char *>(container.data()),
            static_cast<std::streamsize>(container.size()));
  return out ? 0 : 1;
}
