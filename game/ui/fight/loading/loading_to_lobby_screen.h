#pragma once

#include "engine/ui/image.h"
#include "game/core/ui_base.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}

namespace UI::Screen::Loading {

// The way back from a fight: loads the lobby scene in single mode behind a progress bar that
// always takes its full 2 s, then opens the home screen. The lobby's stat panel shows again.
class LoadingToLobbyScreen : public UI::UIBase {
 public:
  static constexpr int LobbySceneIndex = 2;
  static constexpr double FillSeconds = 2.0;

  engine::Ref<engine::Image> fillImg;
  // May be none.
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> fighterStatusUI;
  bool isLoadDone = false;

  // Loads the lobby, despite its name.
  engine::Routine LoadFightScene();
  void OnFillAll() { isLoadDone = true; }

  // Hides itself before the registry closes it: an outro could not play.
  bool ClosesWithoutOutro() const override { return true; }

 protected:
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::Loading
