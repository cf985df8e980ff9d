#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class PlayerInput;

// The switch of the on-screen controls: enabled, the control objects are shown; disabled (or
// hidden with its object), they are hidden and the player's input is cleared, so a stick held at
// that moment leaves no movement behind.
class OnScreenControls : public Component {
 public:
  const Ref<PlayerInput>& playerInput() const { return playerInput_; }
  void set_playerInput(Ref<PlayerInput> input) { playerInput_ = std::move(input); }
  const std::vector<Ref<GameObject>>& controls() const { return controls_; }
  void set_controls(std::vector<Ref<GameObject>> controls) { controls_ = std::move(controls); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void ShowControls(bool shown);

  Ref<PlayerInput> playerInput_;
  std::vector<Ref<GameObject>> controls_;
};

}  // namespace engine
