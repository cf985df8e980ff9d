#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/services/max_manager.h"
#include "game/ui/lobby/animal_mix/fighter_status_templates.h"
#include "game/ui/lobby/currency/coin_archived_ui.h"
#include "game/ui/lobby/upgrade/upgrade_health_button.h"
#include "game/ui/lobby/upgrade/upgrade_templates.h"
#include "platform/ads/mediation_sdk.h"

namespace {

using Blueprint::BlueprintData::CharacterStatusByUpgradeClass;
using engine::GameObject;
using engine::Ref;
using UI::Popup::UpgradeStatus::OpenUpgradeStatusButton;
using UI::Popup::UpgradeStatus::UpgradeStatusPopup;
using UI::Popup::UpgradeStatus::UpgradeTemplates;
using UI::Popup::UpgradeStatus::UpgradeButton::UpgradeHealthButton;

// Derives damage and speed from the health numbers, so each stat has its own price. Level(2, 100,
// 4, 160, "+2") gives damage a price of 110 coins or 5 diamonds and a value of 80, and speed a
// price of 120 or 6. The damage value uses integer division; the speed value stays text.
CharacterStatusByUpgradeClass Level(int level, int coins, int diamonds, int value, const char* speed) {
  CharacterStatusByUpgradeClass row;
  row.Level = level;
  row.HPCoinCost = coins;
  row.HPDiamondCost = diamonds;
  row.HPValue = value;
  row.DamageCoinCost = coins + 10;
  row.DamageDiamondCost = diamonds + 1;
  row.DamageValue = value / 2;
  row.SpeedCoinCost = coins + 20;
  row.SpeedDiamondCost = diamonds + 2;
  row.SpeedValue = speed;
  return row;
}

// The popup over a home button, with the stat panel, the lobby model and the audio manager, on
// the shipped tables but for a three-level upgrade table: levels 2 and 3 cost 100 / 4 and 200 / 8
// (health; damage 10 coins and 1 diamond more, speed 20 and 2 more).
class UpgradeStatusTest : public ::testing::Test {
 protected:
  UpgradeStatusTest() {
    GameObject::Create("Tables")->AddComponent<Blueprint::BlueprintLoader>();
    // Loading takes several frames. The table is replaced after them, so that the loader does not
    // overwrite the three test levels.
    runtime.RunFrames(8);
    Data::CacheInGame::Instance().CharacterStatusByUpgradeArr.data = {
        Level(1, 0, 0, 150, "100"), Level(2, 100, 4, 160, "+2"), Level(3, 200, 8, 170, "+4")};
    // Comes after the tables are in place and before the player is created from the lobby
    // template.
    profile.InitData();
    player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                 ->GetComponent<Gameplay::Character::Player::Player>();
    {
      engine::ConstructionScope scope;
      root = GameObject::Create("UIRoot");
      root->AddComponent<Manager::AudioManager>();
      auto home = GameObject::Create("HomeScreen", root->transformRef());
      panel = UI::Screen::AnimalMix::FighterStatusTemplates::BuildPanel(root->transformRef());
      popup = UpgradeTemplates::BuildPopup(root->transformRef());
      opener = UpgradeTemplates::BuildOpenButton(home->transformRef(), popup);
      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {home->AddComponent<UI::UIBase>(), panel,
                                                                         popup};
    }
    runtime.RunFrames(20);  // the audio manager loads its effects
  }

  // The opener's parent is the home screen. Switching it off and on enables the opener again, and
  // that is when the dot is worked out.
  void OpenHome() {
    opener->owner().transform().parent()->gameObject()->SetActive(false);
    opener->owner().transform().parent()->gameObject()->SetActive(true);
  }
  // Closes the popup first, so the click is a fresh opening that reads the current profile even
  // when a loop has left the popup open.
  void OpenPopup() {
    popup->owner().SetActive(false);
    opener->openBtn->Click();
  }
  // The three rows share one class; the popup's field decides which stat a row upgrades.
  UpgradeHealthButton& Health() const { return *popup->upgradeHealthButton; }
  UpgradeHealthButton& Damage() const { return *popup->upgradeDamageButton; }
  UpgradeHealthButton& Speed() const { return *popup->upgradeSpeedButton; }
  // 1 is a greyed button, 0 a normal one.
  static float Grey(const Ref<engine::UIEffect>& effect) { return effect->effectFactor(); }
  int Plays(const std::string& clip) const {
    return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, clip);
  }

  // The ad manager over the SDK stand-in, routed, with its first rewarded load asked for.
  Ref<MAX_Manager> StartAds() {
    // The unit id is set before Init, and the SDK answers only when FinishInitialization is
    // called. The wait that follows gives the manager time to ask for its first ad; the load
    // itself is left for the test to complete.
    auto ads = GameObject::Create("Ads")->AddComponent<MAX_Manager>();
    ads->isRemoveAds = true;
    ads->rewardedID = "rewarded-unit";
    runtime.Step();
    ads->Init();
    sdk->FinishInitialization();
    runtime.RunSeconds(1.6);
    return ads;
  }

  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Ref<Gameplay::Character::Player::Player> player;
  Ref<GameObject> root;
  Ref<UI::Screen::AnimalMix::FighterStatusUI> panel;
  Ref<UpgradeStatusPopup> popup;
  Ref<OpenUpgradeStatusButton> opener;
};

TEST_F(UpgradeStatusTest, EachRowShowsItsLevelsValueWithTheBonusAndTheNextLevelsPrices) {
  profile.CoinArchived = 1000;
  profile.CurrentSword = Data::CacheInGame::Instance().SwordCollectionArr.data.at(0);
  // A fixed number, so the expected sum does not depend on the shipped sword.
  profile.CurrentSword->Damage = 12;
  profile.CurrentBodyParts[0].HP = "+5";
  profile.CurrentBodyParts[1].HP = "-2";
  profile.CurrentBodyParts[0].Damage = "+3";
  profile.CurrentBodyParts[2].Speed = "+7";
  profile.DamageUpgradeLevel = 2;
  OpenPopup();

  struct Case {
    UpgradeHealthButton* row;
    const char* value;
    const char* next;
    const char* coins;
    const char* diamonds;
  };
  const Case cases[] = {
      {&Health(), "150+ (3)", "Upgrade to level 2", "100", "4"},
      {&Damage(), "80+ (15)", "Upgrade to level 3", "210", "9"},
      {&Speed(), "100+ (7)", "Upgrade to level 2", "120", "6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.row->currentValueTxt->text(), c.value);
    EXPECT_EQ(c.row->upgradeToLevelTxt->text(), c.next);
    EXPECT_EQ(c.row->coinCostAmount->text(), c.coins);
    EXPECT_EQ(c.row->diamondCostAmount->text(), c.diamonds);
  }
  // The speed value is the table's text as written.
  profile.SpeedUpgradeLevel = 2;
  Speed().UpdateVisualByStatus();
  // The text "+2" is followed by the same "+ (7)" as in the other rows, which is why two plus
  // signs appear.
  EXPECT_EQ(Speed().currentValueTxt->text(), "+2+ (7)");
}

TEST_F(UpgradeStatusTest, AButtonIsNormalWhenItsPriceCanBePaidAndAPurchaseLeavesTheRest) {
  struct Case {
    int coins;
    float look;
    int levelAfterClick;
    int coinsAfterClick;
  };
  // Both sides of the price of 100: an exact balance is enough and leaves 0, while 99 is refused
  // and stays untouched.
  const Case cases[] = {{100, 0.0f, 2, 0}, {99, 1.0f, 1, 99}};
  for (const Case& c : cases) {
    // The first case buys a level, so the level is set back before each pass.
    profile.HpUpgradeLevel = 1;
    profile.CoinArchived = c.coins;
    // One short of the price of 4, so the diamond button is grey in both cases.
    profile.DiamondArchived = 3;
    OpenPopup();
    EXPECT_EQ(Grey(Health().spendCoinButtonEffect), c.look) << c.coins;
    EXPECT_EQ(Grey(Health().spendDiamondButtonEffect), 1.0f) << c.coins;
    // A greyed button still takes the click; the purchase refuses it.
    Health().spendCoinButton->Click();
    EXPECT_EQ(profile.HpUpgradeLevel, c.levelAfterClick) << c.coins;
    EXPECT_EQ(profile.CoinArchived, c.coinsAfterClick) << c.coins;
  }
}

TEST_F(UpgradeStatusTest, BuyingDamageWithCoinsPlaysTheSoundAndRefreshesCountersTextsPanelAndGreys) {
  profile.CoinArchived = 150;
  profile.DiamondArchived = 0;
  auto counter = GameObject::Create("Counter");
  auto coins = counter->AddComponent<UI::Currency::CoinArchivedUI>();
  coins->moneyAmountTxt = counter->AddComponent<engine::Text>();
  OpenPopup();
  // Gives the new counter a frame before the purchase it has to show.
  runtime.Step();
  ASSERT_EQ(Grey(Health().spendCoinButtonEffect), 0.0f);
  // Taken before the purchase, so the check rests on the difference and not on what the sword and
  // body parts add.
  const int damageBefore = player->characterStatus->Damage;

  Damage().spendCoinButton->Click();
  EXPECT_EQ(Plays("SfxUpgrade"), 1);
  EXPECT_EQ(profile.DamageUpgradeLevel, 2);
  // Level 2 of damage costs 100 + 10 coins: 150 - 110 = 40.
  EXPECT_EQ(profile.CoinArchived, 40);
  EXPECT_EQ(coins->moneyAmountTxt->text(), "40");
  EXPECT_EQ(Damage().upgradeToLevelTxt->text(), "Upgrade to level 3");
  EXPECT_EQ(Damage().coinCostAmount->text(), "210");
  // Level 2 adds 80 damage where level 1 added 75.
  EXPECT_EQ(player->characterStatus->Damage, damageBefore + 5);
  EXPECT_EQ(panel->attackTxt->text(), std::to_string(damageBefore + 5));
  // 40 coins pay none of the next prices: every coin button is greyed again.
  for (UpgradeHealthButton* row : {&Health(), &Damage(), &Speed()}) EXPECT_EQ(Grey(row->spendCoinButtonEffect), 1.0f);
}

TEST_F(UpgradeStatusTest, TheLastLevelOfTheTableCanBeBoughtAndThenTheButtonsGo) {
  // One level below the end of the table: level 3 costs 200, so 500 coins leave 300.
  profile.HpUpgradeLevel = 2;
  profile.CoinArchived = 500;
  OpenPopup();
  ASSERT_TRUE(Health().spendCoinButton->owner().activeSelf());
  EXPECT_EQ(Grey(Health().spendCoinButtonEffect), 0.0f);

  Health().spendCoinButton->Click();
  EXPECT_EQ(profile.HpUpgradeLevel, 3);
  EXPECT_EQ(profile.CoinArchived, 300);
  EXPECT_FALSE(Health().spendCoinButton->owner().activeSelf());
  EXPECT_FALSE(Health().spendDiamondButton->owner().activeSelf());
  EXPECT_EQ(Health().upgradeToLevelTxt->text(), "Upgrade to level 4");
  EXPECT_EQ(Grey(Health().spendCoinButtonEffect), 1.0f);
  EXPECT_EQ(Grey(Health().spendDiamondButtonEffect), 1.0f);
  // Nothing more to buy, whatever the click.
  Health().OnSpendCoinButton();
  // The handler was called directly because its button is now inactive. The 300 coins left would
  // cover the last price, so it is the end of the table that stops the purchase, not the balance.
  EXPECT_EQ(profile.HpUpgradeLevel, 3);
  EXPECT_EQ(profile.CoinArchived, 300);
}

TEST_F(UpgradeStatusTest, TheHomeDotShowsWhileSomeStatsNextLevelIsForSaleAndPayableEitherWay) {
  struct Case {
    const char* what;
    int coins;
    int diamonds;
    int levels;
    bool dot;
  };
  const Case cases[] = {
      {"nothing payable", 99, 3, 1, false},
      {"diamonds alone", 0, 4, 1, true},
      {"coins alone", 100, 0, 1, true},
      {"at the last level but one", 0, 10, 2, true},
      {"every stat at the last level", 10000, 100, 3, false},
  };
  for (const Case& c : cases) {
    profile.CoinArchived = c.coins;
    profile.DiamondArchived = c.diamonds;
    profile.HpUpgradeLevel = profile.DamageUpgradeLevel = profile.SpeedUpgradeLevel = c.levels;
    OpenHome();
    EXPECT_EQ(opener->notiIconObj->activeSelf(), c.dot) << c.what;
  }
}

TEST_F(UpgradeStatusTest, TheRewardedAdPays300CoinsAndTheRowsReGreyAfterTheCountUp) {
  auto ads = StartAds();
  profile.CoinArchived = 20;
  OpenPopup();
  EXPECT_EQ(popup->watchAdsToGetCoinTxt->text(), "Get +300");

  // No ad ready: nothing happens.
  popup->watchAdsToGetCoinBtn->Click();
  // Waits long enough to show that the refused click does not pay later either.
  runtime.RunSeconds(2.0);
  EXPECT_EQ(profile.CoinArchived, 20);

  // The order follows a real ad: loaded, requested by the click, displayed, rewarded, hidden. The
  // load must come before the click, since a click without a ready ad does nothing.
  sdk->LoadSucceeds(platform::AdFormat::Rewarded);
  popup->watchAdsToGetCoinBtn->Click();
  sdk->Display(platform::AdFormat::Rewarded);
  sdk->GrantReward();
  sdk->Hide(platform::AdFormat::Rewarded);
  runtime.RunFrames(3);
  // The profile has the full 20 + 300 a few frames after the ad closes, before the count-up ends.
  EXPECT_EQ(profile.CoinArchived, 320);
  // 320 coins already cover the price of 100, yet the button stays grey until the count-up has
  // finished.
  EXPECT_EQ(Grey(Health().spendCoinButtonEffect), 1.0f);
  runtime.RunSeconds(1.8);
  // Checked again after the count-up, which changes what is shown and does not add the reward a
  // second time.
  EXPECT_EQ(profile.CoinArchived, 320);
  EXPECT_EQ(Grey(Health().spendCoinButtonEffect), 0.0f);
  EXPECT_EQ(popup->coinArchivedUI->moneyAmountTxt->text(), "320");
}

}  // namespace
