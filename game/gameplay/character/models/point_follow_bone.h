#pragma once

#include "engine/core/engine.h"

namespace Gameplay::Character {

// Keeps its object on a bone of the fighter: each frame its world position and rotation become
// the bone's.
class PointFollowBone : public engine::Component {
 public:
  engine::Ref<engine::Transform> bone;

 protected:
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character
