#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace Gameplay::Character::Player {
class CharacterStatus;
}
namespace UI::Screen::InFight {
class InFightScreen;
}
namespace UI::Screen::TextDisplay {
class StartFightPrepareScreen;
}

namespace Gameplay::Character::Player::Weapon::Sword {

// The sword's trigger volume: active only while the blade cuts, it applies the hit rules to each
// fighter collider that enters it. Any fighter hits any other; only its own fighter is spared.
class CharacterDealDamageHitBox : public engine::Component {
 public:
  engine::Ref<Gameplay::Character::Player::CharacterStatus> myStatus;
  bool isPlayer = false;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFightScreen;
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> startFightPrepareScreen;

  // Pushes the collider's fighter when it can be knocked back.
  static void KnockBackEnemy(const engine::Ref<engine::Collider>& other, const glm::vec3& force);
  // The fight HUD, looked up again once the cached one is gone.
  engine::Ref<UI::Screen::InFight::InFightScreen> GetInFightScreen();
  // The fight's text layer (kill-streak banners), looked up again once the cached one is gone.
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> GetStartFightPrepareScreen();

 protected:
  // The volume waits switched off until the first swing.
  void Start() override { owner().SetActive(false); }
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Player::Weapon::Sword
