/*
 * Animates material textures from a list of entries, each holding its own settings and progress.
 * Start resolves every entry to a material slot, property id and starting offset; Update then
 * advances scrolling and flip-book separately and writes to the material only when something moved
 * or a new frame is due.
 */
#include "game/core/velmora_animate_texture.h"

#include <cmath>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/core/velmora.h"

void VelmoraAnimateTexture::Start() {
  if (!texturesToAnimate) return;
  if (auto renderer = GetComponent<engine::Renderer>()) mats = renderer->materials();
  for (AnimatedTexture& entry : *texturesToAnimate) {
    if (entry.matIndex < 0 || entry.matIndex >= static_cast<int>(mats.size())) {
      // Marks the entry so that Update skips it for good.
      entry.textureID = -1;
      engine::Log::Error("Velmora: Invalid material index " + std::to_string(entry.matIndex));
      continue;
    }
    engine::Material* material = MaterialAt(entry.matIndex);
    if (material == nullptr) {
      engine::Log::Error("Velmora: Null material at index " + std::to_string(entry.matIndex));
      // textureID keeps its old value here; Update skips the entry through its own null check on
      // the material.
      continue;
    }
    // A substring match, so "Velmora/Triplanar URP" counts as triplanar too.
    entry.isTriplanar = material->shaderName().find(Velmora::TRIPLANAR_SHADER) != std::string::npos;
    entry.textureID = engine::Shader::PropertyToID(TexturePropertyName(entry.texture));
    // Scrolling continues from the offset the material already has instead of jumping to zero.
    entry.currentUV = material->GetTextureOffset(entry.textureID);
  }
}

void VelmoraAnimateTexture::Update() {
  if (!texturesToAnimate) return;
  const float frameTime = engine::Time::deltaTime();
  for (AnimatedTexture& entry : *texturesToAnimate) {
    if (entry.textureID == -1) continue;
    engine::Material* material = MaterialAt(entry.matIndex);
    if (material == nullptr) continue;
    Scroll(entry, *material, frameTime);
    FlipBook(entry, *material, frameTime);
  }
}

engine::Material* VelmoraAnimateTexture::MaterialAt(int index) const {
  if (index < 0 || index >= static_cast<int>(mats.size())) return nullptr;
  return mats[index].get();
}

// The offset wraps at 32 uv units on triplanar materials and 1 elsewhere; a negative offset stays
// negative.
void VelmoraAnimateTexture::Scroll(AnimatedTexture& entry, engine::Material& material, float frameTime) {
  if (entry.speed == glm::vec2(0.0f)) return;
  glm::vec2 step = entry.speed;
  // The sine scales the speed, not the position, so the direction flips whenever it changes sign.
  if (entry.pingPong) step *= std::sin(engine::Time::time() * entry.frequency);
  const float wrap = entry.isTriplanar ? Velmora::TRIPLANAR_UV_SCALE : 1.0f;
  const glm::vec2 moved = entry.currentUV + step * frameTime;
  // With a wrap of 1, 1.25 becomes 0.25 and -1.25 becomes -0.25. Wrapping keeps the offset small,
  // so float precision holds over long sessions.
  entry.currentUV = {std::fmod(moved.x, wrap), std::fmod(moved.y, wrap)};
  material.SetTextureOffset(entry.textureID, entry.currentUV);
}

// A long frame skips as many frames as fit in it rather than falling behind.
void VelmoraAnimateTexture::FlipBook(AnimatedTexture& entry, engine::Material& material, float frameTime) {
  // Also guards the division by FPS and the modulo by the frame count below.
  if (entry.frames.empty() || entry.FPS <= 0) return;
  entry.currentFrameTime += frameTime;
  const float frameDuration = 1.0f / static_cast<float>(entry.FPS);
  // At 10 FPS with 0.35 s gathered, 3 frames are due and about 0.05 s carries over; from frame 2
  // of 4 this lands on (2 + 3) % 4 = 1.
  const int due = static_cast<int>(entry.currentFrameTime / frameDuration);
  if (due <= 0) return;
  entry.currentFrame = (entry.currentFrame + due) % static_cast<int>(entry.frames.size());
  entry.currentFrameTime = std::fmod(entry.currentFrameTime, frameDuration);
  material.SetTexture(entry.textureID, entry.frames[entry.currentFrame]);
}
