/*
 * Gathers names and numbers as compile-time constants in structs that hold no state and need no
 * instance. Many of the texts are keys shared with data outside the code, such as table cells, so
 * changing one means changing that data too. They are plain char pointers: == against a
 * std::string compares the characters, but == between two of these pointers compares addresses.
 * The same text can stand in more than one group, as "Coin" does, so take it from the group that
 * fits the column being compared.
 */
#pragma once

// The game's vocabulary: the texts by which tables, signals, screens, sounds and animation states
// are named, and a few tuning numbers. Every comparison against these is exact.
namespace CommonData {

// The BodyPart values of the body-part table; "Wing" and "Tail" are optional slots.
struct ConstBodyPartNameFromBlueprint {
  // The saved profile stores body-part rows whole, so a slot text changed here would no longer
  // match parts saved earlier. The slot icons use the lower-case form: "Head" goes with the sprite
  // "ic_head".
  static constexpr const char* Head = "Head";
  static constexpr const char* Arm = "Arm";
  static constexpr const char* Leg = "Leg";
  static constexpr const char* Wing = "Wing";
  static constexpr const char* Tail = "Tail";
  static constexpr const char* Body = "Body";
};

// Rarities of body parts and swords, lowest first.
struct ConstCategoryFromBlueprint {
  // The panel sprites use the lower-case form: "Rare" goes with "panel_rare". The ranking lies
  // only in the order of these lines; sorting the texts would put "Epic" before "Rare".
  static constexpr const char* Common = "Common";
  static constexpr const char* Rare = "Rare";
  static constexpr const char* Epic = "Epic";
  static constexpr const char* Legendary = "Legendary";
};

// Values of the UnlockCondition column, which the body-part and sword tables both have, each row
// with its own UnlockAmount beside it.
struct ConstUnlockConditionFromBlueprint {
  static constexpr const char* Default = "Default";
  static constexpr const char* UnlockByKill = "UnlockByKill";
  static constexpr const char* TrophyPoint = "TrophyPoint";
  static constexpr const char* Ads = "Ads";
  static constexpr const char* Coin = "Coin";
  static constexpr const char* Diamond = "Diamond";
};

// Reward kinds of the trophy road, chest sizes and sword rarities of its rows.
struct ConstRewardUiTrophyRoad {
  // These five are RewardType values, and they settle how the row's RewardValue is to be read: an
  // amount for "Coin", an IconName for "BodyPart".
  static constexpr const char* Coin = "Coin";
  static constexpr const char* Diamond = "Diamond";
  static constexpr const char* BodyPart = "BodyPart";
  static constexpr const char* Sword = "Sword";
  static constexpr const char* Chest = "Chest";
  // Chest sizes belong in RewardValue, not RewardType: a row pairs "Chest" with one of these
  // three.
  static constexpr const char* ChessTypeSmall = "Small";
  static constexpr const char* ChessTypeBig = "Big";
  static constexpr const char* ChessTypeGiant = "Giant";
  // The same texts as in ConstCategoryFromBlueprint, written out again. A rarity renamed in one
  // group has to be renamed in the other, or a reward's rarity would no longer equal a sword's
  // Category.
  static constexpr const char* SwordCommon = "Common";
  static constexpr const char* SwordRare = "Rare";
  static constexpr const char* SwordEpic = "Epic";
  static constexpr const char* SwordLegendary = "Legendary";
};

// Layer indices of a fighter's animation state machine.
struct ConstCharacterAnimationLayer {
  // These are positions, so inserting a layer ahead of the upper-body one would shift it off index
  // 1.
  static constexpr int FullBodyLayer = 0;
  static constexpr int UpperBodyLayer = 1;
};

// The numbered identifiers differ from their texts: HitDamage01 is "Hit_damage_01". Only the text
// has to match the state's name.
struct ConstCharacterAnimationName {
  static constexpr const char* IdleWalkRun = "IdleWalkRun";
  static constexpr const char* HitDamage01 = "Hit_damage_01";
  static constexpr const char* HitDamage02 = "Hit_damage_02";
  static constexpr const char* Death01 = "Death_01";
  static constexpr const char* Death02 = "Death_02";
  static constexpr const char* Death03 = "Death_03";
  static constexpr const char* Victory01 = "Victory_01";
  static constexpr const char* Victory02 = "Victory_02";
  static constexpr const char* Victory03 = "Victory_03";
  static constexpr const char* Revive = "Revive";
  static constexpr const char* Attack = "Attack";
};

struct ConstVfxType {
  static constexpr const char* LevelUpVfx = "LevelUpVfx";
};

// "SfxBackground" is the music; the other fifteen are sound effects.
struct ConstSfxName {
  static constexpr const char* SfxBackground = "SfxBackground";
  static constexpr const char* SfxButton = "SfxButton";
  static constexpr const char* SfxTrophyRoadOn = "SfxTrophyRoadOn";
  static constexpr const char* SfxSword = "SfxSword";
  static constexpr const char* SfxUpgrade = "SfxUpgrade";
  static constexpr const char* SfxEatItem = "SfxEatItem";
  static constexpr const char* SfxDie = "SfxDie";
  static constexpr const char* SfxSlashHit = "SfxSlashHit";
  static constexpr const char* SfxLevelUp = "SfxLevelUp";
  static constexpr const char* SfxWin = "SfxWin";
  static constexpr const char* SfxLose = "SfxLose";
  static constexpr const char* SfxReady = "SfxReady";
  static constexpr const char* SfxGo = "SfxGo";
  static constexpr const char* SfxBomb = "SfxBomb";
  static constexpr const char* SfxFireBomb = "SfxFireBomb";
  static constexpr const char* SfxOpenChest = "SfxOpenChest";
};

// The signal hub's thirteen topics.
struct ConstSignalName {
  // Sender and receiver meet only when both use the same text. A mistyped literal would still
  // compile, while a mistyped constant does not.
  static constexpr const char* MoneyAmountUpdateSignal = "MoneyAmountUpdateSignal";
  static constexpr const char* EquipBodyPartSignal = "EquipBodyPartSignal";
  static constexpr const char* EquipSwordSignal = "EquipSwordSignal";
  static constexpr const char* PrepareFightSignal = "PrepareFightSignal";
  static constexpr const char* StartFightSignal = "StartFightSignal";
  static constexpr const char* EndFightSignal = "EndFightSignal";
  static constexpr const char* StartSpawnPlayerAndEnemySignal = "StartSpawnPlayerAndEnemySignal";
  static constexpr const char* EnemyDeadSignal = "EnemyDeadSignal";
  static constexpr const char* ScaleCamByLevelUpSignal = "ScaleCamByLevelUpSignal";
  static constexpr const char* AssignPlayerSignal = "AssignPlayerSignal";
  static constexpr const char* RevivePlayerSignal = "RevivePlayerSignal";
  static constexpr const char* ContinueCountDownOnReviveSignal = "ContinueCountDownOnReviveSignal";
  static constexpr const char* HideJoystickControlSignal = "HideJoystickControlSignal";
};

// Object names of the screens and popups in the screen registry.
struct ConstUiName {
  // Renaming a screen object calls for the same change here, as the match is by text.
  static constexpr const char* HomeScreen = "HomeScreen";
  static constexpr const char* AnimalMixScreen = "AnimalMixScreen";
  static constexpr const char* SwordCollectionScreen = "SwordCollectionScreen";
  static constexpr const char* SearchingOpponentScreen = "SearchingOpponentScreen";
  static constexpr const char* InFightScreen = "InFightScreen";
  static constexpr const char* UIHealthBarContainerScreen = "UIHealthBarContainerScreen";
  static constexpr const char* StartFightPrepareScreen = "StartFightPrepareScreen";
  static constexpr const char* VictoryScreen = "VictoryScreen";
  static constexpr const char* LoadingToLobbyScreen = "LoadingToLobbyScreen";
  static constexpr const char* ReviveScreen = "ReviveScreen";
  static constexpr const char* UnlockItemScreen = "UnlockItemScreen";
  static constexpr const char* TrophyRoadScreen = "TrophyRoadScreen";
  static constexpr const char* UICharacterControlScreen = "UICharacterControlScreen";
  static constexpr const char* SettingPopup = "SettingPopup";
  static constexpr const char* UpgradeStatusPopup = "UpgradeStatusPopup";
  static constexpr const char* TutorialBodyPartPopup = "TutorialBodyPartPopup";
  static constexpr const char* FighterStatusUI = "FighterStatusUI";
};

// Tuning numbers and one name.
struct MiscParam {
  static constexpr int WatchAdsToEarnCoinOnUpgradeStatusPopup = 300;
  // Equals the Animal cell of a slot's plain human part.
  static constexpr const char* HumanAnimal = "base";
  static constexpr int CrystalExp = 2;
  static constexpr float DefaultMovementSpeed = 4.0f;
  static constexpr float ExpPercentGainOnKill = 0.3f;
  // An int, so a share of it needs a float operand: 15 / CountDownInFightFrom is 0, not 0.25.
  static constexpr int CountDownInFightFrom = 60;
  static constexpr int KnockBackForce = 300;
  static constexpr float BazookaProjectileDamageRange = 2.0f;
  static constexpr int BazookaDamage = 20;
  // Negative, so it cannot equal an id counted up from 0.
  static constexpr int PlayerStatusCharId = -1;
  // Also an int: writing 5.5 here would be cut to 5.
  static constexpr int ReviveScreenCountDown = 5;
  static constexpr int StopKillingSpreeCountDown = 30;
  static constexpr float WaitToSpawnItemTime = 15.0f;
  // Has the same value as the double-damage wait below but is separate from it: changing one
  // leaves the other at 7.
  static constexpr float WaitToStopSpeedUpTime = 7.0f;
  static constexpr float WaitToStopDoubleDamageTime = 7.0f;
};

}  // namespace CommonData
