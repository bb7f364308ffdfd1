// A load that the run's end cuts short (a key, a click or a signal while a heavy scene
// loads): it stops before the next frame and reports nothing, and the program then ends
// as after any failed load. Without an end the same scene loads whole.
#include "base/stream.h"
#include "engine/kinetorama.h"
#include "engine/tick_interrupt.h"
#include "host/host_scene_adapter.h"
#include "scenefile/container_writer.h"
#include "scenefile/scene_writer.h"
#include "support/scene_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vis {
namespace {

constexpr int kFrames = 6;

// Says yes from its stopAt-th question on (0: never) and counts the questions.
class TEndAt final : public TTickInterrupt {
public:
  explicit TEndAt(int stopAt) : stopAt_(stopAt) { SetTickInterrupt(this); }
  ~TEndAt() override { SetTickInterrupt(nullptr); }
  bool EndRequested() override { return ++questions >= stopAt_ && stopAt_ > 0; }
  int questions = 0;

private:
  int stopAt_;
};

std::vector<uint8_t> SceneOfFrames() {
  TKinetorama scene;
  scene.TimerInterval = 40;
  for (int i = 0; i < kFrames; ++i)
    test::AddSolidFrame(test::AppendSprite(scene), 16, 16, 0x00204080u + i);
  return WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true));
}

TEST(LoadEnd, StopsAtTheNextFrameWithoutAnErrorBox) {
  const std::vector<uint8_t> container = SceneOfFrames();
  const struct {
    int StopAt;    // the question the hook first says yes to; 0: never
    bool Loaded;   // the scene loads whole
    int Questions; // one before every frame, up to the first yes
  } cases[] = {{0, true, kFrames}, {1, false, 1}, {4, false, 4}};
  for (const auto &c : cases) {
    std::vector<std::string> boxes;
    THostSceneAdapter scene([&boxes](const std::string &text) { boxes.push_back(text); }, nullptr,
                            nullptr);
    TEndAt hook(c.StopAt);
    TSpanStream stream(container);
    scene.LoadContainer(stream, nullptr);
    EXPECT_EQ(!scene.LoadFailed(), c.Loaded) << c.StopAt;
    EXPECT_EQ(hook.questions, c.Questions) << c.StopAt;
    EXPECT_TRUE(boxes.empty()) << c.StopAt;
    if (c.Loaded) {
      EXPECT_EQ(scene.Scene().Sprites.size(), static_cast<size_t>(kFrames));
    }
  }
}

} // namespace
} // namespace vis
