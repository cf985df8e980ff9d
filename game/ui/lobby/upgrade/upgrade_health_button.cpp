/*
 * Fills one stat row of the upgrade popup and carries out its purchases. A refresh copies the next
 * level's table row into NextLevelUpgradeClass; the sale check, the prices and the greying read
 * that copy, so UpdateVisualByStatus has to run before them. A click passes through the sale
 * check, the payment, the level increase and the popup's re-greying of its rows. The level, costs,
 * shown value and bonus come from virtual hooks, so the damage and speed rows reuse this flow.
 */
#include "game/ui/lobby/upgrade/upgrade_health_button.h"

#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/string_helper.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/lobby/popup/bind_click.h"
#include "game/ui/lobby/upgrade/upgrade_status_popup.h"

namespace UI::Popup::UpgradeStatus::UpgradeButton {

namespace {

using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;
using Data::UserLocalData;

// The member pointer picks which stat text to read, so one loop serves all three stats. With
// nothing worn the sum is 0.
int SumOfWornParts(std::string AnimalMixClass::*stat) {
  int sum = 0;
  for (const auto& part : UserLocalData::Instance().CurrentBodyParts) {
    sum += ProjectUtils::StringHelper::ConvertStringToSignedNumber(part.*stat);
  }
  return sum;
}

void ShowPayable(const engine::Ref<engine::UIEffect>& effect, bool payable) {
  if (effect) effect->set_effectFactor(payable ? 0.0f : 1.0f);
}

}  // namespace

int UpgradeHealthButton::GetHealthPlusByBodyPart() { return SumOfWornParts(&AnimalMixClass::HP); }
int UpgradeHealthButton::GetDamgePlusByBodyPart() { return SumOfWornParts(&AnimalMixClass::Damage); }
int UpgradeHealthButton::GetSpeedPlusByBodyPart() { return SumOfWornParts(&AnimalMixClass::Speed); }

// Returned by reference: Upgrade raises the profile's own field through it, not a copy.
int& UpgradeHealthButton::StatLevel() const { return UserLocalData::Instance().HpUpgradeLevel; }

void UpgradeHealthButton::Awake() {
  BindClick(spendCoinButton, *this, [this] { OnSpendCoinButton(); });
  BindClick(spendDiamondButton, *this, [this] { OnSpendDiamndButton(); });
}

void UpgradeHealthButton::OnEnable() {
  // Must come first: the greying below reads the next level's row that this call stores.
  UpdateVisualByStatus();
  CheckIfAllButtonCanBuy();
}

// Callers dereference NextLevelUpgradeClass only after this has returned true, which guarantees
// that it holds a row.
bool UpgradeHealthButton::NextLevelForSale() const {
  return NextLevelUpgradeClass && Data::CacheInGame::Instance().CheckIfCanUpgrade(StatLevel());
}

// Shows the value of the bought level but the prices of the one after it: at level 3 the value
// comes from row 3, and the label and prices from level 4.
void UpgradeHealthButton::UpdateVisualByStatus() {
  const int level = StatLevel();
  const auto& cache = Data::CacheInGame::Instance();
  const UpgradeRow* next = cache.GetCharacterStatusByUpgradeClassByLevel(level + 1);
  NextLevelUpgradeClass = next ? std::optional<UpgradeRow>(*next) : std::nullopt;
  // The bought level is expected to have its row; without one only the bonus is known.
  const UpgradeRow* current = cache.GetCharacterStatusByUpgradeClassByLevel(level);
  // A value of 120 with a bonus of 15 reads "120+ (15)".
  currentValueTxt->set_text((current ? ShownValue(*current) : std::string("0")) + "+ (" + std::to_string(Bonus()) +
                            ")");
  upgradeToLevelTxt->set_text("Upgrade to level " + std::to_string(level + 1));
  if (NextLevelForSale()) {
    coinCostAmount->set_text(std::to_string(CoinCost(*NextLevelUpgradeClass)));
    diamondCostAmount->set_text(std::to_string(DiamondCost(*NextLevelUpgradeClass)));
  } else {
    // Levels only rise: nothing shows them again.
    spendCoinButton->owner().SetActive(false);
    spendDiamondButton->owner().SetActive(false);
  }
}

void UpgradeHealthButton::CheckIfAllButtonCanBuy() {
  const auto& profile = UserLocalData::Instance();
  const bool forSale = NextLevelForSale();
  // The sale flag stands before the price on purpose: the short circuit keeps an empty
  // NextLevelUpgradeClass from being dereferenced.
  ShowPayable(spendCoinButtonEffect, forSale && profile.CoinArchived >= CoinCost(*NextLevelUpgradeClass));
  ShowPayable(spendDiamondButtonEffect, forSale && profile.DiamondArchived >= DiamondCost(*NextLevelUpgradeClass));
}

bool UpgradeHealthButton::UpdateVisualFromOpenUpgradeStatusButton() {
  // The popup is built hidden, so this row may not have refreshed itself yet; without this call
  // the check could read a missing or outdated next level.
  UpdateVisualByStatus();
  if (!NextLevelForSale()) return false;
  const auto& profile = UserLocalData::Instance();
  return profile.DiamondArchived >= DiamondCost(*NextLevelUpgradeClass) ||
         profile.CoinArchived >= CoinCost(*NextLevelUpgradeClass);
}

bool UpgradeHealthButton::CheckIfButtonCanBuy(int moneyNeed, int moneyHave) const {
  return NextLevelForSale() && moneyHave >= moneyNeed;
}

void UpgradeHealthButton::OnSpendCoinButton() {
  if (NextLevelForSale()) BuyWith(UserLocalData::Instance().CoinArchived, CoinCost(*NextLevelUpgradeClass));
}

void UpgradeHealthButton::OnSpendDiamndButton() {
  if (NextLevelForSale()) BuyWith(UserLocalData::Instance().DiamondArchived, DiamondCost(*NextLevelUpgradeClass));
}

// `balance` refers to the profile's coin or diamond field, so the payment changes the profile
// directly. `price` is a copy and stays the same when Upgrade replaces the next level's row.
void UpgradeHealthButton::BuyWith(int& balance, int price) {
  if (!BuyStatusByCurrency(price, balance)) return;
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxUpgrade);
  Upgrade(StatLevel());
  // The rows share the same coins and diamonds, so one purchase can make the prices of the other
  // rows too high; the popup re-checks them all.
  if (upgradeStatusPopup) upgradeStatusPopup->ValidateGrayButton();
}

bool UpgradeHealthButton::BuyStatusByCurrency(int moneyNeed, int& moneyHave) {
  // Paying the exact balance is allowed: 100 with a price of 100 leaves 0, while a price of 101
  // gives -1 and is refused.
  if (moneyHave - moneyNeed < 0) return false;
  // Lowered before the signal goes out, so a receiver that reads the balance finds the new amount.
  moneyHave -= moneyNeed;
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
  return true;
}

// `userLocalDataStatValue` has to be the field StatLevel() returns, because the closing refresh
// reads the level from there. Without a player the level still rises and the row still refreshes.
void UpgradeHealthButton::Upgrade(int& userLocalDataStatValue) {
  ++userLocalDataStatValue;
  if (auto player = Gameplay::Character::Player::Player::Instance()) {
    player->characterStatus->UpdateStatusByAll();
    if (auto panel = GetFighterStatusUI()) panel->UpdatePlayerStatus(*player->characterStatus);
  }
  UpdateVisualByStatus();
}

// A successful lookup is kept for later calls. Without a UI manager the result stays empty and the
// next call tries again, so callers test it before use.
engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> UpgradeHealthButton::GetFighterStatusUI() {
  if (!fighterStatusUI) {
    if (auto ui = Manager::UIManager::Instance()) {
      fighterStatusUI =
          ui->GetUI<UI::Screen::AnimalMix::FighterStatusUI>(CommonData::ConstUiName::FighterStatusUI);
    }
  }
  return fighterStatusUI;
}

// Each engine reference of the row needs its line here; NextLevelUpgradeClass is plain data and
// needs none.
void UpgradeHealthButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(currentValueTxt);
  map.Remap(upgradeToLevelTxt);
  map.Remap(coinCostAmount);
  map.Remap(diamondCostAmount);
  map.Remap(spendCoinButton);
  map.Remap(spendDiamondButton);
  map.Remap(spendCoinButtonEffect);
  map.Remap(spendDiamondButtonEffect);
  map.Remap(upgradeStatusPopup);
  map.Remap(fighterStatusUI);
}

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton
