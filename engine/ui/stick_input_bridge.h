#pragma once

#include "engine/core/ref.h"
#include "engine/ui/event.h"

namespace engine {

class Joystick;
class PlayerInput;

// Feeds a stick's direction into a player's move input while enabled, at every change of the
// stick; disabling it, or pointing it at another player, stops the old player's movement.
class StickInputBridge : public Component {
 public:
  StickInputBridge() = default;
  // A copy listens to nothing until it is enabled.
  StickInputBridge(const StickInputBridge& other);

  const Ref<Joystick>& stick() const { return stick_; }
  void set_stick(Ref<Joystick> stick);
  const Ref<PlayerInput>& playerInput() const { return playerInput_; }
  void set_playerInput(Ref<PlayerInput> input);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Listen();
  void StopListening();
  void StopPlayer();
  void Forward();

  Ref<Joystick> stick_;
  Ref<PlayerInput> playerInput_;
  Ref<Joystick> listenedStick_;
  ListenerId listener_;
};

}  // namespace engine
