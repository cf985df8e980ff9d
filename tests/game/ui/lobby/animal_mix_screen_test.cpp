/*
 * Drives the lobby's body-part card screen through clicks, single frames and watched ads, then
 * compares the cards' states and labels with what the profile owns and wears. Changes to the
 * cached tables come before StartLobby and OpenScreen, because the cards are built from those
 * rows. After that, Card finds a card by icon, State reads its button container, and a click on
 * the active button object changes the profile. Worn looks at the profile rather than the cards,
 * so a test can tell a card's state from the part really in the slot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_condition_buttons.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_ads_button.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_currency_button.h"
#include "game/ui/lobby/animal_mix/open_animal_mix_button.h"
#include "game/ui/lobby/tutorial/default_body_part_equipped_tutorial.h"
#include "tests/game/ui/lobby/lobby_fixture.h"

namespace {

using engine::Ref;
using UI::Screen::AnimalMix::Item::BodyPartItem;
using UI::Screen::AnimalMix::Item::ItemState;
using namespace UI::Screen::AnimalMix::Item::ItemButton;

// The animal-mix screen over the shipped body-part table (17 "Common" rows, then 36 others).
class AnimalMixScreenTest : public lobby_testing::LobbyFixture {
 protected:
  Ref<engine::Button> OpenButton() const {
    return lobby.home->owner().GetComponentInChildren<UI::Screen::AnimalMix::OpenAnimalMixButton>()->openBtn;
  }
  // Cards are built one per frame, so the row count handed over here tells how many frames the
  // full set takes: 17 + 36 = 53 with the shipped table.
  void OpenScreen() { OpenAndBuild(OpenButton(), cache.AnimalMixArr.data.size()); }
  std::vector<Ref<BodyPartItem>> CommonCards() const { return Under<BodyPartItem>(lobby.animalMix->commonItemContent); }
  std::vector<Ref<BodyPartItem>> MythCards() const { return Under<BodyPartItem>(lobby.animalMix->mythItemContent); }
  // Searches the common tab first, then the myth tab, and returns the first card with this icon. A
  // name without a card records a test failure and gives an empty Ref.
  Ref<BodyPartItem> Card(const std::string& iconName) const {
    for (const auto& cards : {CommonCards(), MythCards()}) {
      for (const auto& card : cards) {
        if (card->bodyPartItemButtonContainer->currentItemAnimalMixClass->IconName == iconName) return card;
      }
    }
    ADD_FAILURE() << "no card " << iconName;
    return {};
  }
  static ItemState State(const Ref<BodyPartItem>& card) { return card->bodyPartItemButtonContainer->itemState; }
  // Returns the first worn part of the slot, or null when the slot has no entry. The pointer leads
  // into profile.CurrentBodyParts, so take it again after a click that adds, removes or replaces a
  // part.
  const Blueprint::BlueprintData::AnimalMixClass* Worn(const std::string& slot) const {
    for (const auto& part : profile.CurrentBodyParts) {
      if (part.BodyPart == slot) return &part;
    }
    return nullptr;
  }
};

TEST_F(AnimalMixScreenTest, OnlyTheExactCategoryCommonGoesToTheCommonTabAndEachOpeningShowsIt) {
  // Rows 0 to 16 are the "Common" ones, so rows 17 and 18 are the first two of the others.
  // Spelling them in another case must leave the split at 17 and 36; a comparison that ignored
  // case would give 19 and 34.
  cache.AnimalMixArr.data[17].Category = "common";
  cache.AnimalMixArr.data[18].Category = "COMMON";
  StartLobby();
  OpenScreen();
  EXPECT_EQ(CommonCards().size(), 17u);
  EXPECT_EQ(MythCards().size(), 36u);
  // Row 17 is the first myth card, so the tab keeps the table's order, and the card carries the
  // row as changed above.
  EXPECT_EQ(MythCards()[0]->animalTxt->text(), "WOLF");
  EXPECT_EQ(MythCards()[0]->bodyPartItemButtonContainer->currentItemAnimalMixClass->Category, "common");

  // The screen is left with the myth tab showing, so that the next opening has something to reset.
  lobby.animalMix->realMythButton->Click();
  EXPECT_FALSE(lobby.animalMix->commonTabObj->activeSelf());
  EXPECT_TRUE(lobby.animalMix->mythTabObj->activeSelf());
  lobby.animalMix->backBtn->Click();
  EXPECT_TRUE(lobby.home->owner().activeSelf());
  // The cards exist by now, so a plain click is enough. No frame runs before the checks, which
  // means the click itself has to bring the common tab back.
  OpenButton()->Click();
  EXPECT_TRUE(lobby.animalMix->commonTabObj->activeSelf());
  EXPECT_FALSE(lobby.animalMix->mythTabObj->activeSelf());
}

TEST_F(AnimalMixScreenTest, CardsAreBuiltOnePerFrameAndTheTutorialCopyCoversTheFirstCommonCardAtItsFramesEnd) {
  StartLobby();
  ASSERT_TRUE(profile.NeverEquippedBodyPart);
  const auto tutorial = lobby.animalMix->defaultBodyPartEquippedTutorial;
  // A plain click instead of OpenScreen, so that the frames can be stepped one at a time.
  OpenButton()->Click();
  // The copy takes its position from the first card, and no card exists until a frame has run.
  EXPECT_FALSE(tutorial->owner().activeSelf());
  runtime.Step();  // the screen starts with its first card; at the frame's end the copy covers it
  ASSERT_EQ(CommonCards().size(), 1u);
  // The flag was still true before the click; showing the tutorial uses it up within the same
  // frame.
  EXPECT_FALSE(profile.NeverEquippedBodyPart);
  EXPECT_TRUE(tutorial->owner().activeSelf());
  const auto first = CommonCards()[0];
  const auto copy = tutorial->bodyPartItemButtonContainer;
  ASSERT_TRUE(copy);
  // The tutorial holds a container of its own at the card's position, not the card's container
  // moved over.
  EXPECT_NE(copy.get(), first->bodyPartItemButtonContainer.get());
  EXPECT_EQ(copy->currentItemAnimalMixClass->IconName, "dog_head");
  EXPECT_EQ(copy->owner().transform().position(), first->transform().position());
  EXPECT_EQ(tutorial->handTut->transform().position(), first->transform().position());
  // The hand has to hold the last index, childCount - 1, so that the tutorial's other children
  // come before it.
  EXPECT_EQ(tutorial->handTut->transform().GetSiblingIndex(), tutorial->transform().childCount() - 1);
  // Frame 1 was stepped above, hence the start at 2. The two tabs share one build sequence: the
  // sum is 2 cards after frame 2 and 5 after frame 5.
  for (int frame = 2; frame <= 5; ++frame) {
    runtime.Step();
    EXPECT_EQ(CommonCards().size() + MythCards().size(), static_cast<std::size_t>(frame)) << frame;
  }
}

TEST_F(AnimalMixScreenTest, ANewProfileOwnsTheFirstFreePartAtHomeAndEveryFreePartOnceTheScreenIsOpened) {
  StartLobby();
  // Read before the screen opens, since opening it grants the remaining free parts.
  ASSERT_EQ(profile.OwnedBodyParts.size(), 1u);
  EXPECT_EQ(profile.OwnedBodyParts[0].IconName, "dog_head");
  OpenScreen();
  std::vector<std::string> owned;
  for (const auto& part : profile.OwnedBodyParts) owned.push_back(part.IconName);
  // Comparing the whole list also catches a second dog_head and a changed order of grants.
  EXPECT_EQ(owned, (std::vector<std::string>{"dog_head", "dog_arm", "dog_leg"}));
  // Owned, not worn.
  EXPECT_EQ(Worn("Head")->Animal, "base");
  EXPECT_EQ(State(Card("dog_arm")), ItemState::Owned);
}

TEST_F(AnimalMixScreenTest, CoinAndDiamondPartsNeedTheirWholePriceAndAreWornOnceBought) {
  StartLobby();
  OpenScreen();
  struct Case {
    const char* icon;
    int coins;
    int diamonds;
    bool bought;
    int coinsLeft;
    int diamondsLeft;
  };
  // The order of the rows matters: a refused purchase must leave the part locked for the next row
  // to buy. 399 coins stay 399 against a price of 400, while 9 diamonds less 8 leave 1 and the 50
  // coins are untouched.
  const Case cases[] = {
      {"dog_body", 399, 0, false, 399, 0},  // 400 coins
      {"dog_body", 400, 0, true, 0, 0},
      {"chicken_tail", 50, 7, false, 50, 7},  // 8 diamonds
      {"chicken_tail", 50, 9, true, 50, 1},
  };
  for (const Case& c : cases) {
    profile.CoinArchived = c.coins;
    profile.DiamondArchived = c.diamonds;
    const auto card = Card(c.icon);
    const auto container = card->bodyPartItemButtonContainer;
    // The state picks the button before the click, because a successful purchase turns Coin or
    // Diamond into Equip.
    const auto action = State(card) == ItemState::Coin ? container->coinObj : container->diamondObj;
    ASSERT_TRUE(action->activeSelf()) << c.icon;
    action->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(profile.CoinArchived, c.coinsLeft) << c.icon;
    EXPECT_EQ(profile.DiamondArchived, c.diamondsLeft) << c.icon;
    // Equip directly after the purchase shows that a bought part is put on without a second click.
    EXPECT_EQ(State(card) == ItemState::Equip, c.bought) << c.icon;
  }
  EXPECT_EQ(Card("dog_body")->bodyPartItemButtonContainer->coinObj->GetComponent<BodyPartItemUnlockByCoinButton>()->coinTxt->text(), "400");
  EXPECT_EQ(Worn("Body")->Animal, "Dog");
  EXPECT_EQ(Worn("Tail")->Animal, "Chicken");
}

TEST_F(AnimalMixScreenTest, AdsCountTowardThePartAndUnlockItAtOrAboveItsAmount) {
  // An older count already past the amount (the table's amount was lowered) unlocks on the next ad.
  profile.BodyPartUnlockByAds.push_back({cache.AnimalMixArr.data[22], 5});  // bat head, 3 ads
  StartLobby();
  OpenScreen();
  const auto adsButton = [&](const char* icon) {
    return Card(icon)->bodyPartItemButtonContainer->adsObj->GetComponent<BodyPartItemUnlockByAdsButton>();
  };
  // The label reads watched/needed. A part without an entry in the profile counts as 0, and a
  // count above the amount is shown as it is, "5/3".
  EXPECT_EQ(adsButton("cat_body")->adsTxt->text(), "0/2");
  EXPECT_EQ(adsButton("bat_head")->adsTxt->text(), "5/3");

  // No ad ready: nothing happens.
  adsButton("cat_body")->OnBtnClick();
  // A few frames give a delayed effect the time to appear before the list is checked; the seeded
  // bat head must still be its single entry.
  runtime.RunFrames(3);
  EXPECT_TRUE(profile.BodyPartUnlockByAds.size() == 1u);

  lobby.animalMix->realMythButton->Click();  // the myth cards start when their tab is first shown
  struct Step {
    const char* icon;
    const char* label;
    ItemState state;
  };
  // The ad that unlocks a part does not rewrite its label. The second ad for cat_body leaves
  // "1/2", dog_tail stays at "0/1" although one ad was enough, and bat_head keeps "5/3" while its
  // stored count goes to 6.
  const Step steps[] = {
      {"cat_body", "1/2", ItemState::Ads},
      {"cat_body", "1/2", ItemState::Equip},
      {"dog_tail", "0/1", ItemState::Equip},
      {"bat_head", "5/3", ItemState::Equip},
  };
  for (const Step& step : steps) {
    // An ad has to be made ready for each step, since a click without one does nothing, and the
    // count moves once the ad has been watched.
    AdReady();
    adsButton(step.icon)->OnBtnClick();
    WatchAd();
    EXPECT_EQ(adsButton(step.icon)->adsTxt->text(), step.label) << step.icon;
    EXPECT_EQ(State(Card(step.icon)), step.state) << step.icon;
  }
  // Three parts were unlocked but two entries exist: dog_tail needed a single ad and left no count
  // behind.
  ASSERT_EQ(profile.BodyPartUnlockByAds.size(), 2u);
  EXPECT_EQ(profile.BodyPartUnlockByAds[1].BodyPart.IconName, "cat_body");
  EXPECT_EQ(profile.BodyPartUnlockByAds[1].AdsWatched, 2);
  EXPECT_EQ(profile.BodyPartUnlockByAds[0].AdsWatched, 6);
  EXPECT_EQ(Worn("Tail")->IconName, "dog_tail");
  EXPECT_EQ(Worn("Head")->IconName, "bat_head");
}

TEST_F(AnimalMixScreenTest, KillAndTrophyButtonsOnlyShowTheirCondition) {
  // With this reward renamed, no rank can be found for the tiger head, and its label falls back to
  // "trophy road". The wolf tail still finds its row and names the rank.
  cache.PlayerRankingArray.data[9].RewardValue = "no_such_part";  // tiger head's row
  StartLobby();
  OpenScreen();
  const auto condition = [&](const char* icon) {
    const auto container = Card(icon)->bodyPartItemButtonContainer;
    // The state decides which label is read. The kill button is fetched first in either case, and
    // a card in another state is read through its rank object.
    if (auto kill = container->unlockByKillObj->GetComponent<BodyPartItemUnlockByKillButton>();
        container->itemState == ItemState::UnlockByKill) {
      return kill->conditionTxt->text();
    }
    return container->rankObj->GetComponent<BodyPartItemUnlockByTrophyPointButton>()->conditionTxt->text();
  };
  EXPECT_EQ(condition("cat_arm"), "kill 10 enemy");
  EXPECT_EQ(condition("wolf_tail"), "rank Bronze");
  EXPECT_EQ(condition("tiger_head"), "trophy road");

  // A copy, not a reference, so that a part granted by the clicks below would show up as a
  // difference.
  const auto before = profile.OwnedBodyParts;
  Card("cat_arm")->bodyPartItemButtonContainer->unlockByKillObj->GetComponent<BodyPartItemUnlockByKillButton>()->OnBtnClick();
  Card("wolf_tail")->bodyPartItemButtonContainer->rankObj->GetComponent<BodyPartItemUnlockByTrophyPointButton>()->OnBtnClick();
  EXPECT_EQ(profile.OwnedBodyParts, before);
  EXPECT_EQ(State(Card("cat_arm")), ItemState::UnlockByKill);
}

TEST_F(AnimalMixScreenTest, TakingOffAWingOrTailEmptiesTheSlotAndAHeadGetsThePlainHeadBack) {
  // Enough coins for both purchases below, as this test is about taking parts off.
  profile.CoinArchived = 10000;
  StartLobby();
  OpenScreen();
  for (const char* icon : {"chicken_wing", "cat_tail"}) {
    Card(icon)->bodyPartItemButtonContainer->coinObj->GetComponent<engine::Button>()->Click();
  }
  // The dog head is owned from the start, so it is put on through its owned button instead of
  // being bought.
  Card("dog_head")->bodyPartItemButtonContainer->ownedObj->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(Worn("Wing")->IconName, "chicken_wing");
  ASSERT_EQ(Worn("Tail")->IconName, "cat_tail");
  ASSERT_EQ(Worn("Head")->IconName, "dog_head");
  // Kept as an index because the entries change below: wing and tail are erased from the vector,
  // while the plain head must take over the very place of the dog head.
  const auto headPlace = Worn("Head") - profile.CurrentBodyParts.data();

  for (const char* icon : {"chicken_wing", "cat_tail", "dog_head"}) {
    // Clicking the button of a worn part takes it off; the part stays owned.
    Card(icon)->bodyPartItemButtonContainer->equipObj->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(State(Card(icon)), ItemState::Owned) << icon;
  }
  EXPECT_EQ(Worn("Wing"), nullptr);
  EXPECT_EQ(Worn("Tail"), nullptr);
  EXPECT_EQ(Worn("Head")->Animal, "base");
  EXPECT_EQ(Worn("Head") - profile.CurrentBodyParts.data(), headPlace);
  // The panel shows the status without them.
  EXPECT_EQ(lobby.fighterStatusUI->hpTxt->text(), std::to_string(player->characterStatus->Health));
}

}  // namespace
