/*
 * Tests how the player profile travels between the UserLocalData singleton and the text stored in
 * the settings. Creating a LocalDataLoader reads the stored text into the singleton, or starts a
 * first-run profile if there is none or it cannot be read. Saving happens through SaveLocalData,
 * on pause and on quit. Tests reset the singleton between saving and loading, so that values can
 * come only from the store, and look at disk_ to see what was really written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/data/handle_local_data_services.h"
#include "game/data/local_data_loader.h"
#include "game/data/user_local_data.h"
#include "tests/support/log_capture.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using Data::LocalDataLoader;
using Data::UserLocalData;

constexpr const char* kKey = "LD-UserLocalData";

class LocalDataLoaderTest : public ::testing::Test {
 protected:

  // A loader created as the boot scene creates it.
  engine::Ref<LocalDataLoader> CreateLoader() {
    return engine::GameObject::Create("loader")->AddComponent<LocalDataLoader>();
  }
  // Reads the saved side of the store, so it gives an empty string until something has been saved.
  std::string Stored() const { return disk_->saved.Get<std::string>(kKey).value_or(""); }

  // Must be declared before store_, which is built from it: members are initialised in order of
  // declaration.
  std::shared_ptr<engine::MemorySettingsDisk> disk_ = std::make_shared<engine::MemorySettingsDisk>();
  engine::Runtime runtime_;
  engine::ScopedSettingsStore store_{std::make_shared<engine::MemorySettingsStore>(disk_)};
};

// A profile with a value other than the default in every stored field.
UserLocalData FullProfile() {
  UserLocalData profile;
  profile.SettingData = {true, false, true};
  profile.CoinArchived = 1234;
  profile.DiamondArchived = 56;
  // The quotes and the backslash make the round trip depend on correct JSON escaping.
  profile.PlayerName = "Ana \"quick\" \\ Lee";
  profile.KillCount = 7;
  profile.TrophyPoint = 430;
  profile.ListRankUnlockReward = {0, 40};
  profile.CanClaimRewardList = {100, 160};
  profile.CurrentBodyParts = {{"Head", "Rare", "Wolf", "+8", "+3", "+2", "wolf_head", "Coin", 1200},
                              {"Arm", "", "base", "", "", "", "", "", 0}};
  profile.OwnedBodyParts = {profile.CurrentBodyParts[0]};
  profile.BodyPartUnlockByAds = {{{"Tail", "Common", "Dog", "+3", "+1", "+2", "dog_tail", "Ads", 2}, 1}};
  profile.CurrentSword = SwordCollectionClass{0, "Common", 10, "Default", 0};
  profile.OwnedSwords = {*profile.CurrentSword, {5, "Rare", 16, "TrophyPoint", 430}};
  profile.SwordUnlockByAds = {{{3, "Common", 12, "Ads", 2}, 1}};
  profile.HpUpgradeLevel = 4;
  profile.DamageUpgradeLevel = 3;
  profile.SpeedUpgradeLevel = 2;
  profile.IsTutorialWing = true;
  profile.IsTutorialTail = true;
  // Both Never flags are true by default, so false is the value that shows whether they are
  // stored.
  profile.NeverEquippedBodyPart = false;
  profile.NeverInABattle = false;
  return profile;
}

TEST_F(LocalDataLoaderTest, FirstRun) {
  testing_support::LogCapture log;
  // No frame is stepped: the profile must be ready as soon as the component has been added.
  CreateLoader();
  const UserLocalData& profile = UserLocalData::Instance();
  EXPECT_EQ(profile.PlayerName, "Player");
  ASSERT_EQ(profile.CurrentBodyParts.size(), 4u);
  EXPECT_EQ(profile.CurrentBodyParts[3].BodyPart, "Body");
  EXPECT_EQ(profile.CurrentBodyParts[3].Animal, "base");
  EXPECT_EQ(profile.HpUpgradeLevel, 1);
  EXPECT_EQ(profile.SpeedUpgradeLevel, 1);
  EXPECT_EQ(profile.TrophyPoint, 0);
  EXPECT_EQ(profile.KillCount, 0);
  EXPECT_TRUE(profile.NeverEquippedBodyPart);
  EXPECT_TRUE(profile.NeverInABattle);
  EXPECT_FALSE(profile.CurrentSword);
  // Nothing follows the colon because no text was stored yet.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Load LD-UserLocalData: "});
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(LocalDataLoaderTest, RoundTripInMemberOrderWithoutTheTrophyRoadLink) {
  UserLocalData::SetInstance(FullProfile());
  LocalDataLoader::SaveLocalData();

  // ordered_json keeps the members as they stand in the text; plain nlohmann::json would sort them
  // by name and hide a change of order.
  const auto stored = nlohmann::ordered_json::parse(Stored());
  std::vector<std::string> members;
  for (const auto& item : stored.items()) members.push_back(item.key());
  EXPECT_EQ(members, (std::vector<std::string>{
                         "SettingData", "CoinArchived", "DiamondArchived", "PlayerName", "KillCount", "TrophyPoint",
                         "ListRankUnlockReward", "CanClaimRewardList", "CurrentBodyParts", "OwnedBodyParts",
                         "BodyPartUnlockByAds", "CurrentSword", "OwnedSwords", "SwordUnlockByAds", "HpUpgradeLevel",
                         "DamageUpgradeLevel", "SpeedUpgradeLevel", "IsTutorialWing", "IsTutorialTail",
                         "NeverEquippedBodyPart", "NeverInABattle"}));
  std::vector<std::string> rowMembers;
  for (const auto& item : stored["CurrentBodyParts"][0].items()) rowMembers.push_back(item.key());
  EXPECT_EQ(rowMembers, (std::vector<std::string>{"BodyPart", "Category", "Animal", "HP", "Damage", "Speed",
                                                  "IconName", "UnlockCondition", "UnlockAmount"}));
  EXPECT_EQ(stored["SettingData"].dump(), R"({"IsSoundNotActive":true,"IsMusicNotActive":false,"IsVibrationInActivate":true})");
  EXPECT_EQ(disk_->saveCount, 1);

  // Without this the loaded profile could not be told from the one still in memory.
  UserLocalData::SetInstance(nullptr);
  CreateLoader();
  const UserLocalData& loaded = UserLocalData::Instance();
  // Comparing the JSON forms covers every stored field at once, against a freshly built profile.
  EXPECT_EQ(engine::json::ToJson(loaded), engine::json::ToJson(FullProfile()));
  EXPECT_EQ(loaded.CurrentSword, FullProfile().CurrentSword);
  EXPECT_EQ(loaded.BodyPartUnlockByAds, FullProfile().BodyPartUnlockByAds);
  // The link is not among the stored members, so it is empty after a load.
  EXPECT_FALSE(loaded.TrophyItemNext);
}

TEST_F(LocalDataLoaderTest, NoCurrentSwordIsStoredAsNullAndReadsBackAsNone) {
  UserLocalData profile = FullProfile();
  profile.CurrentSword.reset();
  UserLocalData::SetInstance(profile);
  LocalDataLoader::SaveLocalData();
  // The member is written as an explicit null rather than left out.
  EXPECT_TRUE(nlohmann::json::parse(Stored())["CurrentSword"].is_null());

  UserLocalData::SetInstance(nullptr);
  CreateLoader();
  EXPECT_FALSE(UserLocalData::Instance().CurrentSword);
  // A null sword must not disturb the members that follow it.
  EXPECT_EQ(UserLocalData::Instance().OwnedSwords.size(), 2u);
}

TEST_F(LocalDataLoaderTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  engine::Settings::SetString(kKey, R"({"CoinArchived":9,"Unknown":[1,2],"NeverEquippedBodyPart":false})");
  CreateLoader();
  const UserLocalData& profile = UserLocalData::Instance();
  EXPECT_EQ(profile.CoinArchived, 9);
  EXPECT_FALSE(profile.NeverEquippedBodyPart);
  EXPECT_TRUE(profile.NeverInABattle);
  EXPECT_EQ(profile.PlayerName, "");  // a stored profile is not a first run
  EXPECT_TRUE(profile.CurrentBodyParts.empty());
  // Members absent from the text get the type's own defaults, here 0 and an empty name, not the
  // first-run values of level 1 and "Player".
  EXPECT_EQ(profile.HpUpgradeLevel, 0);
}

TEST_F(LocalDataLoaderTest, UnreadableStoredTextIsKeptAsideAndAFirstRunProfileStarts) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text contains 900 coins, yet none of them may be used: one bad part makes the whole text
  // unreadable. 1e400 is well-formed JSON but lies above the largest double, about 1.8e308. The
  // deep nesting would exhaust the stack of a reader that recursed without a limit.
  const Case cases[] = {
      {"cut short", R"({"CoinArchived":900,"PlayerName":"Ana")"},
      {"not an object", R"(["CoinArchived",900])"},
      {"a number beyond the double range", R"({"CoinArchived":900,"TrophyPoint":1e400})"},
      {"nested 100000 deep", R"({"CoinArchived":900,"PlayerName":)" + std::string(100000, '[') +
                                 std::string(100000, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty store; a text kept by the case before would push this one to a key
    // with a number added.
    engine::Settings::DeleteAll();
    UserLocalData::SetInstance(nullptr);
    engine::Settings::SetString(kKey, c.text);
    testing_support::LogCapture log;
    CreateLoader();

    EXPECT_EQ(UserLocalData::Instance().PlayerName, "Player");
    EXPECT_EQ(UserLocalData::Instance().CoinArchived, 0);
    // The kept copy must equal the original exactly, since the main key is about to be
    // overwritten.
    EXPECT_EQ(engine::Settings::GetString("LD-UserLocalData-Unreadable"), c.text);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("kept under LD-UserLocalData-Unreadable"), std::string::npos) << warnings[0];

    // Pausing saves the new profile over the main key; resuming puts the runtime back for the next
    // case.
    runtime_.SetApplicationPaused(true);
    runtime_.SetApplicationPaused(false);
    // The kept text reaches the disk along with that save, so it would survive a restart.
    EXPECT_EQ(disk_->saved.Get<std::string>("LD-UserLocalData-Unreadable"), c.text);
    EXPECT_EQ(nlohmann::json::parse(Stored())["PlayerName"], "Player");
  }
}

TEST_F(LocalDataLoaderTest, ATextKeptAsideIsNeverReplacedByALaterOne) {
  // With the key already taken, the later text goes to the same name followed by "-2".
  engine::Settings::SetString("LD-UserLocalData-Unreadable", "first");
  engine::Settings::SetString(kKey, "second");
  CreateLoader();
  EXPECT_EQ(engine::Settings::GetString("LD-UserLocalData-Unreadable"), "first");
  EXPECT_EQ(engine::Settings::GetString("LD-UserLocalData-Unreadable-2"), "second");
}

TEST_F(LocalDataLoaderTest, MembersThatDoNotFitKeepTheirDefaultsAndTheTextIsKeptAsItWas) {
  // 4294967296 is 2^32, too large for a 32-bit int, and 7 is not a string. The two sound members
  // next to them are still read.
  const std::string text = R"({"CoinArchived":4294967296,"DiamondArchived":12,"PlayerName":7,"KillCount":3})";
  engine::Settings::SetString(kKey, text);
  testing_support::LogCapture log;
  CreateLoader();
  const UserLocalData& profile = UserLocalData::Instance();
  EXPECT_EQ(profile.CoinArchived, 0);
  EXPECT_EQ(profile.DiamondArchived, 12);
  EXPECT_EQ(profile.PlayerName, "");
  EXPECT_EQ(profile.KillCount, 3);
  EXPECT_EQ(engine::Settings::GetString("LD-UserLocalData-Unreadable"), text);
  const auto warnings = log.Texts(engine::LogLevel::Warning);
  // One warning for each member that did not fit, in stored order, then one saying where the text
  // was kept.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("CoinArchived"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("PlayerName"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("kept under LD-UserLocalData-Unreadable"), std::string::npos) << warnings[2];
}

TEST_F(LocalDataLoaderTest, SavesWhenPausedAndOnQuitButNotOnResume) {
  CreateLoader();
  runtime_.Step();
  UserLocalData::Instance().CoinArchived = 300;
  // Starts after the loader was created, so its "Load" line is not counted and the save's line is
  // the only one.
  testing_support::LogCapture log;

  runtime_.SetApplicationPaused(true);
  EXPECT_EQ(disk_->saveCount, 1);
  EXPECT_EQ(nlohmann::json::parse(Stored())["CoinArchived"], 300);
  ASSERT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info)[0], "Save LD-UserLocalData: " + Stored());

  runtime_.SetApplicationPaused(false);
  EXPECT_EQ(disk_->saveCount, 1);

  // A new value tells the quit save apart from the one made on pause.
  UserLocalData::Instance().CoinArchived = 301;
  runtime_.Quit();
  // The loader's save at quit; the runtime's quit hook finds nothing new to write.
  EXPECT_EQ(disk_->saveCount, 2);
  EXPECT_EQ(nlohmann::json::parse(Stored())["CoinArchived"], 301);
}

TEST_F(LocalDataLoaderTest, TheLoaderSurvivesSceneLoads) {
  runtime_.RegisterScene(0, "boot", [](engine::Scene&) {
    engine::GameObject::Create("loader")->AddComponent<LocalDataLoader>();
  });
  // The lobby creates nothing, so a loader found after the switch can only be the one from the
  // boot scene.
  runtime_.RegisterScene(2, "lobby", [](engine::Scene&) {});
  runtime_.LoadScene(0);
  runtime_.Step();
  runtime_.LoadScene(2);
  runtime_.Step();
  auto loader = engine::FindObjectOfType<LocalDataLoader>();
  ASSERT_TRUE(loader);
  runtime_.SetApplicationPaused(true);
  // Finding the object is not enough: it must still react to a pause, and save just once.
  EXPECT_EQ(disk_->saveCount, 1);
}

}  // namespace
