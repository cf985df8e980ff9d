#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "game/core/velmora_texture.h"

// One animated texture of one of the renderer's materials: scrolling by `speed` (swinging with
// sin(game time x frequency) when pingPong) and, with frames, a flip-book at FPS frames per second.
struct AnimatedTexture {
  int matIndex = 0;
  VelmoraTexture texture = VelmoraTexture::MainTexture;
  // Uv units per second.
  glm::vec2 speed{0.0f};
  bool pingPong = false;
  float frequency = 0.0f;
  int FPS = 0;
  std::vector<engine::TexturePtr> frames;

  // Run-time state, set at start.
  bool isTriplanar = false;
  // -1: the entry is never animated.
  int textureID = 0;
  glm::vec2 currentUV{0.0f};
  int currentFrame = 0;
  float currentFrameTime = 0.0f;
};

// Scrolls and flip-books textures of its renderer's own material copies.
class VelmoraAnimateTexture : public engine::Component {
 public:
  // Absent: the component does nothing at all.
  std::optional<std::vector<AnimatedTexture>> texturesToAnimate;
  std::vector<engine::MaterialPtr> mats;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The material in that slot of `mats`, or null when there is none.
  engine::Material* MaterialAt(int index) const;
  static void Scroll(AnimatedTexture& entry, engine::Material& material, float frameTime);
  static void FlipBook(AnimatedTexture& entry, engine::Material& material, float frameTime);
};
