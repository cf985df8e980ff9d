#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

// One shot of the camera rig: where a real camera would be, where it looks, and its lens.
// Among the active and enabled virtual cameras the one with the highest priority is live and
// the CameraBrain puts the real camera there; on equal priority the most recently enabled one
// wins (so switching one on takes over from its peers).
//
// The brain moves each active virtual camera's own transform once a frame: the body on the same
// object (a CameraBody such as OrbitalFollow) places it relative to the follow target, then it
// turns to look at the look-at target. Without a body or a follow target it stays where it is;
// without a look-at target it keeps its rotation.
class VirtualCamera : public Component {
 public:
  int priority() const { return priority_; }
  void set_priority(int priority) { priority_ = priority; }
  const Ref<Transform>& follow() const { return follow_; }
  void set_follow(Ref<Transform> target) { follow_ = std::move(target); }
  const Ref<Transform>& lookAt() const { return lookAt_; }
  void set_lookAt(Ref<Transform> target) { lookAt_ = std::move(target); }
  // The lens: vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }

  // Places this camera for the frame (see above). A snap skips the body's damping; the first
  // update after the camera is enabled always snaps.
  void UpdateRig(float deltaTime, bool snap = false);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  int priority_ = 10;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  float fieldOfView_ = 60.0f;
  bool placed_ = false;
};

}  // namespace engine
