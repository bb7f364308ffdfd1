#include "tool/file_output.h"

#include "tool/tool_common.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace vis::tool {

namespace fs = std::filesystem;

void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable) {
  std::error_code ec;
  if (!overwrite && fs::exists(path, ec))
    throw UsageError(path + " exists; pass --force to replace it");
  const fs::path target(path);
  const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".part");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
      throw UsageError("cannot write " + temp.string());
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      throw UsageError("cannot write " + temp.string());
    }
  }
  if (executable)
    fs::permissions(temp, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw UsageError("cannot replace " + path);
  }
}

} // namespace vis::tool
