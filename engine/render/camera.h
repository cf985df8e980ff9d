#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/frustum.h"

namespace engine {

// A perspective camera placed by its transform, looking along its forward (+z) axis.
// Viewport points run 0..1 from the bottom-left corner; screen points are in pixels.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera", in the order the cameras
  // were enabled; none when there is no such camera.
  static Ref<Camera> main();
  // Every active and enabled camera, in the order they were enabled.
  static std::vector<Ref<Camera>> allCameras();

  // Vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void set_nearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void set_farClipPlane(float distance) { farClipPlane_ = distance; }

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void SetPixelSize(int width, int height);
  // Width over height: the pixel size's unless set explicitly (ResetAspect goes back to that).
  float aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // x, y in the viewport; z is the depth in front of the camera (negative behind it).
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  // The world point at viewport (x, y) and depth z.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near plane through the viewport point (its z is ignored).
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // World-space planes of the view volume between the clip planes (kept while neither the
  // camera's placement nor its lens changes: every bar and renderer of a frame asks for it).
  Frustum CalculateFrustum() const;
  bool IsVisible(const Bounds& bounds) const { return CalculateFrustum().Intersects(bounds); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the view volume is made of beside the placement.
  struct Lens {
    float fieldOfView;
    float nearClipPlane;
    float farClipPlane;
    float aspect;
    friend bool operator==(const Lens&, const Lens&) = default;
  };
  struct KnownFrustum {
    std::uint64_t tick;  // the transforms' change clock when it was worked out
    Lens lens;
    Frustum frustum;
  };
  Frustum FrustumAt(const Transform& placement) const;

  mutable std::optional<KnownFrustum> lastFrustum_;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  int pixelWidth_ = 1080;
  int pixelHeight_ = 1920;
  std::optional<float> aspect_;
};

}  // namespace engine
