#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class VirtualCamera;

// On the main camera's object: each LateUpdate it moves every active virtual camera (see
// VirtualCamera), then puts its own transform, and the field of view of the Camera beside it,
// where the live virtual camera is. When the live camera changes it cuts, or with a blend time
// eases from where the camera was to the new one over that many seconds. Time is scaled game
// time. One brain per runtime: a second would move the virtual cameras twice a frame.
class CameraBrain : public Component {
 public:
  CameraBrain() = default;
  // A copy starts with no live camera and no blend.
  CameraBrain(const CameraBrain& other) : Component(other), defaultBlend_(other.defaultBlend_) {}

  // Seconds of a blend between virtual cameras; 0 cuts.
  float defaultBlend() const { return defaultBlend_; }
  void set_defaultBlend(float seconds) { defaultBlend_ = seconds; }

  // The virtual camera the brain follows since its last update, or none.
  Ref<VirtualCamera> activeVirtualCamera() const;
  bool isBlending() const { return blendFrom_.has_value(); }

  // The live virtual camera now: the highest priority, on a tie the most recently enabled.
  static Ref<VirtualCamera> FindLive();

 protected:
  void LateUpdate() override;

 private:
  struct Shot {
    glm::vec3 position;
    glm::quat rotation;
    float fieldOfView;
  };
  Shot CurrentShot() const;
  void Apply(const Shot& shot);

  float defaultBlend_ = 0.0f;
  Ref<VirtualCamera> live_;
  std::optional<Shot> blendFrom_;
  float blendElapsed_ = 0.0f;
};

}  // namespace engine
