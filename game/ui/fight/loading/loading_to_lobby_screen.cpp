/*
 * Runs the return to the lobby as one coroutine started on each showing. The scene load and the
 * tweened bar run side by side, and the tween's completion sets isLoadDone, which the coroutine
 * polls together with the load's own state.
 */
#include "game/ui/fight/loading/loading_to_lobby_screen.h"

#include "engine/tween/tweens.h"
#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace UI::Screen::Loading {

void LoadingToLobbyScreen::EnableFunc() {
  StartCoroutine(LoadFightScene());
  if (fighterStatusUI) fighterStatusUI->owner().SetActive(true);
}

engine::Routine LoadingToLobbyScreen::LoadFightScene() {
  fillImg->set_fillAmount(0.0f);
  // Left true by an earlier showing, the flag would end the wait below as soon as the scene is
  // loaded, with the bar still part-way.
  isLoadDone = false;
  const auto load = engine::Runtime::Current().LoadSceneAsync(LobbySceneIndex, engine::LoadSceneMode::Single);
  co_await engine::WaitForEndOfFrame();
  const auto bar = fillImg;
  engine::TweenTo([bar] { return bar->fillAmount(); }, [bar](float fill) { bar->set_fillAmount(fill); }, 1.0f,
                  FillSeconds, bar)
      .OnComplete([this] { OnFillAll(); });
  // A load that takes 0.5 s still waits for the bar's 2 s; one that takes 5 s holds the full bar
  // on screen for the other 3.
  co_await engine::WaitUntil([this, load] { return load->isDone() && isLoadDone; });
  owner().SetActive(false);
  Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::HomeScreen, CommonData::ConstUiName::LoadingToLobbyScreen);
}

void LoadingToLobbyScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(fillImg);
  map.Remap(fighterStatusUI);
}

}  // namespace UI::Screen::Loading
