#include "game/core/assign_sound_to_all_button.h"

#include <cstdint>
#include <unordered_map>

#include "engine/ui/button.h"
#include "game/core/audio_manager.h"
#include "game/data/common_data.h"

namespace UI {

namespace {

// The click-sound listener of each bound button, by the button's instance id, so that binding
// again replaces it instead of adding a second one.
std::unordered_map<std::uint64_t, engine::ListenerId>& BoundListeners() {
  static std::unordered_map<std::uint64_t, engine::ListenerId> listeners;
  return listeners;
}

}  // namespace

void AssignSoundToAllButton::BindSFXToButton() {
  for (const auto& button : GetComponentsInChildren<engine::Button>(true)) {
    engine::ListenerId& listener = BoundListeners()[button->InstanceId()];
    if (listener) button->onClick().RemoveListener(listener);
    listener = button->onClick().AddListener(&AssignSoundToAllButton::PlayBtnClickedSound);
  }
}

void AssignSoundToAllButton::PlayBtnClickedSound() {
  Manager::AudioManager::Instance()->PlaySFXByName(CommonData::ConstSfxName::SfxButton);
}

}  // namespace UI
