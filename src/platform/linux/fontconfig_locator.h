#pragma once
#include "platform/freetype/freetype_text.h"

#include <memory>

namespace vis {

// The system's fonts as fontconfig finds them, from the first Match on; none when
// fontconfig cannot start.
class TFontconfigLocator final : public TFontLocator {
public:
  TFontconfigLocator();
  ~TFontconfigLocator() override;
  TFontconfigLocator(const TFontconfigLocator &) = delete;
  TFontconfigLocator &operator=(const TFontconfigLocator &) = delete;

  std::optional<TFontMatch> Match(const std::string &family, bool bold, bool italic, uint8_t pitch,
                                  bool anyFamily) override;

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

} // namespace vis
