#pragma once

#include <any>
#include <optional>

#include "engine/core/engine.h"
#include "game/data/blueprint_data.h"

namespace UI::Screen::InFight {
class InFightScreen;
}

namespace Gameplay::Character::Player {

class CharacterStatus;

// One fighter's experience and level in the current fight, over the size-by-level table: each
// level reached adds health, heals and grows the body; the player's level-ups also zoom the fight
// camera out. Experience also ranks the fighter on the live board. Nothing is saved.
class CharacterLevelController : public engine::Component {
 public:
  using LevelRow = Blueprint::BlueprintData::CharacterSizeByLevelUpClass;

  // Set on the template.
  engine::Ref<Gameplay::Character::Player::CharacterStatus> characterStatus;
  bool isBot = false;

  int Exp = 0;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFightScreen;
  bool canNotTakeExp = false;
  std::optional<LevelRow> currentCharacterSizeByLevelUpClass;
  std::optional<LevelRow> nextCharacterSizeByLevelUpClass;
  // Set when a check finds no row above: the row reached is the last this fighter gets.
  bool isAtTopLevel = false;

  int CurrentLevel() const { return currentCharacterSizeByLevelUpClass.value().Level; }
  int PreNeedExp() const { return currentCharacterSizeByLevelUpClass.value().ExpNeed; }
  int ExpNeed() const { return nextCharacterSizeByLevelUpClass.value().ExpNeed; }

  void PlusExp(int exp);
  // 0.3 of the experience between the current level and the next, rounded half to even.
  void PlusExpOnKill();
  // Advances one level at most.
  void CheckIfLevelUp();
  void CheckIfZeroExp();
  engine::Ref<UI::Screen::InFight::InFightScreen> GetInFightScreen();
  void OnStopFightSignal(const std::any& data);

  // The experience a kill brings across a level gap, in single precision as the game counts it.
  static int KillShare(int levelGap);

 protected:
  void Awake() override { CheckIfZeroExp(); }
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ReportExp();
};

}  // namespace Gameplay::Character::Player
