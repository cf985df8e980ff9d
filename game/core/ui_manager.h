#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/ui_base.h"

namespace Manager {

// The registry of screens and popups by object name.
class UIManager : public Utils::Pattern::MonoSingleton<UIManager> {
 public:
  static constexpr const char* kFullTypeName = "Manager.UIManager";

  // Set by the scene builder, in registration order. A screen that must close without an outro
  // but has one makes the registration throw ScreenSetupError, with nothing registered.
  std::vector<engine::Ref<UI::UIBase>> uiScreenAndPopupList;

  // Without a screen to close: activates `openUIName` at once and does not run `callback`.
  // With one: closes it (outro first) and then activates `openUIName` and runs `callback`.
  // Both names are looked up first: an unknown name throws engine::KeyNotFoundError with
  // nothing opened or closed.
  void OpenUI(const std::string& openUIName, const std::optional<std::string>& closeUIName = std::nullopt,
              std::function<void()> callback = {});
  void CloseUI(const std::string& uiName, std::function<void()> screenTransition = {});
  engine::Ref<UI::UIBase> GetUIByName(const std::string& name) const;

  // The registered screen as its own class; none when the screen is of another class.
  template <class Screen>
  engine::Ref<Screen> GetUI(const std::string& name) const {
    return GetUIByName(name).As<Screen>();
  }

  const std::map<std::string, engine::Ref<UI::UIBase>>& uiByNameDictionary() const { return uiByName_; }

 protected:
  void Init() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  std::map<std::string, engine::Ref<UI::UIBase>> uiByName_;
};

// A screen registered in a form it cannot work in.
class ScreenSetupError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Manager
