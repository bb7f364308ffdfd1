// Hostile scenes against the real program: small files that ask for more than a load
// may hold.
#include "scenefile/container_writer.h"
#include "scenefile/scene_writer.h"
#include "support/scene_build.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using test::RunTool;
using test::WriteFixture;

// Sprites with one drawn rectangle each: no pixel data in the file, every picture within
// its own limit, together as large as the frames make them.
std::vector<uint8_t> RectangleScene(int sprites, int32_t side) {
  TKinetorama scene;
  scene.TimerInterval = 40;
  for (int i = 0; i < sprites; ++i) {
    TFrame &f = test::AppendSprite(scene).AddFrame();
    f.Kind = fkRectangle;
    f.Width = f.Height = side;
  }
  return WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true));
}

TEST(HostileScenes, PicturesPastTheLoadBudgetEndTheLoad) {
  const struct {
    const char *name;
    int sprites;
    int32_t side;
    bool loads;
  } cases[] = {
      {"one large frame", 1, 4096, true},
      {"eight frames of the largest size", 8, 8192, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFixture("rectangles-" + std::to_string(c.sprites) + ".kin",
                                          RectangleScene(c.sprites, c.side));
    const auto r = RunTool("info --container " + path);
    if (c.loads) {
      EXPECT_EQ(r.ExitCode, 0) << r.Err;
    } else {
      EXPECT_EQ(r.ExitCode, 1);
      EXPECT_NE(r.Err.find("Cannot read data from file."), std::string::npos) << r.Err;
      EXPECT_NE(r.Err.find("Mpixels"), std::string::npos) << r.Err;
    }
  }
}

} // namespace
} // namespace vis
