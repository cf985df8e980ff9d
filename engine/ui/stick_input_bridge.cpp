/*
 * Connects a stick to a player's move input by holding one listener on the stick while enabled.
 * Forward copies the current direction, both from that listener and right after enabling or
 * rewiring, so the player need not wait for the next change.
 */
#include "engine/ui/stick_input_bridge.h"

#include "engine/ui/joystick.h"
#include "engine/ui/player_input.h"

namespace engine {

// listenedStick_ and listener_ are left out because the registration belongs to the original's
// lambda, which captures its own this.
StickInputBridge::StickInputBridge(const StickInputBridge& other)
    : Component(other), stick_(other.stick_), playerInput_(other.playerInput_) {}

void StickInputBridge::set_stick(Ref<Joystick> stick) {
  stick_ = std::move(stick);
  if (!isActiveAndEnabled()) return;
  StopListening();
  Listen();
  Forward();
}

void StickInputBridge::set_playerInput(Ref<PlayerInput> input) {
  // Must come before the reference is replaced, or the old player would keep its last move.
  StopPlayer();
  playerInput_ = std::move(input);
  if (isActiveAndEnabled()) Forward();
}

void StickInputBridge::OnEnable() {
  Listen();
  Forward();
}

void StickInputBridge::OnDisable() {
  StopListening();
  StopPlayer();
}

void StickInputBridge::RemapReferences(const ReferenceMap& map) {
  map.Remap(stick_);
  map.Remap(playerInput_);
}

void StickInputBridge::Listen() {
  if (!stick_) return;
  listenedStick_ = stick_;
  listener_ = stick_->onDirectionChanged().AddListener([this](glm::vec2) { Forward(); });
}

void StickInputBridge::StopListening() {
  // stick_ may already name another stick, as in set_stick, so the listener is removed from the
  // one it was added to.
  if (listenedStick_.get() != nullptr) listenedStick_->onDirectionChanged().RemoveListener(listener_);
  listenedStick_.Reset();
  listener_ = {};
}

void StickInputBridge::StopPlayer() {
  if (playerInput_) playerInput_->set_move(glm::vec2(0.0f));
}

void StickInputBridge::Forward() {
  if (playerInput_ && stick_) playerInput_->set_move(stick_->direction());
}

}  // namespace engine
