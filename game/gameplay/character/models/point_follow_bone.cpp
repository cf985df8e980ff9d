/*
 * Copies the bone's world pose onto this object at each update.
 */
#include "game/gameplay/character/models/point_follow_bone.h"

#include "engine/core/instantiate.h"

namespace Gameplay::Character {

// The bone must be set before the first update.
void PointFollowBone::Update() { transform().SetPositionAndRotation(bone->position(), bone->rotation()); }

void PointFollowBone::RemapReferences(const engine::ReferenceMap& map) { map.Remap(bone); }

}  // namespace Gameplay::Character
