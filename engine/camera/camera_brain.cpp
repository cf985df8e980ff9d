#include "engine/camera/camera_brain.h"

#include <algorithm>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/camera/virtual_camera_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

Ref<VirtualCamera> CameraBrain::activeVirtualCamera() const { return live_; }

Ref<VirtualCamera> CameraBrain::FindLive() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCameraRegistry::Current().cameras) {
    if (best == nullptr || camera->priority() >= best->priority()) best = camera;
  }
  return best ? best->Self<VirtualCamera>() : Ref<VirtualCamera>();
}

void CameraBrain::LateUpdate() {
  float deltaTime = Time::deltaTime();
  std::vector<VirtualCamera*> cameras = VirtualCameraRegistry::Current().cameras;
  for (VirtualCamera* camera : cameras) camera->UpdateRig(deltaTime);

  Ref<VirtualCamera> winner = FindLive();
  if (!(winner == live_)) {
    bool blend = defaultBlend_ > 0.0f && live_ && winner;
    blendFrom_ = blend ? std::optional<Shot>(CurrentShot()) : std::nullopt;
    blendElapsed_ = 0.0f;
    live_ = winner;
  }
  if (!live_) return;

  Shot target{live_->transform().position(), live_->transform().rotation(), live_->fieldOfView()};
  if (blendFrom_) {
    blendElapsed_ += deltaTime;
    float t = std::clamp(blendElapsed_ / defaultBlend_, 0.0f, 1.0f);
    float eased = t * t * (3.0f - 2.0f * t);
    Shot from = *blendFrom_;
    if (t >= 1.0f) blendFrom_.reset();
    target = Shot{glm::mix(from.position, target.position, eased), glm::slerp(from.rotation, target.rotation, eased),
                  from.fieldOfView + (target.fieldOfView - from.fieldOfView) * eased};
  }
  Apply(target);
}

CameraBrain::Shot CameraBrain::CurrentShot() const {
  auto camera = GetComponent<Camera>();
  float fieldOfView = camera ? camera->fieldOfView() : live_->fieldOfView();
  return {transform().position(), transform().rotation(), fieldOfView};
}

void CameraBrain::Apply(const Shot& shot) {
  transform().SetPositionAndRotation(shot.position, shot.rotation);
  if (auto camera = GetComponent<Camera>()) camera->set_fieldOfView(shot.fieldOfView);
}

}  // namespace engine
