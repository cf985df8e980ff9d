/*
 * Exercises the player's profile: the first-run build, the list of worn parts, and the owned parts
 * and swords. Each test fills a UserLocalData in memory, calls its methods and compares the
 * resulting lists, order included. Worn parts are replaced by slot, whereas owned parts are told
 * apart by Animal and BodyPart together and swords by their ID.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/user_local_data.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using Data::UserLocalData;

// Leaves the remaining fields at their defaults, so comparing whole parts also shows that no stats
// were carried along.
AnimalMixClass Part(const char* slot, const char* animal, const char* icon = "") {
  AnimalMixClass part;
  part.BodyPart = slot;
  part.Animal = animal;
  part.IconName = icon;
  return part;
}

// The worn list as "Slot:Animal" texts.
std::vector<std::string> Worn(const UserLocalData& profile) {
  std::vector<std::string> worn;
  // Keeps the list's order, so a part that lands in the wrong position fails the comparison.
  for (const auto& part : profile.CurrentBodyParts) worn.push_back(part.BodyPart + ":" + part.Animal);
  return worn;
}

TEST(UserLocalDataTest, InitDataMakesAFirstRunBuildAndKeepsTheRest) {
  UserLocalData profile;
  profile.CoinArchived = 75;
  // A worn part that is not plain shows that InitData replaces the list instead of adding to it.
  profile.CurrentBodyParts = {Part("Head", "Cat")};
  profile.InitData();
  EXPECT_EQ(profile.PlayerName, "Player");
  EXPECT_EQ(Worn(profile), (std::vector<std::string>{"Head:base", "Arm:base", "Leg:base", "Body:base"}));
  EXPECT_EQ(profile.CurrentBodyParts[0], Part("Head", "base"));  // no other values
  EXPECT_EQ(profile.HpUpgradeLevel, 1);
  EXPECT_EQ(profile.DamageUpgradeLevel, 1);
  EXPECT_EQ(profile.SpeedUpgradeLevel, 1);
  EXPECT_EQ(profile.CoinArchived, 75);
}

TEST(UserLocalDataTest, PuttingPartsOnAndTakingThemOff) {
  // Each case starts from its own worn list, applies one change and names the expected list. The
  // changes are lambdas without captures, so they fit a plain function pointer.
  struct Case {
    const char* what;
    std::vector<AnimalMixClass> worn;
    void (*change)(UserLocalData&);
    std::vector<std::string> expected;
  };
  const std::vector<AnimalMixClass> plain = {Part("Head", "base"), Part("Arm", "base"), Part("Leg", "base"),
                                             Part("Body", "base")};
  const Case cases[] = {
      {"a part replaces the worn part of its slot in place", plain,
       [](UserLocalData& p) { p.EquipBodyPart(Part("Arm", "Wolf"), {}); },
       {"Head:base", "Arm:Wolf", "Leg:base", "Body:base"}},
      {"a wing is added when none is worn", plain, [](UserLocalData& p) { p.EquipBodyPart(Part("Wing", "Bat"), {}); },
       {"Head:base", "Arm:base", "Leg:base", "Body:base", "Wing:Bat"}},
      {"a second wing replaces the first, taking it off leaves none", plain,
       [](UserLocalData& p) {
         // The list grows to Wing:Bat, turns into Wing:Eagle in place, gains Tail:Cat and then
         // loses the wing, leaving the tail last.
         p.EquipBodyPart(Part("Wing", "Bat"), {});
         p.EquipBodyPart(Part("Wing", "Eagle"), {});
         p.EquipBodyPart(Part("Tail", "Cat"), {});
         p.UnEquipBodyPart("Wing");
       },
       {"Head:base", "Arm:base", "Leg:base", "Body:base", "Tail:Cat"}},
      {"taking a head off puts the plain head back in its place",
       {Part("Head", "Dog"), Part("Arm", "base"), Part("Leg", "base"), Part("Body", "Pig")},
       [](UserLocalData& p) { p.UnEquipBodyPart("Head"); }, {"Head:base", "Arm:base", "Leg:base", "Body:Pig"}},
      {"taking off a tail that is not worn changes nothing", plain,
       [](UserLocalData& p) { p.UnEquipBodyPart("Tail"); }, {"Head:base", "Arm:base", "Leg:base", "Body:base"}},
      {"of two tails the last one comes off", {Part("Tail", "Cat"), Part("Head", "base"), Part("Tail", "Dog")},
       [](UserLocalData& p) { p.UnEquipBodyPart("Tail"); }, {"Tail:Cat", "Head:base"}},
      {"slot names are exact", plain, [](UserLocalData& p) { p.UnEquipBodyPart("head"); },
       {"Head:base", "Arm:base", "Leg:base", "Body:base"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new profile for each case keeps one change from leaking into the next. InitData is not
    // called, so lists without all four basic slots can be tried.
    UserLocalData profile;
    profile.CurrentBodyParts = c.worn;
    c.change(profile);
    EXPECT_EQ(Worn(profile), c.expected);
  }
}

TEST(UserLocalDataTest, TakingOffTheHeadDropsTheWornRowsValues) {
  UserLocalData profile;
  AnimalMixClass dogHead = Part("Head", "Dog", "dog_head");
  // A value that the plain head lacks: if only Animal were reset, the comparison below would fail.
  dogHead.HP = "+5";
  profile.CurrentBodyParts = {dogHead};
  profile.UnEquipBodyPart("Head");
  EXPECT_EQ(profile.CurrentBodyParts, std::vector<AnimalMixClass>{Part("Head", "base")});
}

TEST(UserLocalDataTest, OwningAPartOrSwordTwiceKeepsTheFirst) {
  UserLocalData profile;
  profile.UnlockBodyPart(Part("Head", "Cat", "cat_head"));
  profile.UnlockBodyPart(Part("Head", "Cat", "another_icon"));  // same Animal and BodyPart
  profile.UnlockBodyPart(Part("Tail", "Cat", "cat_tail"));
  profile.UnlockBodyPart(Part("Head", "Dog", "dog_head"));
  ASSERT_EQ(profile.OwnedBodyParts.size(), 3u);
  // The icon tells the two cat heads apart and proves that the first was kept.
  EXPECT_EQ(profile.OwnedBodyParts[0].IconName, "cat_head");

  SwordCollectionClass first{3, "Rare", 15, "Coin", 900};
  // Differs from the first sword in everything but the ID, so the ID alone must decide that it is
  // already owned.
  SwordCollectionClass sameId{3, "Epic", 99, "Ads", 2};
  SwordCollectionClass other{4, "Rare", 16, "Coin", 1000};
  profile.UnlockSword(first);
  profile.UnlockSword(sameId);
  profile.UnlockSword(other);
  EXPECT_EQ(profile.OwnedSwords, (std::vector<SwordCollectionClass>{first, other}));
  profile.EquipSword(other);
  EXPECT_EQ(profile.CurrentSword, other);
}

}  // namespace
