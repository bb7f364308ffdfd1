/*
 * Binds the options shared by scene-loading commands to a LoadOptions object, then checks the size
 * text. CLI11 fills the object while it parses, so the object must outlive the parse, and
 * FinishLoadOptions has to run afterwards to derive Width and Height from Size.
 */
#include "tool/load_options.h"

#include "tool/tool_common.h"

#include <charconv>

namespace vis::tool {

void AddLoadOptions(CLI::App &cmd, LoadOptions &o) {
  cmd.add_option("FILE", o.File, "saver file")->required();
  cmd.add_flag("--container", o.Container, "FILE is a bare scene container (no trailer)");
  cmd.add_option("--size", o.Size, "scene size WxH")->capture_default_str();
  cmd.add_option("--seed", o.Seed, "random generator state after the scene is created")
      ->capture_default_str();
  cmd.add_flag("--no-sprites", o.NoSprites, "load without sprites, as the configuration does");
  cmd.add_option("--desktop", o.Desktop, "picture that a desktop-snapshot background copies");
}

void FinishLoadOptions(LoadOptions &o) {
  const auto x = o.Size.find_first_of("xX");
  auto parse = [](std::string_view s, int32_t &v) {
    // Requiring p to reach the end rejects trailing text: "800x600x2" splits at the first x, and
    // "600x2" then fails as the height.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size() && v > 0 && v <= 16384;
  };
  if (x == std::string::npos || !parse(std::string_view(o.Size).substr(0, x), o.Width) ||
      !parse(std::string_view(o.Size).substr(x + 1), o.Height))
    throw UsageError("--size wants WxH with both between 1 and 16384, got \"" + o.Size + "\"");
}

} // namespace vis::tool
