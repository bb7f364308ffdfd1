#include "platform/linux/huge_pages.h"

#include <benchmark/benchmark.h>

// The pictures are placed as the program places them.
int main(int argc, char **argv) {
  vis::InstallHugePageAdvice();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
