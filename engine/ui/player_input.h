#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

// The player's control input as the locomotion and combat code read it: a move vector (x right,
// y forward, length at most 1) and whether attack is held. On-screen controls write it (the stick
// through a StickInputBridge, a VirtualButton); a keyboard or gamepad could write it the same way.
class PlayerInput : public Component {
 public:
  PlayerInput() = default;
  // A copy starts with no input.
  PlayerInput(const PlayerInput& other) : Component(other) {}

  glm::vec2 move() const { return move_; }
  // Longer vectors are shortened to length 1.
  void set_move(glm::vec2 move);
  bool attack() const { return attack_; }
  void set_attack(bool held) { attack_ = held; }
  // No movement, nothing held.
  void Clear();

 private:
  glm::vec2 move_{0.0f};
  bool attack_ = false;
};

}  // namespace engine
