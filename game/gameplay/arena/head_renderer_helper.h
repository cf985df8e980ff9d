#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace Gameplay::Enemy::Body {

// Holds a bot's head renderer; the health-bar screen shows a bot's bar only while it is seen.
class HeadRendererHelper {
 public:
  engine::Ref<engine::Renderer> currentHeadRender;
};

}  // namespace Gameplay::Enemy::Body
