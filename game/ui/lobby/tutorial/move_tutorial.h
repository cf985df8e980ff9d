#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/joystick.h"

namespace Tutorial::TutorialPlayerMove {

// The move tutorial's hand: it traces its path point by point at a steady speed, over and over,
// until its object is destroyed.
class HandDragToMove : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> handPath;  // at least one point
  int currentIndex = 0;
  float speed = 0.5f;  // world units per second
  float reachDistance = 0.01f;

 protected:
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(handPath); }
};

// Removes its object (the move tutorial) in the first frame the joystick is held.
class KillOnDrag : public engine::Component {
 public:
  engine::Ref<engine::Joystick> floatingJoystick;

 protected:
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(floatingJoystick); }
};

}  // namespace Tutorial::TutorialPlayerMove
