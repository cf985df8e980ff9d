#pragma once

#include <vector>

#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

namespace UI::Screen::SearchingOpponent {

// The staged opponent search before a fight: deals the coming bots every fake name once, in
// random order, loads the fight scene in single mode, reveals the names slot by slot with short
// random pauses, and once both are done hands over to the in-fight screen with
// "PrepareFightSignal". It hides itself; the registry never closes it.
class SearchingOpponentScreen : public UI::UIBase {
 public:
  static constexpr int FightSceneIndex = 3;
  // The longest pause after a reveal.
  static constexpr float MaxRevealPauseSeconds = 0.3f;

  engine::Ref<engine::Text> playerNameTxt;
  // One per opponent slot.
  std::vector<engine::Ref<engine::Text>> opponentTxt;
  // The connecting placeholder of each slot, in the same order.
  std::vector<engine::Ref<engine::GameObject>> connectingTxt;
  engine::Ref<engine::Image> mapImage;
  // By map index, 0 to 6.
  std::vector<engine::SpritePtr> mapSprites;
  std::vector<int> randomNameId;
  // The order in which slots are revealed.
  std::vector<int> randomConnectingId;
  bool isLoadDone = false;

  engine::Task<> LoadFightScene();
  void AssignFakeName();
  int GetRandomNameId();
  void ResetAllConnection();
  // Reveals as many slots as there are names, so a short name table still lets the fight start.
  engine::Task<> RandomConnecting();

 protected:
  void Awake() override { InitRandomConnectingId(); }
  void EnableFunc() override { LoadFightScene().Forget(); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void InitRandomConnectingId();
};

}  // namespace UI::Screen::SearchingOpponent
