/*
 * Checks the victory screen's widget that offers the next item unlocked by kills. A test sets the
 * owned items, then OpenVictory stores a kill count and shows the screen again, which makes the
 * widget choose an item and either grant it or show the progress. Missing kills can be replaced by
 * a rewarded ad. Results are read from the widget, from the unlock item screen that a grant opens,
 * and from the shared user profile, which holds the kills and the owned items.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/sprite_atlas.h"
#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/ui/fight/victory/unlock_reward_by_kill_button_template.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"
#include "tests/game/services/services_fixture.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using engine::GameObject;
using engine::Ref;
using platform::AdFormat;
using UI::Screen::UnlockRewardScreen::UnlockItemScreen;
using UI::Screen::Victory::UnlockRewardByKillButton;
using UI::Screen::Victory::UnlockRewardByKillButtonTemplate;

// The icon name is put together from animal and slot, so "cat" and "Head" give "cat_Head". The
// atlas below has to use the same spelling for the picture to be found.
AnimalMixClass Part(const std::string& animal, const std::string& slot, const std::string& condition, int amount) {
  AnimalMixClass part;
  part.Animal = animal;
  part.BodyPart = slot;
  part.IconName = animal + "_" + slot;
  part.UnlockCondition = condition;
  part.UnlockAmount = amount;
  return part;
}

SwordCollectionClass Sword(int weaponId, const std::string& condition, int amount) {
  SwordCollectionClass sword;
  sword.WeaponID = weaponId;
  sword.UnlockCondition = condition;
  sword.UnlockAmount = amount;
  return sword;
}

std::shared_ptr<const engine::SpriteAtlas> Atlas(const std::vector<std::string>& names) {
  std::vector<engine::Sprite> sprites;
  for (const auto& name : names) sprites.push_back({name, "", 64, 64});
  return std::make_shared<const engine::SpriteAtlas>("icons", sprites);
}

// The victory screen's widget beside the unlock item screen, with the ad manager over a scripted
// ad SDK. The kill-condition items in table order: the cat's head for 10 kills and the pig's tail
// for 30; swords 5 for 10 and 3 for 20.
class UnlockRewardByKillButtonTest : public services_test::ServicesFixture {
 protected:
  UnlockRewardByKillButtonTest() {
    // Tables and atlases are filled before the widget is built, so its first offer already finds
    // them.
    auto& cache = Data::CacheInGame::Instance();
    cache.AnimalMixArr.data = {Part("dog", "Head", "Coin", 1), Part("cat", "Head", "UnlockByKill", 10),
                               Part("pig", "Tail", "UnlockByKill", 30)};
    // Sword 5 stands before sword 3, so a choice by weapon number would differ from one by table
    // order or by kills needed.
    cache.SwordCollectionArr.data = {Sword(0, "Default", 0), Sword(5, "UnlockByKill", 10),
                                     Sword(3, "UnlockByKill", 20)};
    Data::AtlasLoader::Instance().AnimalMixIconAtlas = Atlas({"cat_Head", "pig_Tail"});
    // Sword pictures are named by the weapon number plus one: sword 3 uses "4" and sword 5 uses
    // "6".
    Data::AtlasLoader::Instance().SwordCollectionIconAtlas = Atlas({"4", "6"});
    profile.InitData();
    CreateServices();
    InitAndRoute();
    RunFirstLoads();
    {
      engine::ConstructionScope scope;
      auto root = GameObject::Create("UIRoot");
      unlockScreen = UI::Screen::UnlockRewardScreen::UnlockItemScreenTemplates::BuildScreen(root->transformRef());
      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {unlockScreen};
      // The victory screen is a bare object that OpenVictory switches on and off. The UI manager
      // knows just the unlock item screen.
      victory = GameObject::Create("VictoryScreen", root->transformRef());
      // Inactive before the widget is built below it, so the first offer waits for OpenVictory and
      // its kill count.
      victory->SetActive(false);
      widget = UnlockRewardByKillButtonTemplate::Build(victory->transformRef());
    }
    runtime.Step();
  }

  // The victory screen opens with the saved kills.
  void OpenVictory(int kills) {
    // Stored before the screen is shown, since the offer is worked out from it on showing.
    profile.KillCount = kills;
    // Switched off first so that a call on an open screen still counts as a new showing and makes
    // a new offer.
    victory->SetActive(false);
    victory->SetActive(true);
    runtime.Step();
  }
  // The amount is 0 although the table lists 10 or 20 for these swords, so ownership cannot depend
  // on it.
  void OwnSword(int weaponId) { profile.OwnedSwords.push_back(Sword(weaponId, "UnlockByKill", 0)); }
  // An image without a sprite gives an empty name instead of a null access.
  std::string Picture() const { return widget->rewardImage->sprite() ? widget->rewardImage->sprite()->name : ""; }
  bool Granted() const { return widget->tickObj->activeSelf(); }

  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Ref<UnlockItemScreen> unlockScreen;
  Ref<GameObject> victory;
  Ref<UnlockRewardByKillButton> widget;
};

TEST_F(UnlockRewardByKillButtonTest, EnoughKillsGrantTheItemAtOnceAndDropTheExtraKills) {
  // Owning sword 5 leaves sword 3 with 20 kills as the next sword, so the cat's head with 10 is
  // the cheaper offer.
  OwnSword(5);
  OpenVictory(12);
  EXPECT_EQ(widget->unlockTypeTxt->text(), "Unlock new animal");
  EXPECT_TRUE(Granted());
  // Twelve kills are shown as 10 of 10, capped at the need. The two left over are not carried to
  // the next item: the saved count goes to 0.
  EXPECT_EQ(widget->killCount->text(), "10/10");
  EXPECT_FLOAT_EQ(widget->progressFill->fillAmount(), 1.0f);
  EXPECT_EQ(profile.KillCount, 0);
  EXPECT_FALSE(widget->watchAdsBtn->owner().activeSelf());
  ASSERT_EQ(profile.OwnedBodyParts.size(), 1u);
  EXPECT_EQ(profile.OwnedBodyParts[0].IconName, "cat_Head");
  EXPECT_EQ(profile.CurrentBodyParts[0].IconName, "cat_Head") << "worn in its slot";
  EXPECT_TRUE(unlockScreen->owner().activeSelf());
  EXPECT_EQ(unlockScreen->imageReward->sprite()->name, "cat_Head");
  EXPECT_EQ(unlockScreen->imageTitle->sprite()->name, "title_item");
}

TEST_F(UnlockRewardByKillButtonTest, TooFewKillsShowTheProgressAndTheAdGrantsTheItem) {
  OwnSword(5);
  OpenVictory(3);
  EXPECT_FALSE(Granted());
  EXPECT_EQ(widget->killCount->text(), "3/10");
  // 3 of 10 kills fill 0.3 of the bar, and the ad button offers the missing 10 - 3 = 7.
  EXPECT_FLOAT_EQ(widget->progressFill->fillAmount(), 0.3f);
  EXPECT_EQ(widget->killOnWatchAds->text(), "+7");
  EXPECT_FALSE(unlockScreen->owner().activeSelf());

  // The ad becomes ready after the offer was shown, so readiness matters at the press and not at
  // the opening.
  sdk->LoadSucceeds(AdFormat::Rewarded);
  ASSERT_TRUE(widget->watchAdsBtn->Click());
  EXPECT_EQ(ads->placement, "Unlock_Reward_By_Killing");
  sdk->Display(AdFormat::Rewarded);
  sdk->GrantReward();
  runtime.RunFrames(2);
  EXPECT_TRUE(Granted());
  // The ad grants the whole item and also uses up the 3 kills already saved.
  EXPECT_EQ(profile.KillCount, 0);
  EXPECT_EQ(profile.OwnedBodyParts.size(), 1u);
  EXPECT_TRUE(unlockScreen->owner().activeSelf());
}

TEST_F(UnlockRewardByKillButtonTest, WithoutAReadyAdNothingHappens) {
  OpenVictory(3);
  // The press itself is taken, but with no ad loaded it must not grant the item or touch the 3
  // saved kills.
  ASSERT_TRUE(widget->watchAdsBtn->Click());
  runtime.RunFrames(3);
  EXPECT_FALSE(Granted());
  EXPECT_EQ(profile.KillCount, 3);
}

TEST_F(UnlockRewardByKillButtonTest, ARewardReachedTwicePaysTheOfferOnce) {
  OwnSword(5);
  OpenVictory(3);
  // Called directly, without an ad, to reach the payment twice within one showing.
  widget->OnEarnReward();
  ASSERT_TRUE(Granted());
  // Closed by hand so that a second payment would be noticed by the screen opening again.
  unlockScreen->btnOk->Click();
  // A count above 0 is needed here, since a second payment would reset it and so give itself away.
  profile.KillCount = 4;  // kills of the next fight, before the victory screen reopens
  widget->OnEarnReward();
  EXPECT_EQ(profile.KillCount, 4);
  EXPECT_FALSE(unlockScreen->owner().activeSelf());
  // The next opening is a new offer: sword 3.
  OpenVictory(30);
  // Sword 5 and the cat's head are owned by now. Of sword 3 at 20 and the pig's tail at 30 the
  // cheaper one is offered, and 30 kills are enough for it.
  EXPECT_TRUE(Granted());
  EXPECT_EQ(profile.CurrentSword->WeaponID, 3);
}

TEST_F(UnlockRewardByKillButtonTest, AnAdRewardArrivingAfterTheScreenShowedAgainPaysNothing) {
  OwnSword(5);
  OpenVictory(3);
  sdk->LoadSucceeds(AdFormat::Rewarded);
  ASSERT_TRUE(widget->watchAdsBtn->Click());
  sdk->Display(AdFormat::Rewarded);
  // Shown again while the first ad is still on screen, so the reward that follows belongs to an
  // offer that no longer stands.
  OpenVictory(4);  // the next victory's offer
  sdk->GrantReward();
  runtime.RunFrames(2);
  EXPECT_FALSE(Granted());
  // The new offer keeps its own 4 kills and waits for an ad or more kills of its own.
  EXPECT_EQ(profile.KillCount, 4);
  EXPECT_TRUE(profile.OwnedBodyParts.empty());
}

TEST_F(UnlockRewardByKillButtonTest, TheCheaperItemIsOfferedAndEqualNeedsOfferTheSword) {
  struct Case {
    std::vector<int> ownedSwords;
    const char* kind;
    const char* picture;
    int need;
  };
  const Case cases[] = {
      {{}, "Unlock new sword", "6", 10},     // the cat's head and sword 5 both need 10
      {{5}, "Unlock new animal", "cat_Head", 10},  // the next sword, 3, needs 20
  };
  for (const Case& c : cases) {
    // The profile outlives a case, so the swords of the case before have to go.
    profile.OwnedSwords.clear();
    for (int id : c.ownedSwords) OwnSword(id);
    // Zero kills are below both needs, so nothing is granted and no item slips into the next case.
    OpenVictory(0);
    EXPECT_EQ(widget->unlockTypeTxt->text(), c.kind);
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_EQ(widget->killNeed, c.need);
  }
}

TEST_F(UnlockRewardByKillButtonTest, ASwordEarnedByKillsBecomesTheCurrentSword) {
  // No sword is owned, so sword 5 wins the tie at 10. Exactly 10 kills are enough, with none to
  // spare.
  OpenVictory(10);
  ASSERT_TRUE(Granted());
  ASSERT_TRUE(profile.CurrentSword);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 5);
  EXPECT_EQ(profile.OwnedSwords.size(), 1u);
  EXPECT_TRUE(profile.OwnedBodyParts.empty());
}

TEST_F(UnlockRewardByKillButtonTest, APartOwnedUnderTheSameIconCountsAsOwnedWhateverItsAnimal) {
  OwnSword(5);
  OwnSword(3);
  // Differs from the cat's head in animal, condition and amount and shares just the icon name,
  // which is what ownership goes by. With both swords owned as well, the pig's tail is the one
  // item left.
  AnimalMixClass lookalike = Part("lynx", "Head", "Coin", 0);
  lookalike.IconName = "cat_Head";
  profile.OwnedBodyParts = {lookalike};
  OpenVictory(0);
  EXPECT_EQ(Picture(), "pig_Tail");
  EXPECT_EQ(widget->killNeed, 30);
}

TEST_F(UnlockRewardByKillButtonTest, AnItemThatNeedsNoKillsIsFullAndGranted) {
  // Index 1 is the cat's head. A need of 0 would make the progress 0 divided by 0, yet the bar has
  // to be full and the item granted.
  Data::CacheInGame::Instance().AnimalMixArr.data[1].UnlockAmount = 0;
  OwnSword(5);
  OpenVictory(0);
  EXPECT_FLOAT_EQ(widget->progressFill->fillAmount(), 1.0f);
  EXPECT_TRUE(Granted());
  EXPECT_EQ(widget->killCount->text(), "0/0");
  EXPECT_EQ(profile.OwnedBodyParts.size(), 1u);
}

TEST_F(UnlockRewardByKillButtonTest, OnceEveryKillItemIsOwnedTheWidgetNoLongerShows) {
  for (int id : {3, 5}) OwnSword(id);
  profile.OwnedBodyParts = {Part("cat", "Head", "UnlockByKill", 10), Part("pig", "Tail", "UnlockByKill", 30)};
  // Fifty kills exceed the highest need of 30, but with nothing left to grant they must stay in
  // the profile.
  OpenVictory(50);
  EXPECT_FALSE(widget->owner().activeSelf());
  EXPECT_EQ(profile.KillCount, 50);
  // Showing the parent again must not bring the widget back, because its own active flag stays
  // off.
  OpenVictory(60);
  EXPECT_FALSE(widget->owner().activeSelf());
}

}  // namespace
