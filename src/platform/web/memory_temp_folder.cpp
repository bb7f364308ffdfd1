/*
 * Keeps temporary files as named byte vectors in a map. CreateExclusive adds an empty entry and
 * hands out a writer that appends to it, and Find gives the bytes back by full path. Writers share
 * ownership of the folder, so it must itself be held by a shared_ptr before CreateExclusive is
 * called.
 */
#include "platform/web/memory_temp_folder.h"

namespace vis {

class TMemoryTempWriter final : public TTempWriter {
public:
  TMemoryTempWriter(std::shared_ptr<TMemoryTempFolder> folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}
  bool Write(std::span<const uint8_t> bytes) override {
    // Looked up on each write, since Remove may have erased the entry and a kept iterator would
    // dangle.
    auto it = folder_->files_.find(name_);
    if (it == folder_->files_.end())
      return false; // removed while being written
    it->second.insert(it->second.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Close() override { return folder_->files_.contains(name_); }

private:
  std::shared_ptr<TMemoryTempFolder> folder_;
  std::string name_;
};

namespace {
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}
} // namespace

std::string TMemoryTempFolder::PathOf(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

std::unique_ptr<TTempWriter> TMemoryTempFolder::CreateExclusive(std::string_view name,
                                                                bool *taken) {
  // Tells a name already in use (true) from a name that is refused (false); both return nullptr.
  if (taken)
    *taken = false;
  if (!PlainName(name))
    return nullptr;
  if (files_.contains(name)) {
    if (taken)
      *taken = true;
    return nullptr;
  }
  files_.emplace(std::string(name), std::vector<uint8_t>{});
  return std::make_unique<TMemoryTempWriter>(shared_from_this(), std::string(name));
}

bool TMemoryTempFolder::Remove(std::string_view name) {
  auto it = files_.find(name);
  if (it == files_.end())
    return false;
  files_.erase(it);
  return true;
}

std::vector<std::string> TMemoryTempFolder::List() const {
  std::vector<std::string> names;
  for (const auto &[name, bytes] : files_)
    names.push_back(name);
  return names;
}

// The pointer holds until the file is removed; a later Write to it can move the bytes.
const std::vector<uint8_t> *TMemoryTempFolder::Find(const std::string &path) const {
  const std::string prefix = path_ + "/";
  if (path.compare(0, prefix.size(), prefix) != 0)
    return nullptr;
  auto it = files_.find(std::string_view(path).substr(prefix.size()));
  return it == files_.end() ? nullptr : &it->second;
}

} // namespace vis
