#include "platform/linux/module_image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vis {
namespace {

std::vector<uint8_t> FileBytes(const char *path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string ErrorOf(std::span<const uint8_t> image) {
  try {
    LoadModuleImage(image, "vistrelle-test");
  } catch (const TModuleError &e) {
    return e.what();
  }
  return "(loaded)";
}

TEST(ModuleImage, LoadsFromMemoryAndFindsItsSymbols) {
  const std::vector<uint8_t> image = FileBytes(ANSWER_MODULE);
  ASSERT_FALSE(image.empty());
  void *module = LoadModuleImage(image, "vistrelle-test");
  const auto answer = reinterpret_cast<int (*)()>(ModuleSymbol(module, "vistrelle_test_answer"));
  EXPECT_EQ(answer(), 42);
  EXPECT_THROW(ModuleSymbol(module, "vistrelle_test_missing"), TModuleError);
}

TEST(ModuleImage, AMissingLibraryOrAnImageThatIsNoModuleIsAnError) {
  // The reason names the library, without the memory file's name.
  const std::string missing = ErrorOf(FileBytes(NEEDING_MODULE));
  EXPECT_NE(missing.find("libvistrelle_test_needed.so"), std::string::npos) << missing;
  EXPECT_EQ(missing.find("/proc/self/fd"), std::string::npos) << missing;

  // No truncated image: glibc's loader maps past the end of the file and faults there;
  // the images come whole from the build.
  const std::string text = "not a module";
  const std::vector<uint8_t> notElf(text.begin(), text.end());
  for (const std::vector<uint8_t> &image : {notElf, std::vector<uint8_t>{}})
    EXPECT_NE(ErrorOf(image), "(loaded)") << image.size() << " bytes";
}

} // namespace
} // namespace vis
