/*
 * The reward screen is opened by name through the UI manager and then told which reward to show.
 * Open puts the screen back to its starting look, so it comes before the first Unlock call for a
 * reward. Coins, swords and body parts appear at once with OK available. A chest grants its draw
 * immediately but hides OK while a timed opening runs, so those tests advance the runtime before
 * they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/ui_particle.h"
#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/chest/chest_param.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"
#include "tests/support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Chest::ChestParam;
using UI::Chest::ItemsByChest;
using UI::Screen::UnlockRewardScreen::UnlockItemScreen;
using UI::Screen::UnlockRewardScreen::UnlockItemScreenTemplates;

std::string SpriteName(const Ref<engine::Image>& image) { return image->sprite() ? image->sprite()->name : "<none>"; }
engine::SpritePtr Picture(const std::string& name) {
  return std::make_shared<const engine::Sprite>(engine::Sprite{name, "test", 100, 100});
}

// The screen as the registry holds it, hidden, opened the way the trophy road opens it.
class UnlockItemScreenTest : public ::testing::Test {
 protected:
  UnlockItemScreenTest() {
    {
      engine::ConstructionScope scope;
      root = GameObject::Create("UIRoot");
      screen = UnlockItemScreenTemplates::BuildScreen(root->transformRef());
      // OpenUI looks the screen up by name, so it has to be in this list before Open() is called.
      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {screen};
    }
    runtime.Step();
  }

  void Open() const { Manager::UIManager::Instance()->OpenUI("UnlockItemScreen"); }
  bool OkShown() const { return screen->btnOk->owner().activeSelf(); }
  // Reads x alone; 0 means the reward is still hidden by its scale and 2.4 is its full size.
  float RewardScale() const { return screen->imageReward->transform().localScale().x; }
  // A single entry leaves the draw one possible outcome, and the same entry serves all three
  // sizes, so a test can choose any known size. The trailing 0 is the fallback coin amount.
  static std::shared_ptr<const ChestParam> Chest(const std::string& type, const std::string& value) {
    ItemsByChest small{{{100, type, value}}, 0};
    return std::make_shared<const ChestParam>(ChestParam{{small, small, small}});
  }

  engine::Runtime runtime;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Ref<GameObject> root;
  Ref<UnlockItemScreen> screen;
};

TEST_F(UnlockItemScreenTest, TheTemplateIsHiddenWithEverySpriteFromTheShippedAtlas) {
  EXPECT_EQ(screen->owner().name(), "UnlockItemScreen");
  EXPECT_FALSE(screen->owner().activeSelf());
  // The highest title index used below is 8, so at least nine entries are needed before indexing;
  // ASSERT stops the test if they are missing.
  ASSERT_GE(screen->spriteUnlockTitle.size(), 9u);
  const std::pair<std::size_t, const char*> titles[] = {{0, "title_currency"},  {1, "title_item"},
                                                        {5, "badge_epic"},      {6, "badge_rare"},
                                                        {7, "badge_legendary"}, {8, "badge_common"}};
  for (const auto& [index, name] : titles) {
    ASSERT_TRUE(screen->spriteUnlockTitle[index]) << name;
    EXPECT_EQ(screen->spriteUnlockTitle[index]->name, name);
    EXPECT_EQ(screen->spriteUnlockTitle[index]->atlas, "CollectionPanelAndIconAtlas");
  }
  // Pointers let the loop visit the screen's own lists without copying them.
  const std::vector<std::vector<engine::SpritePtr>*> lists = {&screen->currencySprites, &screen->chest1Sprites,
                                                              &screen->chest2Sprites};
  for (const auto* list : lists) {
    for (const auto& sprite : *list) EXPECT_TRUE(sprite);
  }
  EXPECT_EQ(screen->currencySprites.size(), 2u);
  EXPECT_EQ(screen->chest1Sprites.size(), 3u);
  EXPECT_EQ(screen->chest2Sprites.size(), 3u);
}

TEST_F(UnlockItemScreenTest, ACoinOrDiamondRewardShowsTheCurrencyTitleItsPictureAndTheAmount) {
  struct Case {
    bool isCoin;
    int amount;
    const char* picture;
  };
  for (const Case& c : {Case{true, 150, "currency_coin"}, Case{false, 5, "currency_diamond"}}) {
    // OK closed the screen in the previous pass, so each case opens it again.
    Open();
    screen->UnlockCoin(c.isCoin, c.amount);
    EXPECT_EQ(SpriteName(screen->imageTitle), "title_currency");
    EXPECT_EQ(SpriteName(screen->imageReward), c.picture);
    EXPECT_TRUE(screen->textReward->owner().activeSelf());
    EXPECT_EQ(screen->textReward->text(), std::to_string(c.amount));
    EXPECT_FLOAT_EQ(RewardScale(), 2.4f);
    ASSERT_TRUE(screen->btnOk->Click());
    EXPECT_FALSE(screen->owner().activeSelf()) << "OK closes at once";
  }
}

TEST_F(UnlockItemScreenTest, ASwordShowsTheBadgeOfItsRarityAndAnUnknownRarityChangesNoPicture) {
  Open();
  screen->UnLockSword(Picture("sword_14"), "Legendary");
  EXPECT_TRUE(screen->imageSwordType->owner().activeSelf());
  EXPECT_EQ(SpriteName(screen->imageSwordType), "badge_legendary");
  EXPECT_EQ(SpriteName(screen->imageTitle), "title_item");
  EXPECT_EQ(SpriteName(screen->imageReward), "sword_14");

  // Runs on the still open screen: "Mythic" matches no badge, so the whole call leaves the
  // pictures alone. The badge stays legendary, and sword_2 does not replace sword_14 either.
  screen->UnLockSword(Picture("sword_2"), "Mythic");
  EXPECT_TRUE(screen->imageSwordType->owner().activeSelf());
  EXPECT_EQ(SpriteName(screen->imageSwordType), "badge_legendary");
  EXPECT_EQ(SpriteName(screen->imageReward), "sword_14");

  const std::pair<const char*, const char*> badges[] = {
      {"Epic", "badge_epic"}, {"Rare", "badge_rare"}, {"Common", "badge_common"}};
  for (const auto& [rarity, badge] : badges) {
    screen->UnLockSword(Picture("sword"), rarity);
    EXPECT_EQ(SpriteName(screen->imageSwordType), badge);
  }
}

TEST_F(UnlockItemScreenTest, OpeningForTheNextRewardStartsFromTheSameLookAndHidesTheSwordBadge) {
  Open();
  // These calls leave as much behind as possible: a sword badge, an amount text, chest pictures
  // and a hidden OK button. The null odds still start the opening.
  screen->UnLockSword(Picture("sword_3"), "Rare");
  screen->UnlockCoin(true, 10);
  screen->UnlockChest(nullptr, "Big");
  ASSERT_FALSE(OkShown());
  // Closes the screen in the middle of the chest opening, so the next Open has to undo a sequence
  // that did not finish.
  screen->owner().SetActive(false);

  Open();
  screen->UnlockBodyPart(Picture("wolf_tail"));
  EXPECT_TRUE(OkShown());
  EXPECT_FALSE(screen->chest1Image->owner().activeSelf());
  EXPECT_FALSE(screen->chest2Image->owner().activeSelf());
  EXPECT_FLOAT_EQ(RewardScale(), 2.4f);
  EXPECT_FALSE(screen->textReward->owner().activeSelf());
  EXPECT_FALSE(screen->imageSwordType->owner().activeSelf());
  EXPECT_EQ(SpriteName(screen->imageTitle), "title_item");
  EXPECT_EQ(SpriteName(screen->imageReward), "wolf_tail");
}

TEST_F(UnlockItemScreenTest, AChestOpensWithItsSoundSmokeRevealAndFinallyOk) {
  engine::GameObject::Create("Audio")->AddComponent<Manager::AudioManager>();
  runtime.RunFrames(20);  // the effects are loaded one per frame
  // Empties the record of played sounds, so the counts below start from zero.
  engine::AudioOutput::Current().Clear();
  Open();
  screen->UnlockChest(Chest("Diamond", "12"), "Giant");
  EXPECT_FALSE(OkShown());
  EXPECT_TRUE(screen->chest1Image->owner().activeSelf());
  EXPECT_TRUE(screen->chest2Image->owner().activeSelf());
  EXPECT_EQ(SpriteName(screen->chest1Image), "chest_giant_lid");
  EXPECT_EQ(SpriteName(screen->chest2Image), "chest_giant_base");
  EXPECT_EQ(SpriteName(screen->imageReward), "currency_diamond");
  EXPECT_EQ(screen->textReward->text(), "12");
  // Checked before any frame has run: the diamonds are granted during the call, not at the reveal,
  // so the animation does not decide whether the player gets them.
  EXPECT_EQ(profile.DiamondArchived, 12) << "the chest grants what it draws";
  EXPECT_FLOAT_EQ(RewardScale(), 0.0f);

  const auto smoke = root->GetComponentInChildren<engine::UIParticle>(true);
  ASSERT_TRUE(smoke);
  // Counts afresh on each call, so the same lambda serves before and after the sound.
  const auto opened = [] { return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, "SfxOpenChest"); };
  // The waits add up: 0.25, 0.35, 0.55, 0.95 and 1.55 seconds after the chest was started.
  // Changing one shifts every later check.
  runtime.RunSeconds(0.25);
  EXPECT_EQ(opened(), 0);
  EXPECT_FALSE(smoke->isPlaying());
  runtime.RunSeconds(0.1);  // 0.35 s: opened, reward not yet revealed
  EXPECT_EQ(opened(), 1);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FLOAT_EQ(RewardScale(), 0.0f);
  runtime.RunSeconds(0.2);  // 0.55 s: growing
  EXPECT_GT(RewardScale(), 0.0f);
  EXPECT_LT(RewardScale(), 2.4f);
  runtime.RunSeconds(0.4);  // 0.95 s: shown, OK still hidden
  EXPECT_FLOAT_EQ(RewardScale(), 2.4f);
  EXPECT_FALSE(OkShown());
  runtime.RunSeconds(0.6);  // past 1.5 s
  EXPECT_TRUE(OkShown());
  // Still one play at the end, so the sound is not repeated by the later steps.
  EXPECT_EQ(opened(), 1);
}

TEST_F(UnlockItemScreenTest, AChestOfNoKnownSizeOrWithoutOddsOnlyPlaysTheOpening) {
  screen->chest1Image->set_sprite(Picture("chest_before"));
  // One case has odds but an unknown size, the other a known size but no odds. The empty pointer
  // is spelled out because both pairs must have the same type to form one list; nullptr would not
  // deduce it.
  for (const auto& [param, size] :
       {std::pair{Chest("Coin", "50"), "Huge"}, std::pair{std::shared_ptr<const ChestParam>(), "Small"}}) {
    Open();
    screen->UnlockChest(param, size);
    EXPECT_FALSE(screen->textReward->owner().activeSelf()) << size;
    EXPECT_EQ(profile.CoinArchived, 0) << size;
    // Just past the 1.5 seconds after which OK returns.
    runtime.RunSeconds(1.6);
    EXPECT_TRUE(OkShown()) << size;
    screen->owner().SetActive(false);
  }
  // Read after the second case, so it shows that a known size sets its chest picture even without
  // odds.
  EXPECT_EQ(SpriteName(screen->chest1Image), "chest_small_lid");
}

TEST_F(UnlockItemScreenTest, OkComesBackAfterADrawThatFails) {
  testing_support::LogCapture log;
  Open();
  // "lots" is no number, so the coin amount cannot be read and the draw fails. The failure is
  // logged once and the opening runs on; without that OK would stay hidden and could not close the
  // screen.
  screen->UnlockChest(Chest("Coin", "lots"), "Small");
  EXPECT_EQ(log.Count("Chest draw failed"), 1);
  runtime.RunSeconds(1.6);
  EXPECT_TRUE(OkShown());
  ASSERT_TRUE(screen->btnOk->Click());
  EXPECT_FALSE(screen->owner().activeSelf());
}

TEST_F(UnlockItemScreenTest, AChestEntryWithNothingLeftToOwnShowsItsFallbackCoins) {
  // With no body parts in the table there is nothing to grant for the entry, so the chest pays its
  // fallback amount, 200 coins.
  Data::CacheInGame::Instance().AnimalMixArr.data.clear();
  ItemsByChest small{{{100, "BodyPart", "Legendary"}}, 200};
  Open();
  // Fills in the first size, which is the one "Small" uses.
  screen->UnlockChest(std::make_shared<const ChestParam>(ChestParam{{small}}), "Small");
  EXPECT_EQ(SpriteName(screen->imageReward), "currency_coin");
  EXPECT_EQ(screen->textReward->text(), "200");
  EXPECT_EQ(profile.CoinArchived, 200);
  runtime.RunSeconds(1.6);
  EXPECT_TRUE(OkShown());
}

}  // namespace
