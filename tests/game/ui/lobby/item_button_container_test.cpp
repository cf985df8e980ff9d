/*
 * Checks how an item card picks its state from the profile and which action object it shows for
 * that state. Most tests build a card with BodyPartCard or SwordCard, change the profile, and then
 * send the equip signal or enable the card again, since a profile change alone does not update it.
 * The state is compared with the names returned by Shown. The last two tests add a player model
 * and a status panel to see the sword change reach them. The profile is a singleton shared by
 * every card, so it is initialised again for each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/observer.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "tests/support/practice/practice_data.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/lobby/animal_mix/fighter_status_templates.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/collection/i_body_part_item_button.h"
#include "game/ui/lobby/collection/item_button_container_templates.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using CommonData::ConstSignalName;
using engine::GameObject;
using engine::Ref;
using UI::Screen::AnimalMix::Item::BodyPartItemButtonContainer;
using UI::Screen::AnimalMix::Item::ItemButtonContainerBase;
using UI::Screen::AnimalMix::Item::ItemButtonContainerTemplates;
using UI::Screen::AnimalMix::Item::ItemState;
using UI::Screen::SwordCollection::Item::SwordItemButtonContainer;

// The icon name is built from the animal and the slot, so "cat" and "Head" give "cat_Head". The
// category and the amount of 3 are fixed, because these tests vary only the identity and the
// unlock condition.
AnimalMixClass Part(const std::string& animal, const std::string& slot, const std::string& condition) {
  AnimalMixClass part;
  part.Animal = animal;
  part.BodyPart = slot;
  part.Category = "Common";
  part.IconName = animal + "_" + slot;
  part.UnlockCondition = condition;
  part.UnlockAmount = 3;
  return part;
}

SwordCollectionClass Sword(int weaponId, const std::string& condition) {
  SwordCollectionClass sword;
  sword.WeaponID = weaponId;
  sword.Category = "Rare";
  sword.UnlockCondition = condition;
  return sword;
}

// The names of the action objects a card shows.
std::vector<std::string> Shown(const ItemButtonContainerBase& container) {
  std::vector<std::string> shown;
  const engine::Transform& card = container.owner().transform();
  for (int i = 0; i < card.childCount(); ++i) {
    // Looks at direct children only and at their own active flag, so the result does not depend on
    // whether the card itself is hidden. Names come back in child order.
    const auto object = card.GetChild(i)->gameObject();
    if (object->activeSelf()) shown.push_back(object->name());
  }
  return shown;
}

// A button that records the rows it is handed.
class RecordingBodyPartButton : public engine::Component,
                                public UI::Screen::AnimalMix::Item::ItemButton::IBodyPartItemButton {
 public:
  // Keeps one entry per call, so a row handed over twice would show up as two entries.
  void OnVisualUpdate(const AnimalMixClass& row) override { rows.push_back(row.IconName); }
  void OnBtnClick() override {}
  std::vector<std::string> rows;
};

class ItemButtonContainerTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the runtime already exists when the profile is
  // initialised.
  ItemButtonContainerTest() { Data::UserLocalData::Instance().InitData(); }

  // Returns a card that has already been validated once, so it holds its row and its state.
  // Changes that should affect this first validation must be made to the profile before the call.
  Ref<BodyPartItemButtonContainer> BodyPartCard(const AnimalMixClass& row) {
    auto card = GameObject::Create("Card");
    auto container = ItemButtonContainerTemplates::AddBodyPart(*card);
    container->ValidateButtonState(row);
    return container;
  }
  Ref<SwordItemButtonContainer> SwordCard(const SwordCollectionClass& row) {
    auto card = GameObject::Create("Card");
    auto container = ItemButtonContainerTemplates::AddSword(*card);
    container->ValidateButtonState(row);
    return container;
  }

  engine::Runtime runtime;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
};

// Conditions are matched with their exact case: "Coin" gives the coin state, while "coin" matches
// nothing and shows no object. The lower-case "default" does not grant the item either, which is
// why both owned lists must still be empty at the end.
TEST_F(ItemButtonContainerTest, ALockedItemShowsTheObjectOfItsUnlockConditionExactly) {
  struct Case {
    const char* condition;
    ItemState state;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"UnlockByKill", ItemState::UnlockByKill, {"UnlockByKillObj"}},
      {"TrophyPoint", ItemState::TrophyPoint, {"RankObj"}},
      {"Ads", ItemState::Ads, {"AdsObj"}},
      {"Coin", ItemState::Coin, {"CoinObj"}},
      {"Diamond", ItemState::Diamond, {"DiamondObj"}},
      {"coin", ItemState::None, {}},
      {"default", ItemState::None, {}},
      {"", ItemState::None, {}},
  };
  for (const Case& c : cases) {
    auto part = BodyPartCard(Part("cat", "Head", c.condition));
    EXPECT_EQ(part->itemState, c.state) << "body part, " << c.condition;
    EXPECT_EQ(Shown(*part), c.shown) << "body part, " << c.condition;
    auto sword = SwordCard(Sword(4, c.condition));
    EXPECT_EQ(sword->itemState, c.state) << "sword, " << c.condition;
    EXPECT_EQ(Shown(*sword), c.shown) << "sword, " << c.condition;
  }
  EXPECT_TRUE(profile.OwnedBodyParts.empty());
  EXPECT_TRUE(profile.OwnedSwords.empty());
}

TEST_F(ItemButtonContainerTest, AWornPartShowsEquippedAndOwnedOnceTakenOff) {
  const auto tail = Part("fox", "Tail", "Coin");
  profile.UnlockBodyPart(tail);
  profile.EquipBodyPart(tail, {});
  auto card = BodyPartCard(tail);
  EXPECT_EQ(card->itemState, ItemState::Equip);
  EXPECT_EQ(Shown(*card), std::vector<std::string>{"EquipObj"});

  // Taking the part off changes only the profile; the card moves from Equip to Owned when the
  // signal makes it read the profile again. The part was unlocked first, so it falls back to Owned
  // and not to its coin price.
  profile.UnEquipBodyPart("Tail");
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipBodyPartSignal);
  EXPECT_EQ(card->itemState, ItemState::Owned);
  EXPECT_EQ(Shown(*card), std::vector<std::string>{"OwnedObj"});
}

TEST_F(ItemButtonContainerTest, ANewPartOfTheSameSlotDropsTheOldOneToOwnedOnTheSignalEvenWhenHidden) {
  const auto oldHead = Part("cat", "Head", "Coin");
  const auto newHead = Part("owl", "Head", "Diamond");
  profile.UnlockBodyPart(oldHead);
  profile.EquipBodyPart(oldHead, {});
  auto oldCard = BodyPartCard(oldHead);
  auto newCard = BodyPartCard(newHead);
  // The old card is switched off before the change, so it can learn of it only through the signal.
  // Its subscription therefore has to outlive being disabled.
  oldCard->owner().SetActive(false);
  ASSERT_EQ(newCard->itemState, ItemState::Diamond);

  profile.UnlockBodyPart(newHead);
  profile.EquipBodyPart(newHead, {});
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipBodyPartSignal);
  EXPECT_EQ(newCard->itemState, ItemState::Equip);
  EXPECT_EQ(oldCard->itemState, ItemState::Owned);
}

TEST_F(ItemButtonContainerTest, ADefaultPartFoundNotOwnedIsOwnedButNotWornAndOwnedOnce) {
  const auto wing = Part("bat", "Wing", "Default");
  auto card = BodyPartCard(wing);
  EXPECT_EQ(card->itemState, ItemState::Owned);
  EXPECT_EQ(Shown(*card), std::vector<std::string>{"OwnedObj"});
  // The first validation already added the wing to the owned list. The second must find it there
  // and not add it again, so the list holds exactly one entry, and the worn list keeps four
  // entries with no fifth for the wing.
  card->ValidateButtonState(wing);
  EXPECT_EQ(profile.OwnedBodyParts, std::vector<AnimalMixClass>{wing});
  EXPECT_EQ(profile.CurrentBodyParts.size(), 4u);
}

TEST_F(ItemButtonContainerTest, AWornPartNoLongerWornNorOwnedShowsHowItUnlocks) {
  // The plain parts are worn without being owned; once replaced, their card is locked again.
  const auto plainHead = Part("base", "Head", "Coin");
  // The card shows Equip although the part was never unlocked, so being worn is enough and
  // ownership is not required for that state.
  auto card = BodyPartCard(plainHead);
  ASSERT_EQ(card->itemState, ItemState::Equip);
  // The owl head takes the head slot without being unlocked. The plain head is then neither worn
  // nor owned, and its card falls back to the unlock condition of its row.
  profile.EquipBodyPart(Part("owl", "Head", "Coin"), {});
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipBodyPartSignal);
  EXPECT_EQ(card->itemState, ItemState::Coin);
  EXPECT_EQ(Shown(*card), std::vector<std::string>{"CoinObj"});
}

TEST_F(ItemButtonContainerTest, EnablingACardReadsTheProfileAgainWithTheRowItHolds) {
  const auto legs = Part("frog", "Leg", "TrophyPoint");
  auto card = BodyPartCard(legs);
  card->owner().SetActive(false);
  // Unlocked elsewhere (the trophy road) while the screen was closed.
  profile.UnlockBodyPart(legs);
  // No signal was sent, so the card still shows the state it had before the unlock. Only the
  // enabling below makes it read the profile.
  EXPECT_EQ(card->itemState, ItemState::TrophyPoint);
  card->owner().SetActive(true);
  EXPECT_EQ(card->itemState, ItemState::Owned);
  // The held row never changes.
  card->ValidateButtonState(Part("owl", "Wing", "Ads"));
  EXPECT_EQ(card->currentItemAnimalMixClass->Animal, "frog");
  EXPECT_EQ(card->itemState, ItemState::Owned);
}

// A card gets its row from validation, so before that the signal has nothing to look up and must
// leave the state at None.
TEST_F(ItemButtonContainerTest, ACardWithoutARowIgnoresTheSignalAndACopyStartsBlank) {
  auto templateCard = GameObject::Create("CardTemplate");
  auto blank = ItemButtonContainerTemplates::AddBodyPart(*templateCard);
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipBodyPartSignal);
  EXPECT_FALSE(blank->currentItemAnimalMixClass);
  EXPECT_EQ(blank->itemState, ItemState::None);

  auto card = BodyPartCard(Part("cat", "Arm", "Ads"));
  // The source card already has a row and the Ads state, and neither is carried over. A copy has
  // to be validated with its own row before it shows anything.
  auto copy = engine::Instantiate(card->gameObject())->GetComponent<BodyPartItemButtonContainer>();
  EXPECT_EQ(copy->itemState, ItemState::None);
  EXPECT_FALSE(copy->currentItemAnimalMixClass);
  // The copy's owned object must hang under the copy itself; if it still pointed into the source
  // card, changing one card would switch objects on the other.
  EXPECT_EQ(copy->GetOwnedObj()->transform().parent()->gameObject(), copy->gameObject());
}

TEST_F(ItemButtonContainerTest, TheRowIsHandedOnceToEachActionObjectWithAButton) {
  auto card = GameObject::Create("Card");
  auto container = ItemButtonContainerTemplates::AddBodyPart(*card);
  // The recording buttons are added before the first validation, because that is when the row is
  // handed out.
  auto owned = container->ownedObj->AddComponent<RecordingBodyPartButton>();
  auto ads = container->adsObj->AddComponent<RecordingBodyPartButton>();
  const auto row = Part("cat", "Arm", "Ads");
  container->ValidateButtonState(row);
  // A second assignment and a signal both follow the validation, yet each button must have seen
  // the row once. The owned button gets it too, although the card is in the Ads state.
  container->AssignAnimalMixClassToItemButton(row);
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipBodyPartSignal);
  EXPECT_EQ(owned->rows, std::vector<std::string>{"cat_Arm"});
  EXPECT_EQ(ads->rows, std::vector<std::string>{"cat_Arm"});
}

TEST_F(ItemButtonContainerTest, ADefaultSwordFoundNotOwnedIsOwnedAndBecomesCurrentOnlyWhenNoneIs) {
  // With two free swords in the table the first one found is current; the second is only owned.
  auto first = SwordCard(Sword(0, "Default"));
  EXPECT_EQ(first->itemState, ItemState::Equip);
  // The first card made sword 0 current, so this one finds the place taken: sword 1 joins the
  // owned list and the current sword stays 0.
  auto second = SwordCard(Sword(1, "Default"));
  EXPECT_EQ(second->itemState, ItemState::Owned);
  EXPECT_EQ(Shown(*second), std::vector<std::string>{"OwnedObj"});
  EXPECT_EQ(profile.CurrentSword->WeaponID, 0);
  EXPECT_EQ(profile.OwnedSwords.size(), 2u);

  // A sword the player bought stays current when a free one is found later.
  Data::UserLocalData::SetInstance(nullptr);
  Data::UserLocalData::Instance().InitData();
  // The instance was replaced above, so the rest of the test works on this reference and not on
  // the fixture's member.
  auto& fresh = Data::UserLocalData::Instance();
  fresh.UnlockSword(Sword(3, "Diamond"));
  fresh.CurrentSword = Sword(3, "Diamond");
  auto bought = SwordCard(Sword(3, "Diamond"));
  // Validating the free sword adds it to the owned list next to the bought one, which makes two,
  // but the current sword remains 3.
  auto free = SwordCard(Sword(0, "Default"));
  EXPECT_EQ(fresh.CurrentSword->WeaponID, 3);
  EXPECT_EQ(free->itemState, ItemState::Owned);
  EXPECT_EQ(bought->itemState, ItemState::Equip);
  EXPECT_EQ(fresh.OwnedSwords.size(), 2u);
}

TEST_F(ItemButtonContainerTest, WithNoCurrentSwordAnOwnedSwordShowsOwned) {
  // The condition is "Coin", not "Default", so validation does not make the sword current. The
  // card has to cope with there being no current sword to compare with.
  profile.UnlockSword(Sword(2, "Coin"));
  EXPECT_EQ(SwordCard(Sword(2, "Coin"))->itemState, ItemState::Owned);
}

TEST_F(ItemButtonContainerTest, ANewCurrentSwordDropsThePreviousOneToOwnedOnTheSignal) {
  profile.UnlockSword(Sword(0, "Default"));
  profile.CurrentSword = Sword(0, "Default");
  auto previous = SwordCard(Sword(0, "Default"));
  // Validated while the sword is still locked, so this card must climb from its unlock state to
  // Equip on the same signal that drops the previous card to Owned.
  auto bought = SwordCard(Sword(3, "Diamond"));
  profile.UnlockSword(Sword(3, "Diamond"));
  profile.CurrentSword = Sword(3, "Diamond");
  // Swords have a signal of their own, separate from the one for body parts.
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::EquipSwordSignal);
  EXPECT_EQ(previous->itemState, ItemState::Owned);
  EXPECT_EQ(bought->itemState, ItemState::Equip);
}

// Follows a sword from the profile to the lobby model and the panel. The container is given only
// the panel, not the player, so it has to find the model by itself.
TEST(ItemButtonContainerPlayerTest, MakingASwordCurrentShowsItOnTheLobbyModelAndTheNewStatusOnThePanel) {
  engine::Runtime runtime;
  practice::LoadFighterTables();
  practice::PrepareProfile();
  const auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  ASSERT_GE(swords.size(), 2u);
  auto player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                    ->GetComponent<Gameplay::Character::Player::Player>();
  auto panelObject = GameObject::Create("FighterStatusUI");
  auto panel = panelObject->AddComponent<UI::Screen::AnimalMix::FighterStatusUI>();
  // The panel is put together by hand here: its three bars are separate image components on one
  // object, while each text gets a child object of its own.
  for (auto* bar : {&panel->hpBar, &panel->attackBar, &panel->speedBar}) {
    *bar = panelObject->AddComponent<engine::Image>();
  }
  for (auto* text : {&panel->hpTxt, &panel->attackTxt, &panel->speedTxt}) {
    *text = GameObject::Create("Txt", panelObject->transformRef())->AddComponent<engine::Text>();
  }

  // The second row is chosen so that the test can also check that the model of the first row is
  // not shown.
  const auto& chosen = swords[1];
  auto& profile = Data::UserLocalData::Instance();
  profile.UnlockSword(chosen);
  profile.CurrentSword = chosen;
  auto card = GameObject::Create("Card");
  auto container = ItemButtonContainerTemplates::AddSword(*card);
  container->FighterStatusUI = panel;
  // Validation gives the container its row and must come before ChangeCharacterSword, which
  // applies the sword to the model and refreshes the panel.
  container->ValidateButtonState(chosen);
  container->ChangeCharacterSword();

  const auto& models = player->weaponEquipController->swordList;
  // The model list is indexed by WeaponID and not by the position of the row in the table, so the
  // ID is checked against its size before it is used.
  ASSERT_GT(models.size(), static_cast<std::size_t>(chosen.WeaponID));
  EXPECT_TRUE(models[static_cast<std::size_t>(chosen.WeaponID)]->activeSelf());
  EXPECT_FALSE(models[static_cast<std::size_t>(swords[0].WeaponID)]->activeSelf());
  EXPECT_EQ(panel->attackTxt->text(), std::to_string(player->characterStatus->Damage));
  EXPECT_EQ(panel->hpTxt->text(), std::to_string(player->characterStatus->Health));
}

// Here nothing calls ChangeCharacterSword from outside: validating a free sword while none is
// current must update the profile, the model and the panel in one go.
TEST(ItemButtonContainerPlayerTest, AFreeSwordMadeCurrentAtValidationShowsOnTheModelAndThePanel) {
  engine::Runtime runtime;
  practice::LoadFighterTables();
  auto& profile = Data::UserLocalData::Instance();
  profile.InitData();
  const auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  ASSERT_FALSE(swords.empty());
  auto player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                    ->GetComponent<Gameplay::Character::Player::Player>();
  auto panel = UI::Screen::AnimalMix::FighterStatusTemplates::BuildPanel({});
  // A copy of the row, so forcing its condition to "Default" leaves the cached table as it was.
  auto free = swords[0];
  free.UnlockCondition = "Default";
  auto card = GameObject::Create("Card");
  auto container = ItemButtonContainerTemplates::AddSword(*card);
  container->FighterStatusUI = panel;
  container->ValidateButtonState(free);

  EXPECT_EQ(profile.CurrentSword->WeaponID, free.WeaponID);
  EXPECT_TRUE(player->weaponEquipController->swordList.at(static_cast<std::size_t>(free.WeaponID))->activeSelf());
  EXPECT_EQ(panel->attackTxt->text(), std::to_string(player->characterStatus->Damage));
}

}  // namespace
