#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_body.h"
#include "engine/camera/virtual_camera_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/math.h"

namespace engine {

void VirtualCamera::UpdateRig(float deltaTime, bool snap) {
  snap = snap || !placed_;
  placed_ = true;
  Transform& self = transform();
  if (auto body = GetComponent<CameraBody>(); body && follow_) {
    self.set_position(body->Place(self.position(), *follow_, deltaTime, snap));
  }
  if (lookAt_) {
    glm::vec3 toTarget = lookAt_->position() - self.position();
    if (toTarget != glm::vec3(0.0f)) self.set_rotation(math::LookRotation(toTarget));
  }
}

void VirtualCamera::OnEnable() {
  placed_ = false;
  VirtualCameraRegistry::Current().cameras.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(VirtualCameraRegistry::Current().cameras, this); }

void VirtualCamera::RemapReferences(const ReferenceMap& map) {
  map.Remap(follow_);
  map.Remap(lookAt_);
}

}  // namespace engine
