/*
 * Assembles the game's UI under one canvas object and gives the registry a single list of its
 * screens and popups. Build order and list order differ: the lobby screens are made first, yet the
 * list starts with the fight screens, followed by the health bar container, the lobby screens and
 * three popups.
 */
#include "game/scenes/ui_root.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/assign_sound_to_all_button.h"
#include "game/core/audio_manager.h"
#include "game/core/boot/dont_destroy_on_load_object.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/fight/ui_health_bar_container_screen.h"
#include "game/ui/lobby/lobby_screens.h"
#include "game/ui/lobby/popup/popup_templates.h"

namespace Scenes {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> BuildUIRoot() {
  // Stays alive until the function returns, so it spans the creation of every object and component
  // below.
  engine::ConstructionScope scope;
  auto root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<Utils::DontDestroyOnLoadObject>();

  const auto at = root->transformRef();
  // Comes before the fight screens because their builder takes the lobby's fighterStatusUI.
  const auto lobby = UI::Screen::LobbyScreens::Build(at);
  std::vector<Ref<UI::UIBase>> screens = UI::Screen::FightScreens::Build(at, lobby.fighterStatusUI).List();
  screens.push_back(UI::HealthBar::UIHealthBarContainerScreen::Build(at));
  for (const auto& screen : lobby.Screens()) screens.push_back(screen);
  screens.push_back(UI::Popup::PopupTemplates::BuildSettingPopup(at));
  screens.push_back(UI::Popup::PopupTemplates::BuildRateUsPopup(at));
  screens.push_back(UI::Popup::PopupTemplates::BuildInternetConnectionPopup(at));
  // The list is moved into the registry, so any new screen must be pushed before this line.
  root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = std::move(screens);
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
  root->AddComponent<UI::AssignSoundToAllButton>();
  return root;
}

}  // namespace Scenes
