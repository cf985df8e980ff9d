/*
 * Offers the next item that kills can unlock and grants it through one of two ways, enough saved
 * kills or a rewarded ad. Each enable picks a candidate from the cached tables, shows its progress
 * and may pay at once. Both ways end in the same grant step, wrapped by the offer object so that
 * one offer pays a single time. The saved profile holds the kill count and the owned items, so a
 * grant changes what the next enable will offer.
 */
#include "game/ui/fight/victory/unlock_reward_by_kill_button.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/services/ads_manager.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/owned_items.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::Victory {

namespace {

using CommonData::ConstUnlockConditionFromBlueprint;

Data::UserLocalData& Profile() { return Data::UserLocalData::Instance(); }

std::string Progress(int kills, int need) { return std::to_string(kills) + "/" + std::to_string(need); }

// Returns the first match in table order, not the cheapest one, as a pointer into the cached
// table, or null when every such part is owned.
const Blueprint::BlueprintData::AnimalMixClass* BodyPartCandidate() {
  for (const auto& part : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (part.UnlockCondition == ConstUnlockConditionFromBlueprint::UnlockByKill && !OwnsBodyPartIcon(part.IconName)) {
      return &part;
    }
  }
  return nullptr;
}

// Same search over the swords, with ownership tested by weapon id instead of icon name.
const Blueprint::BlueprintData::SwordCollectionClass* SwordCandidate() {
  for (const auto& sword : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    if (sword.UnlockCondition == ConstUnlockConditionFromBlueprint::UnlockByKill && !OwnsSword(sword.WeaponID)) {
      return &sword;
    }
  }
  return nullptr;
}

}  // namespace

void UnlockRewardByKillButton::Start() {
  // Held weakly: a reward that arrives after the widget is gone pays nothing.
  watchAdsBtn->onClick().AddListener([weak = std::weak_ptr<engine::Object>(shared_from_this()), this] {
    auto alive = weak.lock();
    if (alive && !alive->IsDestroyed()) OnWatchAds();
  });
}

void UnlockRewardByKillButton::OnDestroy() {
  if (watchAdsBtn) watchAdsBtn->onClick().RemoveAllListeners();
}

void UnlockRewardByKillButton::OnEnable() { ChooseReward(); }

// Clears the old rewards and renews the offer before anything is shown, because ShowKillToEarnTxt
// at the end may already pay the new offer.
void UnlockRewardByKillButton::ChooseReward() {
  bodyPartReward.reset();
  swordReward.reset();
  offer_.Renew();
  tickObj->SetActive(false);
  watchAdsBtn->owner().SetActive(true);

  const auto* part = BodyPartCandidate();
  const auto* sword = SwordCandidate();
  // The item that needs fewer kills wins and a tie goes to the sword: a part at 30 beats a sword
  // at 50, but a part at 50 does not.
  if (part && (!sword || part->UnlockAmount < sword->UnlockAmount)) {
    ShowAnimalIcon(*part);
  } else if (sword) {
    ShowSwordIcon(*sword);
  } else {
    // Nothing left to earn by kills.
    owner().SetActive(false);
    return;
  }
  ShowKillToEarnTxt();
}

void UnlockRewardByKillButton::ShowAnimalIcon(const AnimalMixClass& notOwnedUnlockByKillBodyPart) {
  unlockTypeTxt->set_text("Unlock new animal");
  killNeed = notOwnedUnlockByKillBodyPart.UnlockAmount;
  rewardImage->set_sprite(BodyPartIcon(notOwnedUnlockByKillBodyPart.IconName));
  rewardImage->SetNativeSize();
  // Stores a copy, which Grant reads later, possibly only after an ad has run.
  bodyPartReward = notOwnedUnlockByKillBodyPart;
}

void UnlockRewardByKillButton::ShowSwordIcon(const SwordCollectionClass& notOwnedUnlockByKillSword) {
  unlockTypeTxt->set_text("Unlock new sword");
  killNeed = notOwnedUnlockByKillSword.UnlockAmount;
  rewardImage->set_sprite(SwordIcon(notOwnedUnlockByKillSword.WeaponID));
  rewardImage->SetNativeSize();
  swordReward = notOwnedUnlockByKillSword;
}

// With 3 kills of 10 this shows "3/10", a fill of 0.3 and "+7" on the ad button. The grant check
// stays last, since Grant overwrites the text and the fill and hides the button.
void UnlockRewardByKillButton::ShowKillToEarnTxt() {
  const int kills = Profile().KillCount;
  killCount->set_text(Progress(kills, killNeed));
  // An item that needs no kills is full at once (and granted below).
  progressFill->set_fillAmount(killNeed > 0 ? static_cast<float>(kills) / static_cast<float>(killNeed) : 1.0f);
  killOnWatchAds->set_text("+" + std::to_string(killNeed - kills));
  if (CheckIfCanEarnReward()) OnEarnReward();
}

bool UnlockRewardByKillButton::CheckIfCanEarnReward() const { return Profile().KillCount >= killNeed; }

void UnlockRewardByKillButton::OnEarnReward() {
  // The kills and an ad, or an ad's reward reported twice, pay one offer once.
  offer_.PayOnce(*this, [this] { Grant(); })();
}

// Needs exactly one reward set, which ChooseReward ensures by clearing both before one of the Show
// methods fills its own.
void UnlockRewardByKillButton::Grant() {
  if (!bodyPartReward && !swordReward) return;
  tickObj->SetActive(true);
  killCount->set_text(Progress(killNeed, killNeed));
  progressFill->set_fillAmount(1.0f);
  // Kills beyond the need are not carried over: 12 kills for an item that needs 10 show "10/10"
  // and leave 0.
  Profile().KillCount = 0;
  watchAdsBtn->owner().SetActive(false);

  const auto unlockScreen = Manager::UIManager::Instance()->GetUI<UnlockRewardScreen::UnlockItemScreen>(
      CommonData::ConstUiName::UnlockItemScreen);
  unlockScreen->owner().SetActive(true);
  // The screen is given the picture now in rewardImage, so this one call serves swords as well as
  // body parts.
  unlockScreen->UnlockBodyPart(rewardImage->sprite());

  if (swordReward) {
    Profile().UnlockSword(*swordReward);
    Profile().CurrentSword = *swordReward;
  } else {
    Profile().UnlockBodyPart(*bodyPartReward);
    Profile().EquipBodyPart(*bodyPartReward, glm::vec3(0.0f));
  }
}

void UnlockRewardByKillButton::OnWatchAds() {
  const auto ads = AdsManager::Instance();
  // Without an ads manager the press does nothing and the offer stays open.
  if (!ads) return;
  ads->ShowRewarded(offer_.PayOnce(*this, [this] { Grant(); }), "Unlock_Reward_By_Killing", nullptr);
}

void UnlockRewardByKillButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(killCount);
  map.Remap(killOnWatchAds);
  map.Remap(unlockTypeTxt);
  map.Remap(rewardImage);
  map.Remap(watchAdsBtn);
  map.Remap(tickObj);
  map.Remap(progressFill);
}

}  // namespace UI::Screen::Victory
