#pragma once
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace vis::tool {

// Options of every command that loads a scene.
struct LoadOptions {
  std::string File;
  bool Container = false; // FILE is a bare container without image and trailer
  std::string Size = "800x600";
  int32_t Width = 800, Height = 600;
  uint32_t Seed = 1;
  bool NoSprites = false;
  std::string Desktop;
  bool NoSound = false; // trace and render: the scene's PlaySound off
};

void AddLoadOptions(CLI::App &cmd, LoadOptions &o);
// Checks and splits what CLI11 took as text; throws UsageError.
void FinishLoadOptions(LoadOptions &o);

} // namespace vis::tool
