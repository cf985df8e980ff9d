/*
 * Computes eased progress; OutQuad runs ahead of linear, with 0.5 giving 0.75.
 */
#include "engine/tween/ease.h"

namespace engine {

double Evaluate(Ease ease, double progress) {
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::OutQuad:
      return progress * (2.0 - progress);
  }
  return progress;
}

}  // namespace engine
