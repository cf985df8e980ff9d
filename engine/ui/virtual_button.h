#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace engine {

class PlayerInput;

// An on-screen button for play (attack): it clicks when pressed, not when released, so the
// action starts with the touch; isPressed() holds until the pointer lifts. With a PlayerInput it
// also holds that input's attack.
class VirtualButton : public Button {
 public:
  VirtualButton() = default;
  // A copy is not pressed.
  VirtualButton(const VirtualButton& other);

  const Ref<PlayerInput>& playerInput() const { return playerInput_; }
  void set_playerInput(Ref<PlayerInput> input);
  bool isPressed() const { return pointerId_.has_value(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // The click has been made at the press.
  void OnPointerClick(const PointerEvent& /*event*/) override {}

 protected:
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Release();

  Ref<PlayerInput> playerInput_;
  std::optional<int> pointerId_;
};

}  // namespace engine
