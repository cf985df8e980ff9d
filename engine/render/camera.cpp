/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Viewport coordinates run from 0 to 1 across the view, with z holding the depth along the
 * camera's forward axis; the screen variants only scale x and y by the pixel size.
 * WorldToViewportPoint and ViewportToWorldPoint undo each other, and the rays are built on the
 * latter. CalculateFrustum reuses its last result until the lens or the placement changes.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/render/render_module.h"

namespace engine {

namespace {
// Depth used for points on the camera's own plane, where the projection has no answer.
constexpr float kMinDepth = 1e-6f;

// Half the view's width and height at depth 1.
glm::vec2 HalfExtentsAtUnitDepth(const Camera& camera) {
  // The field of view is vertical: 90 degrees gives a half height of tan(45) = 1, and an aspect of
  // 0.5 then gives a half width of 0.5.
  float halfHeight = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
  return {halfHeight * camera.aspect(), halfHeight};
}
}  // namespace

Ref<Camera> Camera::main() {
  // The list is in the order of enabling, so with several tagged cameras the one enabled earliest
  // wins. Without a tagged one the result is an empty reference.
  for (Camera* camera : RenderModule::Current().cameras) {
    // The list holds cameras, so the reference needs no cast.
    if (camera->owner().CompareTag(kMainCameraTag)) return Ref<Camera>(camera->shared_from_this(), camera);
  }
  return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : RenderModule::Current().cameras) cameras.push_back(camera->Self<Camera>());
  return cameras;
}

void Camera::OnEnable() { RenderModule::Current().cameras.push_back(this); }

// The list holds raw pointers, so a camera has to be taken out here before it goes away.
void Camera::OnDisable() { std::erase(RenderModule::Current().cameras, this); }

void Camera::SetPixelSize(int width, int height) {
  // Positive sizes keep aspect() and ScreenToViewportPoint from dividing by zero.
  if (width <= 0 || height <= 0) throw std::invalid_argument("camera pixel size must be positive");
  pixelWidth_ = width;
  pixelHeight_ = height;
}

float Camera::aspect() const {
  // An explicitly set aspect takes precedence over the pixel size.
  return aspect_ ? *aspect_ : static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform& placement = transform();
  glm::vec3 local = glm::inverse(placement.rotation()) * (world - placement.position());
  float depth = local.z;
  // Behind the camera the division mirrors the point, as a projection does.
  float divisor = std::abs(depth) < kMinDepth ? std::copysign(kMinDepth, depth) : depth;
  glm::vec2 half = HalfExtentsAtUnitDepth(*this);
  // With half extents of 1, a local point (1, 0, 2) gives x = 0.5 + 0.5 * 1 / 2 = 0.75. The
  // returned z is the true signed depth, not the adjusted divisor, so callers can tell that a
  // point lies behind the camera.
  return {0.5f + 0.5f * local.x / (divisor * half.x), 0.5f + 0.5f * local.y / (divisor * half.y), depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  glm::vec2 half = HalfExtentsAtUnitDepth(*this);
  // Reverses the projection: x = 0.75 at depth 2 with a half width of 1 gives (1.5 - 1) * 1 * 2 =
  // 1.
  glm::vec3 local((viewport.x * 2.0f - 1.0f) * half.x * viewport.z,
                  (viewport.y * 2.0f - 1.0f) * half.y * viewport.z, viewport.z);
  const Transform& placement = transform();
  return placement.position() + placement.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth_), viewport.y * static_cast<float>(pixelHeight_),
          viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  // The ray starts on the near plane, not at the camera, and the incoming z is ignored. The near
  // distance must not be zero, or origin and camera position coincide and the direction is
  // undefined.
  glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  return {origin, glm::normalize(origin - transform().position())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Frustum Camera::CalculateFrustum() const {
  const Transform& placement = transform();
  const Lens lens{fieldOfView_, nearClipPlane_, farClipPlane_, aspect()};
  // The lens includes the aspect, so a change of pixel size that alters the aspect also discards
  // the stored frustum.
  if (lastFrustum_ && lastFrustum_->lens == lens && !placement.ChangedSince(lastFrustum_->tick)) {
    return lastFrustum_->frustum;
  }
  // The clock is read before FrustumAt reads the placement, so the stored tick is never later than
  // the data it vouches for.
  lastFrustum_ = {Transform::ChangeClock(), lens, Frustum{}};
  lastFrustum_->frustum = FrustumAt(placement);
  return lastFrustum_->frustum;
}

Frustum Camera::FrustumAt(const Transform& placement) const {
  const glm::vec3 position = placement.position();
  const glm::quat rotation = placement.rotation();
  const glm::vec2 half = HalfExtentsAtUnitDepth(*this);
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  // Side planes pass through the camera; their inward normals in camera space are
  // (+-1, 0, halfWidth) and (0, +-1, halfHeight).
  auto side = [&](const glm::vec3& localNormal) { return Plane::FromNormalAndPoint(rotation * localNormal, position); };
  // The normals point inward. With a half width of 0.5, the right-edge point (0.5, 0, 1) gives
  // -0.5 + 0.5 = 0 against (-1, 0, 0.5), while (0, 0, 1) gives 0.5 and lies inside.
  return Frustum{{
      side({1.0f, 0.0f, half.x}),
      side({-1.0f, 0.0f, half.x}),
      side({0.0f, 1.0f, half.y}),
      side({0.0f, -1.0f, half.y}),
      Plane::FromNormalAndPoint(forward, position + forward * nearClipPlane_),
      Plane::FromNormalAndPoint(-forward, position + forward * farClipPlane_),
  }};
}

}  // namespace engine
