#pragma once

// Delivers trigger events to components. Internal to engine/physics.

#include "engine/physics/detail/trigger_tracker.h"

namespace engine {

class Component;
class GameObject;

// Calls OnTriggerEnter/Stay/Exit on the components of both colliders' objects, and on those of
// the objects carrying their bodies when these are other objects. Only awake components of
// active objects are called, each call guarded. An event whose colliders left the world
// (disabled, deactivated, destroyed) since it was made, or are to be destroyed at the end of the
// frame, is dropped, also halfway through.
class TriggerDispatch {
 public:
  static void Deliver(const physics_detail::TriggerEvent& event);

 private:
  static bool StillCurrent(const physics_detail::TriggerEvent& event);
  // To `object` on the side of the event's first collider, or of its second; the other one is
  // named to the callbacks.
  static void SendTo(GameObject* object, bool firstSide, const physics_detail::TriggerEvent& event);
  static void Call(Component& component, physics_detail::TriggerPhase phase, const Ref<Collider>& other);
};

}  // namespace engine
