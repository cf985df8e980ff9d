#pragma once

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Gameplay::Character {
class ICharacterBase;
}

namespace app {

// A readable account of one fight, told from outside the game by watching it each frame: the
// fighters as they are placed, kills with who killed whom, level-ups, the player's pick-ups, the
// player's death and revive, and the end with the player's placing and the winner.
class FightAccount {
 public:
  // With no stream it watches for the end only.
  explicit FightAccount(std::ostream* out);
  ~FightAccount();
  FightAccount(const FightAccount&) = delete;
  FightAccount& operator=(const FightAccount&) = delete;

  // Each frame, after the game's step.
  void Update();
  bool ended() const { return ended_; }
  void Say(const std::string& text);

 private:
  struct Seen {
    engine::Ref<Gameplay::Character::ICharacterBase> fighter;
    std::string name;
    bool isPlayer = false;
    bool alive = true;
    int level = 1;
    int exp = 0;
    int minusHealth = 0;
    bool doubled = false;
    bool shielded = false;
    bool speeding = false;
  };

  void WatchNewFighters();
  void Note(Seen& seen);
  std::string KillerOf(const Seen& victim) const;
  void OnEndFight(const std::any& data);
  void TellEnd();

  std::ostream* out_;
  std::vector<Seen> seen_;
  bool ended_ = false;
  bool told_ = false;
};

}  // namespace app
