#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "game/gameplay/character/i_character_base.h"

namespace UI::Screen::TextDisplay {
class StartFightPrepareScreen;
}
namespace Gameplay::Item::Shield {
class ShieldOnCharacter;
}

namespace Gameplay::Character::Player {

// One fighter's stats and life: maximum health, damage per sword hit and the speed stat built
// from the worn body parts, the sword and the bought upgrades; the health lost so far; the body
// scale that in-fight level-ups raise; the worn shield and the bazooka multiplier. Health is kept
// as health lost against the maximum: the fighter is dead when MinusHealth equals Health.
class CharacterStatus : public engine::Component {
 public:
  int charId = 0;  // -1 for the player's fighter, 0, 1, 2 ... for the bots in spawn order
  int Health = 0;
  int Damage = 0;
  float Speed = 0.0f;
  float Scale = 1.0f;
  std::string CharName;
  int MinusHealth = 0;
  // Where this fighter's floating numbers are shown; cached at fight start.
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> StartFightPrepareScreen;
  engine::Ref<ICharacterBase> CurrentCharacterBase;
  engine::Ref<Gameplay::Item::Shield::ShieldOnCharacter> shieldOnCharacter;
  int bazookaDamageMultiple = 1;
  // The player's collision controller, found on first use.
  engine::Ref<engine::CharacterController> CharacterController;

  // The player's build from the profile: parts, sword, then upgrades.
  void UpdateStatusByAll();
  void UpdateStatusFromBodyPart();
  void UpdateStatusFromSword();
  void UpdateStatusByUpgradeLevel();
  void UpdatePlayerStatusOnStart();

  // Applies Speed (and Damage when asked) and names the owning fighter: here the player's; a
  // bot's status names its bot.
  virtual void AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage);
  // The move speed of the player's locomotion, when this is the player's status.
  void AssignSpeed(float speed);
  void AssignDamage(float damage);
  int GetBazookaDamage() const;

  // True when the hit killed the fighter. A shield takes a whole hit; a dead fighter takes none.
  bool MinusHealthByWeaponHit(int weaponDamage, bool isFromPlayer);
  void HealByItem(int healHp);
  void CharacterReviveHealth();
  // Starts the growth of a level-up and returns at once.
  void UpdateStatusByLevelUpInGame(int plusHp, float upScale, bool isBot);
  engine::Ref<engine::CharacterController> GetCharacterController();

  int GetMaxHp() const { return Health; }
  int GetDamage() const { return Damage; }
  float GetSpeed() const { return Speed; }
  int GetMinusHealth() const { return MinusHealth; }
  void AssignName(std::string nameTxt) { CharName = std::move(nameTxt); }
  const std::string& GetName() const { return CharName; }

  // The move speed a speed stat gives at a body scale.
  static float MoveSpeedFor(float speed, float scale);

  // The fighter's bar shows its health lost against its maximum, and its level.
  void RefreshHealthBar() const;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Task<> GrowOnLevelUp(int plusHp, float upScale, bool isBot);
  glm::vec3 FloatingTextPosition() const;
};

}  // namespace Gameplay::Character::Player
