#pragma once
#include "host/temp_files.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vis {

// A folder of temporary files in memory: a browser page has no private folder on disk, and
// the sound copies that the scene writes only have to reach the page's audio.
class TMemoryTempFolder final : public TTempFolder,
                                public std::enable_shared_from_this<TMemoryTempFolder> {
public:
  const std::string &Path() const override { return path_; }
  std::string PathOf(std::string_view name) const override;
  std::unique_ptr<TTempWriter> CreateExclusive(std::string_view name, bool *taken) override;
  bool Remove(std::string_view name) override;
  std::vector<std::string> List() const override;

  // The contents of a file by its full path (PathOf); nullptr when there is none.
  const std::vector<uint8_t> *Find(const std::string &path) const;

private:
  friend class TMemoryTempWriter;
  std::string path_ = "/temp";
  std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
};

} // namespace vis
