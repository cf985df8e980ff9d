/*
 * Boots the game's registered scenes in a test runtime and checks what is left standing in the
 * lobby: the kept-alive objects, the ad setup, the hidden UI screens and the loaded profile. Each
 * test goes through Boot, which starts at scene 0 and runs until scene 2 is up. Whatever must
 * influence or observe the whole boot, such as stored profile text or a log capture, has to be in
 * place before that call. Afterwards the tests find live objects by type through the engine, and
 * the parameterized suite repeats the boot for three stored profiles.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/core/audio_manager.h"
#include "game/core/internet_handler.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/local_data_loader.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/popup/setting_popup.h"
#include "game/scenes/game_scenes.h"
#include "game/services/handle_appsflyer.h"
#include "game/services/handle_fire_base.h"
#include "game/services/max_manager.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "tests/game/scenes/kept_alive_checks.h"
#include "tests/support/log_capture.h"

namespace {

using engine::FindObjectsOfType;
using scenes_testing::CallbackCounts;
using scenes_testing::ExpectOneOfEachKeptAliveObject;

// The game's own scenes from scene 0, over SDK stand-ins and an in-memory settings store.
class GameBootTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the settings store and the three SDK
  // scopes are already in place when the scenes are registered.
  GameBootTest() {
    runtime.SetWallClock(std::make_shared<engine::ManualWallClock>(50'000.0));
    Scenes::RegisterGameScenes(runtime);
  }

  // Boot through the loading scene into the lobby: scenes 0 and 1 are gone 1.5 s + 6.4 s in.
  void Boot() {
    runtime.LoadScene(0);
    // Ten seconds cover the 7.9 s of loading and leave about two seconds for the lobby's own
    // start.
    runtime.RunSeconds(10.0);
  }

  engine::Runtime runtime;
  // Declared after the runtime, so this store and the SDK scopes are destroyed before it, in
  // reverse order.
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  platform::ScopedAnalyticsSdk analytics;
  platform::ScopedAttributionSdk attribution;
};

TEST_F(GameBootTest, BootsIntoTheLobbyWithOneOfEachKeptAliveObject) {
  testing_support::LogCapture log;
  Boot();
  EXPECT_EQ(runtime.FindLoadedScene(0), nullptr);
  EXPECT_EQ(runtime.FindLoadedScene(1), nullptr);
  // ASSERT rather than EXPECT, since the checks below mean nothing without a lobby.
  ASSERT_NE(runtime.FindLoadedScene(2), nullptr);

  ExpectOneOfEachKeptAliveObject();
  // Being alive is not enough: the object must sit in the kept-alive scene, or the next
  // single-mode load would take it away with the lobby.
  for (const auto& registry : FindObjectsOfType<Manager::UIManager>()) {
    EXPECT_EQ(registry->owner().scene()->buildIndex(), engine::Scene::kKeptAliveIndex);
  }
  for (const auto& ads : FindObjectsOfType<AdsManager>()) {
    EXPECT_EQ(ads->owner().scene()->buildIndex(), engine::Scene::kKeptAliveIndex);
  }
  // The streamed front() is evaluated only when the expectation fails, which is exactly when the
  // list has an element.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

TEST_F(GameBootTest, TheAdManagerStartsWithTheShippedSdkKeyWhichNoLogLineShows) {
  // Captured from before the boot, so lines logged while the ad manager starts are searched as
  // well.
  testing_support::LogCapture log;
  Boot();
  EXPECT_TRUE(sdk->initializeRequested());
  EXPECT_EQ(sdk->sdkKey(), "placeholder-sdk-key");
  EXPECT_FALSE(log.Contains("placeholder-sdk-key"));
  const auto banner = FindObjectsOfType<MAX_Manager>();
  // Guards the banner[0] reads below against an empty result.
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0]->bannerID, "placeholder-banner-unit");
  EXPECT_EQ(banner[0]->rewardedID, "placeholder-rewarded-unit");
}

TEST_F(GameBootTest, TheUIRootRegistersItsScreensHiddenWithTheClickSoundOnTheirButtons) {
  Boot();
  const auto registry = engine::FindObjectOfType<Manager::UIManager>();
  ASSERT_TRUE(registry);
  for (const char* name : {"SearchingOpponentScreen", "InFightScreen", "StartFightPrepareScreen", "VictoryScreen",
                           "UICharacterControlScreen", "ReviveScreen",
                           "LoadingToLobbyScreen", "SettingPopup", "RateUsPopup", "InternetConnectionPopup"}) {
    SCOPED_TRACE(name);
    const auto screen = registry->GetUIByName(name);
    ASSERT_TRUE(screen);
    // Being children of the kept-alive registry, the screens survive scene loads together with it.
    EXPECT_EQ(screen->owner().transform().parent(), registry->owner().transformRef());
    EXPECT_FALSE(screen->owner().activeSelf());
  }

  // The settings popup opened over the lobby: a switch flips the profile and clicks.
  registry->OpenUI("SettingPopup");
  // Gives the opened popup one frame before its images are read.
  runtime.Step();
  const auto popup = registry->GetUI<UI::Popup::Setting::SettingPopup>("SettingPopup");
  EXPECT_TRUE(popup->musicOnImg->activeSelf());
  EXPECT_FALSE(popup->musicNopeImg->activeSelf());
  // Drops the sounds recorded up to here, so the single SfxButton play counted below can only come
  // from this click.
  engine::AudioOutput::Current().Clear();
  ASSERT_TRUE(popup->musicBtn->Click());
  // The flag is negative: true means music is off, which is why the "nope" image is the one that
  // shows after the click.
  EXPECT_TRUE(Data::UserLocalData::Instance().SettingData.IsMusicNotActive);
  EXPECT_TRUE(popup->musicNopeImg->activeSelf());
  EXPECT_EQ(engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, "SfxButton"), 1);
}

TEST_F(GameBootTest, RoundTripsBetweenFightAndLobbyKeepOneOfEachKeptAliveObjectAndTheHubAsAfterTheFirstLobby) {
  // What the fight holds plays no part in what survives the single-mode loads to and from it.
  runtime.RegisterScene(3, "Fight", [](engine::Scene&) { engine::GameObject::Create("Arena"); });
  testing_support::LogCapture log;
  Boot();
  // The baseline is taken only after the first lobby has started, so subscriptions made by the
  // lobby itself are part of it.
  const auto afterFirstLobby = CallbackCounts();
  const auto registry = engine::FindObjectOfType<Manager::UIManager>();
  // Several trips make a slow leak visible: one callback left behind per trip would make a topic's
  // count grow by one each time round.
  for (int trip = 0; trip < 3; ++trip) {
    SCOPED_TRACE(trip);
    runtime.LoadScene(3);
    runtime.RunSeconds(1.0);
    ASSERT_NE(runtime.FindLoadedScene(3), nullptr);
    EXPECT_EQ(runtime.FindLoadedScene(2), nullptr);
    runtime.LoadScene(2);
    runtime.RunSeconds(1.0);
    ASSERT_NE(runtime.FindLoadedScene(2), nullptr);

    ExpectOneOfEachKeptAliveObject();
    // Compares identity, not just number: a registry destroyed and replaced by a new one would
    // still pass the count of one.
    EXPECT_EQ(engine::FindObjectOfType<Manager::UIManager>(), registry);
    // Map equality covers both directions, since an added callback changes a count and a topic
    // that lost its last one is missing from the map.
    EXPECT_EQ(CallbackCounts(), afterFirstLobby);
  }
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// First run, a profile with progress, and a stored text that is no profile at all.
struct StoredProfileCase {
  // Becomes the test name suffix, so it must be unique and made of characters GoogleTest accepts
  // in names.
  const char* name;
  const char* stored;  // nullptr: nothing stored
  int trophyPoints;
  int coins;
  // Whether the stored text is expected under the separate "Unreadable" key after the boot.
  bool keptAside;
};

class GameBootProfileTest : public GameBootTest, public ::testing::WithParamInterface<StoredProfileCase> {};

TEST_P(GameBootProfileTest, BootsIntoAWorkingLobby) {
  const StoredProfileCase& c = GetParam();
  // Must happen before Boot, because the profile is loaded on the way to the lobby.
  if (c.stored != nullptr) engine::Settings::SetString("LD-UserLocalData", c.stored);
  Boot();
  ASSERT_NE(runtime.FindLoadedScene(2), nullptr);
  const Data::UserLocalData& profile = Data::UserLocalData::Instance();
  EXPECT_EQ(profile.PlayerName, "Player");
  EXPECT_EQ(profile.TrophyPoint, c.trophyPoints);
  EXPECT_EQ(profile.CoinArchived, c.coins);
  // Holds for all three cases: WithProgress stores four parts itself, while the other two must end
  // up with four without any readable text.
  EXPECT_EQ(profile.CurrentBodyParts.size(), 4u);
  EXPECT_EQ(engine::Settings::HasKey("LD-UserLocalData-Unreadable"), c.keptAside);
  // The lobby's screens have started: the home screen is open and the profile holds a sword.
  const auto registry = engine::FindObjectOfType<Manager::UIManager>();
  EXPECT_TRUE(registry->GetUIByName("HomeScreen")->owner().activeSelf());
  // None of the stored texts names a sword, so it has to be filled in during the boot.
  EXPECT_TRUE(profile.CurrentSword);
}

// The Corrupt text is JSON cut off after a coin value of 75, yet 0 coins are expected: an
// unreadable profile is dropped as a whole, not read as far as it goes, and its text is kept
// aside.
INSTANTIATE_TEST_SUITE_P(
    StoredProfiles, GameBootProfileTest,
    ::testing::Values(StoredProfileCase{"FirstRun", nullptr, 0, 0, false},
                      StoredProfileCase{"WithProgress",
                                        R"({"CoinArchived":750,"PlayerName":"Player","TrophyPoint":120,)"
                                        R"("CurrentBodyParts":[{"Animal":"base","BodyPart":"Head"},)"
                                        R"({"Animal":"base","BodyPart":"Arm"},{"Animal":"base","BodyPart":"Leg"},)"
                                        R"({"Animal":"base","BodyPart":"Body"}],)"
                                        R"("HpUpgradeLevel":2,"DamageUpgradeLevel":1,"SpeedUpgradeLevel":1})",
                                        120, 750, false},
                      StoredProfileCase{"Corrupt", "{\"CoinArchived\":75", 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
