#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class WholeGameTest : public ::testing::Test {
 protected:
  Outcome RunGame(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(temp_.path().string());
    std::ostringstream out;
    std::ostringstream err;
    const int status = app::Run(args, out, err);
    return {status, out.str(), err.str()};
  }

  testing_support::TempDir temp_;
};

TEST_F(WholeGameTest, BootsIntoTheLobbyAndTheSecondLaunchIsToldFromTheSavedSettings) {
  const Outcome first = RunGame({"--fights", "0"});
  ASSERT_EQ(first.status, 0) << first.err;
  for (const char* told : {"scene 0 Boot loaded", "scene 1 Loading loaded", "ad SDK started", "scene 2 Lobby loaded",
                           "reported \"open_app\"", "scene 0 unloaded", "scene 1 unloaded", "boot done",
                           "lobby: the first-equip tutorial's part worn", "the game quits", "profile: Player"}) {
    EXPECT_NE(first.out.find(told), std::string::npos) << told;
  }
  // The very first launch shows no app-open ad; the next one counts the first from the settings.
  EXPECT_EQ(first.out.find("app-open ad shown"), std::string::npos);
  EXPECT_NE(testing_support::TempDir::Read(temp_.path() / "settings.json").find("LD-UserLocalData"),
            std::string::npos);

  const Outcome second = RunGame({"--fights", "0"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("app-open ad shown"), std::string::npos) << second.out;
}

TEST_F(WholeGameTest, ALimitStopsTheGameWithAQuitThatSaves) {
  const Outcome run = RunGame({"--frames", "60"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("stopped at the limit"), std::string::npos);
  EXPECT_NE(run.out.find("ran 60 frames"), std::string::npos);
  EXPECT_NE(testing_support::TempDir::Read(temp_.path() / "settings.json").find("LD-UserLocalData"),
            std::string::npos);
}

TEST_F(WholeGameTest, NoSdkKeyOrAdUnitReachesTheAccount) {
  const Outcome run = RunGame({"--fights", "0"});
  EXPECT_EQ(run.out.find("placeholder-"), std::string::npos);
  EXPECT_EQ(run.err.find("placeholder-"), std::string::npos);
}

// Three fights played by the autopilot with a fixed seed: a normal quit (no error line logged, or
// the run would end with status 1), and the saved profile is the one the account ends with,
// holding what the autopilot bought and claimed in the lobby.
TEST_F(WholeGameTest, ThreeFightsEndInTheLobbyAndTheSavedProfileIsTheOneTold) {
  const Outcome run = RunGame({"--fights", "3", "--seed", "9"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  for (const char* told : {"fight 1: battle pressed", "back in the lobby after fight 1", "back in the lobby after fight 3",
                           "the game quits"}) {
    EXPECT_NE(run.out.find(told), std::string::npos) << told;
  }
  std::smatch told;
  ASSERT_TRUE(std::regex_search(run.out, told,
                                std::regex(R"(profile: \w+, (\d+) coins, (\d+) diamonds, (\d+) trophy points)")));
  const auto settings = nlohmann::json::parse(testing_support::TempDir::Read(temp_.path() / "settings.json"));
  const auto profile = nlohmann::json::parse(settings["strings"]["LD-UserLocalData"].get<std::string>());
  EXPECT_EQ(profile["CoinArchived"].get<int>(), std::stoi(told[1]));
  EXPECT_EQ(profile["DiamondArchived"].get<int>(), std::stoi(told[2]));
  EXPECT_EQ(profile["TrophyPoint"].get<int>(), std::stoi(told[3]));

  // Trophy points come from victories only: each victory's told reward, twice over where the
  // rewarded ad's double was taken. A double that reached another button would show here.
  int victories = 0;
  int doubles = 0;
  int trophies = 0;
  const std::regex victory(R"(victory: [^\n]*reward \+(\d+) trophy points[^\n]*; (the double|reward taken))");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), victory), end; it != end; ++it, ++victories) {
    const bool doubled = (*it)[2] == "the double";
    doubles += doubled ? 1 : 0;
    trophies += std::stoi((*it)[1]) * (doubled ? 2 : 1);
  }
  EXPECT_GT(victories, 0) << run.out;
  EXPECT_GT(doubles, 0) << run.out;
  EXPECT_EQ(profile["TrophyPoint"].get<int>(), trophies) << run.out;

  // Every purchase and claim the account tells is in the saved profile, and this seed makes some.
  int spent = 0;
  const std::regex upgrade(R"(lobby: (Health|Damage|Speed) upgrade bought \(Upgrade to level (\d+)\))");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), upgrade), end; it != end; ++it, ++spent) {
    const std::string key = (*it)[1] == "Health" ? "HpUpgradeLevel" : std::string((*it)[1]) + "UpgradeLevel";
    EXPECT_GE(profile[key].get<int>(), std::stoi((*it)[2])) << (*it)[0];
  }
  const auto holds = [](const nlohmann::json& list, const char* field, const nlohmann::json& value) {
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& item) { return item[field] == value; });
  };
  const std::regex part(R"(lobby: body part (\w+) bought)");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), part), end; it != end; ++it, ++spent) {
    EXPECT_TRUE(holds(profile["OwnedBodyParts"], "IconName", std::string((*it)[1]))) << (*it)[0];
  }
  const std::regex sword(R"(lobby: \w+ sword (\d+) )");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), sword), end; it != end; ++it, ++spent) {
    // The sword's picture is named by its id + 1.
    EXPECT_TRUE(holds(profile["OwnedSwords"], "WeaponID", std::stoi((*it)[1]) - 1)) << (*it)[0];
  }
  int claims = 0;
  const std::regex claim(R"(lobby: trophy-road reward at (\d+) trophy points claimed)");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), claim), end; it != end; ++it, ++claims) {
    const auto& claimed = profile["ListRankUnlockReward"];
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), std::stoi((*it)[1])), claimed.end()) << (*it)[0];
  }
  EXPECT_GT(spent, 0) << run.out;
  EXPECT_GT(claims, 0) << run.out;
  EXPECT_EQ(profile["ListRankUnlockReward"].size(), static_cast<std::size_t>(claims));
}

}  // namespace
