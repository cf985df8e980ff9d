#pragma once

#include <memory>
#include <string>

namespace engine {

// A sprite from an atlas: its name and native size in pixels. Nothing is drawn headless.
struct Sprite {
  std::string name;
  std::string atlas;
  float width = 0.0f;
  float height = 0.0f;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
