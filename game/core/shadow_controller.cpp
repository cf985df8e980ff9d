/*
 * Gives a sprite a shadow by building a second sprite object under it once at start, then
 * rewriting that child's local position every frame.
 */
#include "game/core/shadow_controller.h"

#include "engine/render/sprite_renderer.h"

void ShadowController::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(player);
  map.Remap(shadowPlane);
}

void ShadowController::Start() {
  const engine::SpritePtr sprite = GetComponent<engine::SpriteRenderer>()->sprite();
  shadowPlane = engine::GameObject::Create(kShadowObjectName, owner().transformRef());
  shadowPlane->transform().set_localPosition(offset);
  auto shadow = shadowPlane->AddComponent<engine::SpriteRenderer>(sprite);
  shadow->set_sharedMaterial(shadowMaterial);
  shadow->set_color(ShadowColor);
}

void ShadowController::Update() {
  // Rewritten each frame, so changing offset during play moves the shadow.
  if (shadowPlane) shadowPlane->transform().set_localPosition(offset);
}
