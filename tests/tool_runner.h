#pragma once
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

inline std::string WriteFixture(const std::string &name, const std::vector<uint8_t> &bytes) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "fixtures";
  fs::create_directories(dir);
  const fs::path p = dir / name;
  // ctest runs tests in parallel processes that may write the same fixture: write a
  // private file and rename it, so a reader never sees a half-written one.
  const fs::path part = dir / (name + ".part" + std::to_string(::getpid()));
  std::ofstream(part, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  fs::rename(part, p);
  return p.string();
}

} // namespace vis::test
