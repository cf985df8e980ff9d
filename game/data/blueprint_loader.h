#pragma once

#include "engine/core/engine.h"

namespace Blueprint {

// Reads the seven data tables into the in-game cache, one at the end of each of seven
// successive frames, starting at its creation. A table that cannot be read ends the loading
// with an error in the log: the tables before it stay loaded, it and the later ones stay empty.
class BlueprintLoader : public engine::Component {
 public:
  static constexpr const char* RootPath = "Blueprint_JSON/";
  static constexpr const char* AnimalMixData = "AnimalMixData";
  static constexpr const char* CharacterSizeByLevelUpData = "CharacterSizeByLevelUpData";
  static constexpr const char* CharacterStatusByUpgradeData = "CharacterStatusByUpgradeData";
  static constexpr const char* SwordCollectionData = "SwordCollectionData";
  static constexpr const char* FakeNameData = "FakeNameData";
  static constexpr const char* InGameRankRewardData = "InGameRankRewardData";
  static constexpr const char* PlayerRankingData = "PlayerRankingData";

  // Logs the Animal of every body-part row (a debug aid).
  void ShowData() const;

 protected:
  void Awake() override;

 private:
  engine::Routine LoadAllTables();
};

}  // namespace Blueprint
