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

namespace Scenes {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> BuildUIRoot() {
  engine::ConstructionScope scope;
  auto root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<Utils::DontDestroyOnLoadObject>();

  std::vector<Ref<UI::UIBase>> screens = UI::Screen::FightScreens::Build(root->transformRef()).List();
  root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = std::move(screens);
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
  root->AddComponent<UI::AssignSoundToAllButton>();
  return root;
}

}  // namespace Scenes
