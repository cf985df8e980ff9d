#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/fight/rewarded_offer.h"

namespace UI::Screen::Victory {

// The victory screen's offer of the next body part or sword unlocked by kills: the saved kill
// count against the kills it needs, granted as soon as the count suffices or by a rewarded ad.
// Either way the item is owned and put on, the count starts again from 0 and the unlock item
// screen shows it. Each enable makes a new offer, which pays once.
class UnlockRewardByKillButton : public engine::Component {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  engine::Ref<engine::Text> killCount;
  engine::Ref<engine::Text> killOnWatchAds;
  engine::Ref<engine::Text> unlockTypeTxt;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Button> watchAdsBtn;
  engine::Ref<engine::GameObject> tickObj;
  engine::Ref<engine::Image> progressFill;
  int killNeed = 0;
  std::optional<AnimalMixClass> bodyPartReward;
  std::optional<SwordCollectionClass> swordReward;

  void ShowAnimalIcon(const AnimalMixClass& notOwnedUnlockByKillBodyPart);
  void ShowSwordIcon(const SwordCollectionClass& notOwnedUnlockByKillSword);
  // The progress; grants at once when the kills suffice.
  void ShowKillToEarnTxt();
  bool CheckIfCanEarnReward() const;
  // Grants the item on offer; a second call for the same offer does nothing.
  void OnEarnReward();
  // Asks for a rewarded ad; its reward grants this offer only, once.
  void OnWatchAds();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ChooseReward();
  void Grant();

  RewardedOffer offer_;
};

}  // namespace UI::Screen::Victory
