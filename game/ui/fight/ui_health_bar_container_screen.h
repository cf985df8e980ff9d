#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_base.h"

namespace Gameplay::Character {
class ICharacterBase;
}
namespace Gameplay::Enemy::Body {
class HeadRendererHelper;
}

namespace UI::HealthBar {

// The screen-space layer that holds every fighter's bar during a fight and places each over its
// fighter every frame: the player's always, a bot's only while its head is seen and it is within
// about 14 units of the player. Disabling it lets the player's bar go and destroys the bots' bars,
// one per frame.
class UIHealthBarContainerScreen : public UI::UIBase {
 public:
  // Squared distance from the player within which a bot's bar shows.
  static constexpr float ShowDistanceSquared = 200.0f;
  // Bars sit this far above their anchors.
  static constexpr float OffsetUp = 0.4f;

  engine::Ref<engine::RectTransform> playerHPBar;
  engine::Ref<engine::Transform> playerHpAnchor;
  std::vector<engine::Ref<engine::RectTransform>> enemyHPBars;
  std::vector<engine::Ref<engine::Transform>> enemyHpAnchors;
  std::vector<std::shared_ptr<Gameplay::Enemy::Body::HeadRendererHelper>> headRendererHelpers;
  // The player's anchor as last seen; bots are judged against it once the player is gone.
  glm::vec3 playerPos{0.0f};

  // The screen's template: a hidden full-screen layer under `parent`.
  static engine::Ref<UIHealthBarContainerScreen> Build(const engine::Ref<engine::Transform>& parent);

  // Adopts the player's bar and the bars of `enemies` (the bots of the fight), all hidden;
  // nothing while a player's bar is still held.
  void AssignCharacterHealthBars(const std::vector<engine::Ref<Gameplay::Character::ICharacterBase>>& enemies);
  // Places the rectangle over worldPos as the main camera sees it, as the floating numbers are.
  static void SetPosHpBar(engine::RectTransform& rect, const glm::vec3& worldPos);
  // Destroys the bots' bars one per frame, then empties the lists; runs on while disabled.
  void ClearEnemyHpList();

 protected:
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void Adopt(engine::RectTransform& bar);
  static engine::Task<> ClearOneBarPerFrame(engine::Ref<UIHealthBarContainerScreen> self);
};

}  // namespace UI::HealthBar
