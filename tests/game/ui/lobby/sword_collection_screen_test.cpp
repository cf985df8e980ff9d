/*
 * Runs the sword collection screen over the lobby and checks how swords are granted, shown,
 * unlocked and made current. A test first prepares the profile or the cached tables, then starts
 * the lobby, opens the screen and finds cards by weapon id. Clicks on a card's buttons change the
 * profile, and the effect is followed through the card states, the fighter's visible sword model
 * and the attack text. Changes to tables or coins come before StartLobby, so that the screen is
 * built from them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/lobby/sword_collection/item_button/sword_item_condition_buttons.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_unlock_by_ads_button.h"
#include "game/ui/lobby/sword_collection/open_sword_collection_button.h"
#include "game/ui/lobby/sword_collection/sword_item.h"
#include "tests/game/ui/lobby/lobby_fixture.h"

namespace {

using engine::Ref;
using UI::Screen::AnimalMix::Item::ItemState;
using UI::Screen::SwordCollection::Item::SwordItem;
using namespace UI::Screen::SwordCollection::Item::ItemButton;

// Builds a ranking row that rewards a sword. For such a row the third value is the rarity and the
// fourth the rank that the label shows.
Blueprint::BlueprintData::PlayerRankingClass SwordStep(int trophyPoint, const char* rarity, const char* rank) {
  return {trophyPoint, "Sword", rarity, rank, 1.0f};
}

// The sword collection over the shipped sword table (16 swords; sword 0 is the free one).
class SwordCollectionScreenTest : public lobby_testing::LobbyFixture {
 protected:
  Ref<engine::Button> OpenButton() const {
    return lobby.home->owner().GetComponentInChildren<UI::Screen::Sword::OpenSwordCollectionButton>()->openBtn;
  }
  // The expected number of cards is taken from the cached table at the moment of the call, one for
  // each sword row.
  void OpenScreen() { OpenAndBuild(OpenButton(), cache.SwordCollectionArr.data.size()); }
  Ref<SwordItem> Card(int weaponId) const {
    for (const auto& card : Under<SwordItem>(lobby.swordCollection->itemContent)) {
      if (card->swordItemButtonContainer->currentItemSwordClass->WeaponID == weaponId) return card;
    }
    // A function that returns a value cannot use a fatal ASSERT, so a missing card is recorded as
    // a failure and an empty reference is returned.
    ADD_FAILURE() << "no card " << weaponId;
    return {};
  }
  static ItemState State(const Ref<SwordItem>& card) { return card->swordItemButtonContainer->itemState; }
  bool ModelShows(int weaponId) const {
    // The model list is indexed by weapon id, so its order has to follow the ids; at() throws for
    // an id beyond the list.
    return player->weaponEquipController->swordList.at(static_cast<std::size_t>(weaponId))->activeSelf();
  }
};

TEST_F(SwordCollectionScreenTest, ANewProfileGetsTheFreeSwordOwnedAndCurrentOnceTheHomeScreenStarts) {
  StartLobby();
  ASSERT_EQ(profile.OwnedSwords.size(), 1u);
  EXPECT_EQ(profile.OwnedSwords[0].WeaponID, 0);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 0);
}

TEST_F(SwordCollectionScreenTest, AProfileOwningSwordsKeepsThemAndItsFirstSwordBecomesCurrentWhenNoneIs) {
  struct Case {
    const char* what;
    std::vector<int> owned;
    int current;  // -1: none
    int currentAfter;
  };
  // The current sword 7 is deliberately not the first owned one: if the start-up always took the
  // first, the result would be 4 and the first case would fail.
  const Case cases[] = {
      {"with a current sword", {4, 7}, 7, 7},
      {"an older profile without one", {4, 7}, -1, 4},
  };
  for (const Case& c : cases) {
    Data::UserLocalData::SetInstance(nullptr);
    // Each case needs an empty profile, since the swords are appended and the check below expects
    // exactly two.
    profile.InitData();
    for (int id : c.owned) profile.OwnedSwords.push_back(cache.SwordCollectionArr.data.at(static_cast<std::size_t>(id)));
    if (c.current >= 0) profile.CurrentSword = cache.SwordCollectionArr.data.at(static_cast<std::size_t>(c.current));
    // From the second case on, the lobby of the previous case is removed at once, so that only the
    // new one acts on the profile.
    if (root) engine::DestroyImmediate(root);
    BuildRoot();
    Data::AtlasLoader::Instance().PrepareAtlas();
    runtime.RunFrames(5);
    ASSERT_EQ(profile.OwnedSwords.size(), 2u) << c.what;
    // Sword 4 is still first and the count is still two, so the free sword is not added to a
    // profile that owns others.
    EXPECT_EQ(profile.OwnedSwords[0].WeaponID, 4) << c.what;
    EXPECT_EQ(profile.CurrentSword->WeaponID, c.currentAfter) << c.what;
  }
}

TEST_F(SwordCollectionScreenTest, ACardShowsTheSwordIconByIdPlusOneAndIsTitledByItsRarity) {
  StartLobby();
  OpenScreen();
  ASSERT_EQ(Under<SwordItem>(lobby.swordCollection->itemContent).size(), 16u);
  struct Case {
    int weaponId;
    const char* icon;
    const char* title;
    const char* panel;
    const char* attack;
  };
  // Icon names count from 1 and weapon ids from 0, so sword 9 shows icon "10". The title is the
  // rarity, not a name of the sword's own.
  const Case cases[] = {
      {0, "1", "COMMON", "panel_common", "ATK: 10"},
      {9, "10", "EPIC", "panel_epic", "ATK: 21"},
      {13, "14", "LEGENDARY", "panel_legendary", "ATK: 27"},
  };
  for (const Case& c : cases) {
    const auto card = Card(c.weaponId);
    EXPECT_EQ(card->swordImg->sprite()->name, c.icon);
    EXPECT_EQ(card->swordNameTxt->text(), c.title);
    EXPECT_EQ(card->rarityPanel->sprite()->name, c.panel);
    EXPECT_EQ(card->atkDamage->text(), c.attack);
  }
  // Sword 0 is current from the start, and sword 1 is still to be bought with coins.
  EXPECT_EQ(State(Card(0)), ItemState::Equip);
  EXPECT_EQ(State(Card(1)), ItemState::Coin);
}

TEST_F(SwordCollectionScreenTest, MakingAnOwnedSwordCurrentShowsItAndTheOldOneTurnsOwned) {
  profile.CoinArchived = 400;
  StartLobby();
  OpenScreen();
  // Buying also equips: one click spends all 400 coins, makes sword 1 current and moves sword 0
  // from Equip to Owned.
  Card(1)->swordItemButtonContainer->coinObj->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(profile.CoinArchived, 0);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 1);
  EXPECT_TRUE(ModelShows(1));
  EXPECT_EQ(State(Card(0)), ItemState::Owned);
  EXPECT_EQ(State(Card(1)), ItemState::Equip);

  // Going back to an owned sword takes its owned button and no payment, and the other model has to
  // disappear.
  Card(0)->swordItemButtonContainer->ownedObj->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(profile.CurrentSword->WeaponID, 0);
  EXPECT_TRUE(ModelShows(0));
  EXPECT_FALSE(ModelShows(1));
  EXPECT_EQ(State(Card(1)), ItemState::Owned);
  EXPECT_EQ(lobby.fighterStatusUI->attackTxt->text(), std::to_string(player->characterStatus->Damage));
}

TEST_F(SwordCollectionScreenTest, ASwordOfTwoAdsCountsTheFirstAndUnlocksOnTheSecond) {
  StartLobby();
  OpenScreen();
  const auto ads = Card(3)->swordItemButtonContainer->adsObj->GetComponent<SwordItemUnlockByAdsButton>();
  EXPECT_EQ(ads->adsTxt->text(), "0/2");
  // An ad is made ready before each click, and the reward counts only once it has been watched.
  AdReady();
  ads->OnBtnClick();
  WatchAd();
  ASSERT_EQ(profile.SwordUnlockByAds.size(), 1u);
  EXPECT_EQ(profile.SwordUnlockByAds[0].AdsWatched, 1);
  EXPECT_EQ(ads->adsTxt->text(), "1/2");
  // One of two ads is not enough: the progress is stored, but the card stays locked.
  EXPECT_EQ(State(Card(3)), ItemState::Ads);
  AdReady();
  ads->OnBtnClick();
  WatchAd();
  EXPECT_EQ(profile.CurrentSword->WeaponID, 3);
  EXPECT_EQ(State(Card(3)), ItemState::Equip);
  EXPECT_TRUE(ModelShows(3));
  // The second ad raises the same record from 1 to 2, and the record stays after the unlock.
  EXPECT_EQ(profile.SwordUnlockByAds[0].AdsWatched, 2);
}

TEST_F(SwordCollectionScreenTest, TheRankLabelIsTheFirstSwordStepOfTheRarityAtOrPastTheSwordsPoints) {
  // For 250 points the Epic step at 100 is too low and the one at 300 fits, giving "Silver". For
  // 400 points no Epic step is high enough, and the Rare step at 350 does not count, so the label
  // falls back to "trophy road".
  cache.PlayerRankingArray.data = {{0, "None", "", "Wood", 1.0f}, SwordStep(100, "Epic", "Bronze"),
                                   SwordStep(300, "Epic", "Silver"), SwordStep(350, "Rare", "Gold")};
  // Sword 8 is turned into a trophy sword for this test; sword 9 only gets a new amount.
  cache.SwordCollectionArr.data[8].UnlockCondition = "TrophyPoint";
  cache.SwordCollectionArr.data[8].UnlockAmount = 250;
  cache.SwordCollectionArr.data[9].UnlockAmount = 400;
  StartLobby();
  OpenScreen();
  const auto label = [&](int weaponId) {
    return Card(weaponId)->swordItemButtonContainer->rankObj->GetComponent<SwordItemUnlockByTrophyPointButton>()
        ->conditionTxt->text();
  };
  EXPECT_EQ(label(8), "rank Silver");
  EXPECT_EQ(label(9), "trophy road");
  EXPECT_EQ(Card(2)->swordItemButtonContainer->unlockByKillObj->GetComponent<SwordItemUnlockByKillButton>()
                ->conditionTxt->text(),
            "kill 15 enemy");
}

}  // namespace
