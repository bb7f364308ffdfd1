#pragma once
#include "fixture_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vis::test {

struct RunResult {
  int ExitCode = -1;
  std::string Out, Err;
};

// Runs the built tool with arguments (no shell quoting needed beyond simple paths);
// `env` is put before the command, as "NAME=value ..." in a shell.
inline RunResult RunTool(const std::string &args, const std::string &env = {}) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "tool-runs";
  fs::create_directories(dir);
  static int counter = 0;
  const std::string base =
      (dir / ("run" + std::to_string(::getpid()) + "_" + std::to_string(counter++))).string();
  const std::string cmd =
      env + " " + std::string(VISTRELLE_BIN) + " " + args + " >" + base + ".out 2>" + base + ".err";
  const int status = std::system(cmd.c_str());
  RunResult r;
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const std::string &p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  r.Out = slurp(base + ".out");
  r.Err = slurp(base + ".err");
  return r;
}

} // namespace vis::test
