// Placeholder: the motion controller's per-tick evaluation.
#include "motion/moving.h"

namespace vis {
void TMoving::Evaluate(bool, int32_t &x, int32_t &y) {
  x = y = 0;
}
} // namespace vis
