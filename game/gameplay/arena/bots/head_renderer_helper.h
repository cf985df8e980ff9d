#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace Gameplay::Enemy::Body {

// Holds a bot's head renderer; the health-bar screen shows a bot's bar only while it is seen.
class HeadRendererHelper {
 public:
  engine::Ref<engine::Renderer> currentHeadRender;

  void AssignHeadRenderer(const engine::Ref<engine::Renderer>& headRender) { currentHeadRender = headRender; }
  // Whether any camera sees the head now; false before the parts are shown.
  bool CheckIfVisible() const { return currentHeadRender && currentHeadRender->isVisible(); }
};

}  // namespace Gameplay::Enemy::Body
