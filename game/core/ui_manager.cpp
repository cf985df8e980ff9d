/*
 * Keeps screens in a map by object name and switches between them. Init fills the map from the
 * builder's list, and opening or closing then goes through a lookup that throws on an unknown
 * name.
 */
#include "game/core/ui_manager.h"

namespace Manager {

void UIManager::Init() {
  for (const auto& screen : uiScreenAndPopupList) {
    // Checked in a separate pass before the map is touched, so a throw leaves it unfilled.
    if (screen->ClosesWithoutOutro() && screen->outroAnimation) {
      throw ScreenSetupError("Screen " + screen->name() + " must close without an outro animation");
    }
  }
  // If two screens share a name, the later one in the list wins.
  for (const auto& screen : uiScreenAndPopupList) uiByName_[screen->name()] = screen;
}

engine::Ref<UI::UIBase> UIManager::GetUIByName(const std::string& name) const {
  auto it = uiByName_.find(name);
  if (it == uiByName_.end()) throw engine::KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
  return it->second;
}

void UIManager::OpenUI(const std::string& openUIName, const std::optional<std::string>& closeUIName,
                       std::function<void()> callback) {
  engine::Ref<UI::UIBase> open = GetUIByName(openUIName);
  if (!closeUIName) {
    open->owner().SetActive(true);
    return;
  }
  engine::Ref<UI::UIBase> close = GetUIByName(*closeUIName);
  // Captured by value because an outro delays this until after OpenUI has returned. The new screen
  // becomes active before the old one is hidden.
  close->CloseAndDoCallBack([open, callback = std::move(callback)] {
    open->owner().SetActive(true);
    if (callback) callback();
  });
}

void UIManager::CloseUI(const std::string& uiName, std::function<void()> screenTransition) {
  GetUIByName(uiName)->CloseAndDoCallBack(std::move(screenTransition));
}

void UIManager::RemapReferences(const engine::ReferenceMap& map) { map.Remap(uiScreenAndPopupList); }

}  // namespace Manager
