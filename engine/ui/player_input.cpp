/*
 * Caps the move vector at length 1, so (3, 4) becomes (0.6, 0.8).
 */
#include "engine/ui/player_input.h"

namespace engine {

void PlayerInput::set_move(glm::vec2 move) {
  float length = glm::length(move);
  move_ = length > 1.0f ? move / length : move;
}

void PlayerInput::Clear() {
  move_ = glm::vec2(0.0f);
  attack_ = false;
}

}  // namespace engine
