/*
 * Tells a fight as timed lines of text by comparing each fighter with a snapshot from the previous
 * update. An update first enrols fighters not met before, then reports what changed for each, and
 * last tells the ending once. The end-of-fight signal only sets a flag, so the changes of the
 * final frame are told before the result. Without an output stream nothing is watched or written.
 */
#include "app/fight_account.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/fight/board_ranking_container.h"
#include "game/ui/fight/in_fight_screen.h"

namespace app {

namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

// MinusHealth is the damage taken, so a fighter is dead once it reaches Health.
bool Dead(const Gameplay::Character::ICharacterBase& fighter) {
  const auto status = fighter.CharacterStatus();
  return status->MinusHealth >= status->Health;
}

// The -1 covers a missing manager, screen or board as well; TellEnd leaves out the placing unless
// the rank is above 0.
int PlayerRank() {
  auto ui = Manager::UIManager::Instance();
  if (!ui) return -1;
  auto hud = ui->GetUI<UI::Screen::InFight::InFightScreen>(CommonData::ConstUiName::InFightScreen);
  return hud && hud->boardRankingContainer ? hud->boardRankingContainer->GetPlayerRankIfHave() : -1;
}

}  // namespace

FightAccount::FightAccount(std::ostream* out) : out_(out) {
  Observer::Instance().AddObserver(ConstSignalName::EndFightSignal, {this, &FightAccount::OnEndFight});
}

FightAccount::~FightAccount() {
  // The observer entry holds a pointer to this object, so it has to be removed with the same pair
  // before the object goes.
  Observer::Instance().RemoveObserver(ConstSignalName::EndFightSignal, {this, &FightAccount::OnEndFight});
}

void FightAccount::Say(const std::string& text) {
  if (!out_) return;
  char at[24];
  // The fixed width lines the texts up: 12.5 s prints as "[  12.50s] ".
  std::snprintf(at, sizeof at, "[%7.2fs] ", engine::Time::timeAsDouble());
  *out_ << at << text << "\n";
}

void FightAccount::OnEndFight(const std::any& /*data*/) { ended_ = true; }

void FightAccount::Update() {
  if (!out_) return;
  WatchNewFighters();
  for (auto& seen : seen_) Note(seen);
  if (ended_ && !told_) TellEnd();
}

void FightAccount::WatchNewFighters() {
  auto watch = [this](const engine::Ref<Gameplay::Character::ICharacterBase>& fighter, bool isPlayer) {
    for (const auto& seen : seen_) {
      // Fighters are told apart by object, not by name, so two bots sharing a name are both
      // enrolled and each only once.
      if (seen.fighter.get() == fighter.get()) return;
    }
    const auto status = fighter->CharacterStatus();
    Seen seen{fighter, status->CharName, isPlayer};
    // Health and level start from the current values, so the first comparison does not report them
    // as changes.
    seen.minusHealth = status->MinusHealth;
    seen.level = fighter->CharacterLevelController()->CurrentLevel();
    seen_.push_back(seen);
    Say(seen.name + (isPlayer ? " (the player)" : "") + " enters with " + std::to_string(status->Health) +
        " health and " + std::to_string(status->Damage) + " damage");
  };
  if (auto player = Gameplay::Character::Player::Player::Instance()) watch(player, true);
  for (const auto& bot : Data::CacheInGame::Instance().CharacterBaseInFightList) {
    if (bot) watch(bot, false);
  }
}

// Works the killer out from who is targeting whom: for a bot, the fighter it was itself after is
// named. A player, or a bot without a target, falls through to the search below, which yields
// "someone" if nobody fits.
std::string FightAccount::KillerOf(const Seen& victim) const {
  if (auto bot = victim.fighter.As<Gameplay::Character::Enemy::Enemy>()) {
    if (bot->target) return bot->target->CharacterStatus()->CharName;
  }
  // The player's killer: the nearest living bot that was after it.
  std::string killer = "someone";
  float nearest = 1e9f;
  const auto at = victim.fighter->GetCurrentTransform();
  for (const auto& seen : seen_) {
    auto bot = seen.fighter.As<Gameplay::Character::Enemy::Enemy>();
    // Only bots still marked alive whose target is the victim compete, and the nearest of them is
    // named.
    if (!bot || !seen.alive || bot->target.get() != victim.fighter.get() || !at) continue;
    const float d = glm::distance(bot->transform().position(), at->position());
    if (d < nearest) {
      nearest = d;
      killer = seen.name;
    }
  }
  return killer;
}

// Compares the fighter with its snapshot, in the order death, revival, level, pick-ups. A
// reference that has become empty counts as a death.
void FightAccount::Note(Seen& seen) {
  const auto& fighter = seen.fighter;
  const bool gone = !fighter || Dead(*fighter);
  if (seen.alive && gone) {
    seen.alive = false;
    Say(KillerOf(seen) + " kills " + seen.name);
    if (seen.isPlayer) Say(seen.name + " is down; the revive offer comes in 2 s");
    return;
  }
  if (!fighter) return;
  const auto status = fighter->CharacterStatus();
  const auto levels = fighter->CharacterLevelController();
  if (!seen.alive && !gone) {
    seen.alive = true;
    Say(seen.name + " is revived" + (Data::CacheInGame::Instance().PlayerUseBazooka ? " with the bazooka" : ""));
  }
  const int level = levels->CurrentLevel();
  if (level != seen.level) Say(seen.name + " reaches level " + std::to_string(level));
  if (seen.isPlayer) {
    // Only a rise of exactly one crystal's worth since the last update counts; a gain of any other
    // size is not told as a crystal.
    if (levels->Exp == seen.exp + CommonData::MiscParam::CrystalExp) Say(seen.name + " picks up a crystal");
    // Less damage than before means healing: going from 40 to 10 with 100 health prints 90/100. A
    // level change in the same update rules this out.
    if (status->MinusHealth < seen.minusHealth && level == seen.level && seen.alive) {
      Say(seen.name + " picks up health: " + std::to_string(status->Health - status->MinusHealth) + "/" +
          std::to_string(status->Health));
    }
    const bool doubled = status->bazookaDamageMultiple > 1;
    // Told only when the effect switches on, so a second pick-up while it still lasts adds no
    // line. The shield and the speed-up work the same way.
    if (doubled && !seen.doubled) Say(seen.name + " picks up double damage");
    seen.doubled = doubled;
    const bool shielded = static_cast<bool>(status->shieldOnCharacter);
    if (shielded && !seen.shielded) Say(seen.name + " picks up a shield");
    seen.shielded = shielded;
    const auto& vfx = fighter->VfxHelper()->speedUpVfx;
    // The speed-up is recognised by its first visual effect being switched on.
    const bool speeding = !vfx.empty() && vfx.front() && vfx.front()->activeSelf();
    if (speeding && !seen.speeding) Say(seen.name + " picks up a speed-up");
    seen.speeding = speeding;
  }
  // Stored last, because every comparison above needs the previous values.
  seen.level = level;
  seen.exp = levels->Exp;
  seen.minusHealth = status->MinusHealth;
}

void FightAccount::TellEnd() {
  told_ = true;
  int alive = 0;
  const Seen* best = nullptr;
  for (const auto& seen : seen_) {
    if (!seen.alive) continue;
    ++alive;
    // The winner is the fighter still standing with the most Exp; on a tie the one enrolled
    // earlier stays.
    if (!best || seen.fighter->CharacterLevelController()->Exp > best->fighter->CharacterLevelController()->Exp) {
      best = &seen;
    }
  }
  // With no bot left alive the end is put down to the last death, otherwise to the clock.
  const bool byDeaths = std::none_of(seen_.begin(), seen_.end(), [](const Seen& s) { return !s.isPlayer && s.alive; });
  Say(std::string("the fight ends ") + (byDeaths ? "with the last bot's death" : "as the clock runs out") + "; " +
      std::to_string(alive) + " still standing");
  const int rank = PlayerRank();
  if (rank > 0) Say("the player places " + std::to_string(rank) + " on the ranking board");
  // If nobody is left standing, no winner is named.
  if (best) Say("the winner: " + best->name);
}

}  // namespace app
