#pragma once
#include <stdexcept>
#include <string>

namespace vis {

// A scene or media block that cannot be read: the load ends, the cause is kept.
class TReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened, read or written.
class TFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace vis
