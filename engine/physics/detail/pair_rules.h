#pragma once

// Which collision objects meet at all, the one rule Bullet's broadphase filter, its dispatcher
// and the trigger bookkeeping share. Internal to engine/physics.

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/detail/physics_records.h"
#include "engine/physics/detail/trigger_tracker.h"

namespace engine::physics_detail {

inline Entry& EntryOf(const btCollisionObject& object) { return *static_cast<Entry*>(object.getUserPointer()); }

// The collider a collision object stands for; for a body, the compound's child at childIndex
// (none when out of range).
ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex);

bool IsTrigger(const Entry& entry);
// The layer of the collider's object, or of the body's object.
int LayerOf(const Entry& entry);
// The layer of the collider's object: as read when it last caught up, while no object's layer
// changed since (the object itself is not read then).
int ObjectLayer(const ColliderRecord& collider);

// Two collision objects may touch when they are not parts of one body and either one is a
// trigger and not both are static, or neither is a trigger and one is a dynamic body with
// solid colliders. Layers are left to the caller: they may change at any time.
bool MayTouch(const Entry& a, const Entry& b);

// Whether a pair that may touch is worth measuring: one without a trigger always is (solid
// layers are judged step by step), one with a trigger while its layers interact or while it
// goes on from before. A body is judged by each of its colliders.
bool WorthMeasuring(const Entry& a, const Entry& b, const LayerCollisionMatrix& layers, const TriggerTracker& tracker);

}  // namespace engine::physics_detail
