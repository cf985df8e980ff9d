/*
 * Starts the whole lobby from its shipped tables and walks through it, checking when the screens
 * start, what a new player's profile holds after a save, and which sprites the pictures show. The
 * first test repeats the fixture's boot steps by hand so that it can look between them; the other
 * two use StartLobby. Screens are opened through the home screen's own buttons, and OpenAndBuild
 * then gives a collection the frames it needs to create its cards. The profile and the table cache
 * are shared singletons that the screens read and change.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/data/handle_local_data_services.h"
#include "game/data/local_data_loader.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_ads_button.h"
#include "game/ui/lobby/animal_mix/open_animal_mix_button.h"
#include "game/ui/lobby/sword_collection/open_sword_collection_button.h"
#include "game/ui/lobby/sword_collection/sword_item.h"
#include "game/ui/lobby/trophy_road/trophy_road_button.h"
#include "game/ui/lobby/upgrade/open_upgrade_status_button.h"
#include "game/ui/lobby/upgrade/upgrade_health_button.h"
#include "tests/game/ui/lobby/lobby_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Ref;
using UI::Screen::AnimalMix::Item::BodyPartItem;

class LobbyStartTest : public lobby_testing::LobbyFixture {
 protected:
  // Finds the home screen's button by the component that opens the target screen, so a test names
  // the opener type and not a path in the hierarchy.
  template <class Opener>
  Ref<engine::Button> Button() const {
    return lobby.home->owner().GetComponentInChildren<Opener>()->openBtn;
  }
  // Searches the common tab and then the myth tab. The cards must have been built, since each
  // one's row is read. For an unknown name it records a failure and returns an empty reference,
  // which does not stop the test by itself.
  Ref<BodyPartItem> Card(const std::string& iconName) const {
    for (const auto& content : {lobby.animalMix->commonItemContent, lobby.animalMix->mythItemContent}) {
      for (const auto& card : Under<BodyPartItem>(content)) {
        if (card->bodyPartItemButtonContainer->currentItemAnimalMixClass->IconName == iconName) return card;
      }
    }
    ADD_FAILURE() << "no card " << iconName;
    return {};
  }
  // Closes both collection screens whichever one is open, so the same call serves after either of
  // them.
  void Back() {
    auto ui = Manager::UIManager::Instance();
    for (const char* screen : {"AnimalMixScreen", "SwordCollectionScreen"}) ui->CloseUI(screen);
    ui->OpenUI("HomeScreen");
  }
};

// The screen root is made before the tables are read and before the lobby scene prepares the
// atlases, as at boot: nothing starts until both are ready.
TEST_F(LobbyStartTest, TheScreensStartOnceTheTablesAndAtlasesAreReadyOnAFirstRunAndAProgressProfile) {
  // These are copies, not references, because the cache is reset inside the loop while the
  // progress case still needs the rows.
  const auto parts = cache.AnimalMixArr.data;
  const auto swords = cache.SwordCollectionArr.data;
  struct Case {
    const char* what;
    bool progress;
    std::vector<std::string> ownedParts;
    int currentSword;
  };
  // The first run expects only the free head and sword 0. The progress case expects exactly what
  // is put into its profile below: rows 5 and 18 are cat_head and wolf_arm, and its sword is 4.
  const Case cases[] = {{"first run", false, {"dog_head"}, 0}, {"progress", true, {"cat_head", "wolf_arm"}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::UserLocalData::SetInstance(nullptr);
    Data::CacheInGame::SetInstance(nullptr);
    Data::AtlasLoader::SetInstance(nullptr);
    profile.InitData();
    if (c.progress) {
      profile.TrophyPoint = 500;
      profile.CoinArchived = 900;
      profile.OwnedBodyParts = {parts[5], parts[18]};
      profile.EquipBodyPart(parts[5], {});
      profile.OwnedSwords = {swords[4]};
      profile.CurrentSword = swords[4];
      profile.HpUpgradeLevel = 3;
      profile.NeverInABattle = false;
    }
    // The root of the previous case goes before a new one is built; on the first pass there is
    // none yet.
    if (root) engine::DestroyImmediate(root);
    BuildRoot();
    auto tables = engine::GameObject::Create("Tables")->AddComponent<Blueprint::BlueprintLoader>();
    // The loader spreads its reading over frames. After 4 of them only part of the tables is in,
    // and the 6 that follow bring the total to 10, enough for the rest.
    runtime.RunFrames(4);
    // Some tables read: nothing has started.
    EXPECT_FALSE(lobby.home->owner().activeSelf());
    EXPECT_TRUE(lobby.trophyRoad->listMilestones.empty());
    runtime.RunFrames(6);
    // Every table read, the atlases not yet prepared: still nothing.
    EXPECT_FALSE(lobby.home->owner().activeSelf());
    EXPECT_TRUE(lobby.trophyRoad->listMilestones.empty());

    // This prepares the atlases, the last thing the screens were waiting for, so the home screen
    // has to open within the next three frames.
    LoadLobbyScene();
    runtime.RunFrames(3);
    EXPECT_TRUE(lobby.home->owner().activeSelf());
    EXPECT_TRUE(lobby.fighterStatusUI->owner().activeSelf());
    // The road was built once, whole, and hid itself.
    EXPECT_FALSE(lobby.trophyRoad->owner().activeSelf());
    EXPECT_EQ(lobby.trophyRoad->listMilestones.size(), cache.PlayerRankingArray.data.size());
    const auto roadButton = lobby.home->owner().GetComponentInChildren<UI::Screen::TrophyRoad::TrophyRoadButton>();
    EXPECT_EQ(roadButton->textTrophyPoint->text(), std::to_string(profile.TrophyPoint));

    std::vector<std::string> owned;
    for (const auto& part : profile.OwnedBodyParts) owned.push_back(part.IconName);
    EXPECT_EQ(owned, c.ownedParts);
    ASSERT_TRUE(profile.CurrentSword);
    EXPECT_EQ(profile.CurrentSword->WeaponID, c.currentSword);
    // One sword in both cases: the first run has been given the free one, and the progress profile
    // has gained nothing beyond its own.
    EXPECT_EQ(profile.OwnedSwords.size(), 1u);
    EXPECT_EQ(lobby.fighterStatusUI->hpTxt->text(), std::to_string(player->characterStatus->Health));
    // The loader, model and camera of this case are removed so that the next one builds its own
    // set.
    engine::DestroyImmediate(tables->gameObject());
    engine::DestroyImmediate(player->gameObject());
    engine::DestroyImmediate(camera->gameObject());
  }
}

// A new player's first lobby visit: the free parts and sword, a part bought with coins, one
// unlocked by ads, a health upgrade; then the profile is saved and read back.
TEST_F(LobbyStartTest, ANewProfileWalkedThroughTheLobbyIsSavedAndReadBackWithEverything) {
  // Created before the lobby starts, so the check for errors at the end covers the whole walk.
  testing_support::LogCapture log;
  StartLobby();
  // The purchases are traced from this amount: 600 - 400 for the body leaves 200, and 200 - 150
  // for the health upgrade leaves 50.
  profile.CoinArchived = 600;

  OpenAndBuild(Button<UI::Screen::AnimalMix::OpenAnimalMixButton>(), cache.AnimalMixArr.data.size());
  Card("dog_body")->bodyPartItemButtonContainer->coinObj->GetComponent<engine::Button>()->Click();  // 400 coins
  for (int ad = 0; ad < 2; ++ad) {  // two ads
    AdReady();
    // The card and its button are looked up again for each ad. The part needs both, so the first
    // leaves it locked and the second unlocks it.
    Card("pig_tail")->bodyPartItemButtonContainer->adsObj->GetComponent<engine::Button>()->Click();
    WatchAd();
  }
  Back();

  OpenAndBuild(Button<UI::Screen::Sword::OpenSwordCollectionButton>(), cache.SwordCollectionArr.data.size());
  Back();
  Button<UI::Popup::UpgradeStatus::OpenUpgradeStatusButton>()->Click();
  runtime.Step();
  lobby.upgradeStatus->upgradeHealthButton->spendCoinButton->Click();  // level 2: 150 coins

  const int coins = profile.CoinArchived;
  EXPECT_EQ(lobby.upgradeStatus->coinArchivedUI->moneyAmountTxt->text(), "50");
  Data::LocalDataLoader::SaveLocalData();
  // Reads the profile back from the settings store into a separate object, so the checks below see
  // what was saved and not what is still in memory.
  const auto stored = Data::HandleLocalDataServices::Load<Data::UserLocalData>();
  ASSERT_TRUE(stored);
  std::vector<std::string> owned;
  for (const auto& part : stored->OwnedBodyParts) owned.push_back(part.IconName);
  // The order is the order of acquiring: the three free parts first, then the bought body, then
  // the tail unlocked by ads.
  EXPECT_EQ(owned, (std::vector<std::string>{"dog_head", "dog_arm", "dog_leg", "dog_body", "pig_tail"}));
  std::vector<std::string> worn;
  for (const auto& part : stored->CurrentBodyParts) worn.push_back(part.IconName);
  // Free parts are only owned, while a bought or unlocked part is put on at once. That is why
  // dog_body and pig_tail are in the worn list and the free dog parts are not.
  EXPECT_EQ(worn, (std::vector<std::string>{"", "", "", "dog_body", "pig_tail"}));
  ASSERT_TRUE(stored->CurrentSword);
  EXPECT_EQ(stored->CurrentSword->WeaponID, 0);
  EXPECT_EQ(stored->OwnedSwords.size(), 1u);
  EXPECT_EQ(stored->HpUpgradeLevel, 2);
  EXPECT_EQ(stored->DamageUpgradeLevel, 1);
  EXPECT_EQ(coins, 50);
  EXPECT_EQ(stored->CoinArchived, 50);
  EXPECT_FALSE(stored->NeverEquippedBodyPart);
  // Both ads count toward a single entry for the part, whose counter reaches 2.
  ASSERT_EQ(stored->BodyPartUnlockByAds.size(), 1u);
  EXPECT_EQ(stored->BodyPartUnlockByAds[0].BodyPart.IconName, "pig_tail");
  EXPECT_EQ(stored->BodyPartUnlockByAds[0].AdsWatched, 2);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Every picture of the lobby's screens shows a sprite of the shipped atlases once the collections
// have built their cards: the templates' own pictures and the ones the cards take by name.
TEST_F(LobbyStartTest, EveryPictureOfTheLobbyHasItsSpriteFromItsAtlas) {
  StartLobby();
  // Both collections have to be opened once, because their cards, and the pictures on them, do not
  // exist until then.
  OpenAndBuild(Button<UI::Screen::AnimalMix::OpenAnimalMixButton>(), cache.AnimalMixArr.data.size());
  Back();
  OpenAndBuild(Button<UI::Screen::Sword::OpenSwordCollectionButton>(), cache.SwordCollectionArr.data.size());
  Back();
  const std::vector<std::string> atlases = {"AnimalMixIconAtlas", "SwordCollectionIconAtlas",
                                            "CollectionPanelAndIconAtlas"};
  int pictures = 0;
  for (const auto& screen : {lobby.home->gameObject(), lobby.animalMix->gameObject(),
                             lobby.swordCollection->gameObject(), lobby.upgradeStatus->gameObject(),
                             lobby.fighterStatusUI->gameObject(), lobby.tutorialBodyPart->gameObject()}) {
    // The argument includes inactive objects. Without it, the pictures on closed screens and
    // hidden tabs would be skipped.
    for (const auto& image : screen->GetComponentsInChildren<engine::Image>(true)) {
      // The trophy road's button draws its own pictures.
      if (image->GetComponentInParent<UI::Screen::TrophyRoad::TrophyRoadButton>()) continue;
      ++pictures;
      // This one has to stop the test on failure, since the next check reads the sprite's atlas.
      ASSERT_TRUE(image->sprite()) << image->owner().name() << " under " << screen->name();
      EXPECT_NE(std::find(atlases.begin(), atlases.end(), image->sprite()->atlas), atlases.end())
          << image->sprite()->name;
    }
  }
  // Guards against an empty search, in which case the loop would pass without having checked a
  // picture.
  EXPECT_GT(pictures, 0);
}

}  // namespace
