#pragma once

namespace vis {

class TKinetorama;

// The scene's sound schedule, run at the start of every tick while sound is on. A scene
// without one plays silently.
class TSceneSounds {
public:
  virtual ~TSceneSounds() = default;
  virtual void Step(TKinetorama &scene) = 0;
};

} // namespace vis
