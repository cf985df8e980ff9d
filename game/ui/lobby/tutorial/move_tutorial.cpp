/*
 * Leads a hand around a closed loop of points, one step per frame, and separately destroys an
 * object once a joystick is held.
 */
#include "game/ui/lobby/tutorial/move_tutorial.h"

#include <glm/glm.hpp>

namespace Tutorial::TutorialPlayerMove {

void HandDragToMove::Update() {
  if (handPath.empty()) return;
  const glm::vec3 target = handPath[static_cast<std::size_t>(currentIndex)]->position();
  auto& hand = transform();
  const glm::vec3 toTarget = target - hand.position();
  const float step = speed * engine::Time::deltaTime();
  // A distance of 0 takes the first branch below, so the division is not reached with it.
  const float distance = glm::length(toTarget);
  // Stops on the point rather than passing it.
  hand.set_position(distance <= step ? target : hand.position() + toTarget / distance * step);
  if (glm::length(target - hand.position()) < reachDistance) {
    // With 3 points, index 2 becomes (2 + 1) % 3 = 0, the first point again.
    currentIndex = (currentIndex + 1) % static_cast<int>(handPath.size());
  }
}

void KillOnDrag::Update() {
  if (floatingJoystick && floatingJoystick->isHeld()) engine::Destroy(gameObject());
}

}  // namespace Tutorial::TutorialPlayerMove
