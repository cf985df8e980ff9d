#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace UI::Screen::SearchingOpponent {

// The home screen's battle button: picks the next arena (0 to 6 in turn, from 0 at every launch)
// and opens the opponent search while the home screen closes. The money bar hides meanwhile and
// shows again whenever the button is shown again.
class StartBattleButton : public engine::Component {
 public:
  static constexpr int MapCount = 7;

  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::GameObject> moneyLayer;

  void OnStartBattleBtn();

 protected:
  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::SearchingOpponent
