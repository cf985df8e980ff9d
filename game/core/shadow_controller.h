#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"

// A flat drop shadow for a sprite: at start a child object shows the same sprite with the shadow
// material and colour, kept at `offset` from its parent every frame. player, shadowRadius and
// shadowDistance only feed the editor's guide drawings.
class ShadowController : public engine::Component {
 public:
  static constexpr const char* kShadowObjectName = "Shadow";

  engine::Ref<engine::Transform> player;
  float shadowRadius = 2.0f;
  float shadowDistance = 2.0f;
  engine::MaterialPtr shadowMaterial;
  glm::vec3 offset{0.0f};
  engine::Ref<engine::GameObject> shadowPlane;
  engine::Color ShadowColor = engine::Color::Black();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
  void Start() override;
  void Update() override;
};
