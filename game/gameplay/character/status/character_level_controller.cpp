/*
 * Counts one fighter's experience and moves it through the level table. A gain enters through
 * PlusExp or PlusExpOnKill, goes to the ranking board in ReportExp and ends in CheckIfLevelUp,
 * which applies the reached row to CharacterStatus and picks the next one. Two row copies, current
 * and next, hold the position in the table; CheckIfZeroExp has to fill them before the level
 * getters or a gain are used. The end of the fight blocks further gains.
 */
#include "game/gameplay/character/status/character_level_controller.h"

#include <algorithm>
#include <iterator>

#include "engine/core/math.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/ui/fight/in_fight_screen.h"

namespace Gameplay::Character::Player {
namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

const std::vector<CharacterLevelController::LevelRow>& Rows() {
  return Data::CacheInGame::Instance().CharacterSizeByLevelUpArr.data;
}

// The first row, in table order, that needs more experience than `exp`.
std::optional<CharacterLevelController::LevelRow> FirstRowAbove(int exp) {
  // The search takes the first match, not the smallest, so the table has to be sorted by rising
  // ExpNeed for this to be the next level.
  const auto& rows = Rows();
  auto it = std::find_if(rows.begin(), rows.end(), [exp](const auto& row) { return row.ExpNeed > exp; });
  if (it == rows.end()) return std::nullopt;
  return *it;
}

// The row after `row` in table order.
std::optional<CharacterLevelController::LevelRow> RowAfter(const CharacterLevelController::LevelRow& row) {
  const auto& rows = Rows();
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&row](const auto& r) { return r.Level == row.Level && r.ExpNeed == row.ExpNeed; });
  if (it == rows.end() || std::next(it) == rows.end()) return std::nullopt;
  return *std::next(it);
}

}  // namespace

// Does nothing once the rows are set, so repeated calls are harmless. With an empty table both
// rows stay unset and the level getters would throw on value(), so the table must be loaded before
// this component awakes.
void CharacterLevelController::CheckIfZeroExp() {
  if (nextCharacterSizeByLevelUpClass || Rows().empty()) return;
  currentCharacterSizeByLevelUpClass = Rows().front();
  nextCharacterSizeByLevelUpClass = FirstRowAbove(Exp);
  // A table of one row: the fighter starts at its top level.
  if (!nextCharacterSizeByLevelUpClass) {
    nextCharacterSizeByLevelUpClass = currentCharacterSizeByLevelUpClass;
    isAtTopLevel = true;
  }
}

void CharacterLevelController::Start() {
  Observer::Instance().AddObserver(ConstSignalName::EndFightSignal, {this, &CharacterLevelController::OnStopFightSignal});
}

void CharacterLevelController::OnDestroy() {
  // Must name the same signal and callback as Start, or the observer would keep a callback into a
  // destroyed component.
  Observer::Instance().RemoveObserver(ConstSignalName::EndFightSignal,
                                      {this, &CharacterLevelController::OnStopFightSignal});
}

// Nothing in this class clears the flag again, so the experience stays fixed from here on.
void CharacterLevelController::OnStopFightSignal(const std::any& /*data*/) { canNotTakeExp = true; }

engine::Ref<UI::Screen::InFight::InFightScreen> CharacterLevelController::GetInFightScreen() {
  if (!inFightScreen) {
    inFightScreen =
        Manager::UIManager::Instance()->GetUI<UI::Screen::InFight::InFightScreen>(CommonData::ConstUiName::InFightScreen);
  }
  return inFightScreen;
}

int CharacterLevelController::KillShare(int levelGap) {
  // A gap of 100 gives 30; a gap of 15 gives 4.5, which rounds to the even 4.
  return static_cast<int>(engine::math::RoundHalfToEven(static_cast<float>(levelGap) *
                                                        CommonData::MiscParam::ExpPercentGainOnKill));
}

void CharacterLevelController::PlusExp(int exp) {
  if (canNotTakeExp) return;
  Exp += exp;
  ReportExp();
}

void CharacterLevelController::PlusExpOnKill() {
  if (canNotTakeExp) return;
  // The share comes from the whole gap between the two rows, not from what is still missing. At
  // the top level both rows are the same, so the gap and the share are 0.
  Exp += KillShare(ExpNeed() - PreNeedExp());
  ReportExp();
}

void CharacterLevelController::ReportExp() {
  // The board is told first, and also for gains that bring no level. PlusExp still counts at the
  // top level, so the ranking can go on changing there.
  GetInFightScreen()->boardRankingContainer->UpdateBoardRanking(characterStatus->CharName, Exp);
  CheckIfLevelUp();
}

void CharacterLevelController::CheckIfLevelUp() {
  // Reaching the threshold exactly is enough. With rows at 0, 10 and 30, an experience of 12 makes
  // the row at 10 current and the row at 30 next.
  if (!isAtTopLevel && Exp >= ExpNeed()) {
    if (!isBot) Manager::AudioManager::Instance()->PlaySFXByName(CommonData::ConstSfxName::SfxLevelUp);
    currentCharacterSizeByLevelUpClass = nextCharacterSizeByLevelUpClass;
    // The status must already know its fighter here; CurrentCharacterBase is set when the status
    // is assigned at fight start.
    characterStatus->CurrentCharacterBase->VfxHelper()->PlayLevelUpVfx();
    const LevelRow reached = *currentCharacterSizeByLevelUpClass;
    characterStatus->UpdateStatusByLevelUpInGame(reached.PlusHP, reached.Scale, isBot);
    if (!isBot) {
      Observer::Instance().Notify(ConstSignalName::ScaleCamByLevelUpSignal,
                                  std::any(Signals::ScaleCamByLevelUpSignal{reached.Scale}));
    }
    // With no row above the new experience, the climb goes on a row per check through the rows
    // after the one reached; at the table's last row the next row stays on it, so the level bar
    // shows full and kills add nothing more.
    if (auto above = FirstRowAbove(Exp)) {
      nextCharacterSizeByLevelUpClass = above;
    } else if (auto following = RowAfter(reached)) {
      nextCharacterSizeByLevelUpClass = following;
    } else {
      isAtTopLevel = true;
    }
  }
  // Runs on each check, with or without a level-up, and after the next row is settled, so the bar
  // is updated against the new pair of rows.
  if (!isBot) GetInFightScreen()->inGameLevelBar->OnUpdateLevelInGameBarSignal();
}

// The screen is left out because it is not part of the fighter; GetInFightScreen looks it up on
// first use.
void CharacterLevelController::RemapReferences(const engine::ReferenceMap& map) { map.Remap(characterStatus); }

}  // namespace Gameplay::Character::Player
