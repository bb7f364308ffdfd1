#pragma once
#include <stdexcept>
#include <string>

namespace vis {

// A scene or media block that cannot be read: the load ends, the cause is kept.
class TReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A load given up because the run is to end (a key, a click, a signal): no error to show.
class TLoadEnded : public TReadError {
public:
  TLoadEnded() : TReadError("the run ended during the load") {}
};

// A file that cannot be opened, read or written.
class TFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace vis
