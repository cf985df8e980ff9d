/*
 * Records the object's path as world-space points with ages, so the bounds come from the points
 * and not the local box. Each update ages and removes points before adding one, so a new point
 * starts at age 0, and points go on expiring while emission is off.
 */
#include "engine/render/trail_renderer.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      emitting_(other.emitting_),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      color_(other.color_) {}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) throw std::out_of_range("trail point index out of range");
  return points_[static_cast<std::size_t>(index)].position;
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform().position(), glm::vec3(0.0f)};
  Bounds box{points_.front().position, glm::vec3(0.0f)};
  for (const Point& point : points_) box.Encapsulate(point.position);
  return box;
}

void TrailRenderer::Update() {
  const double deltaTime = Runtime::Current().time().deltaTime;
  for (Point& point : points_) point.age += deltaTime;
  std::erase_if(points_, [this](const Point& point) { return point.age >= time_; });
  if (!emitting_) return;
  const glm::vec3 position = transform().position();
  // Measured from the last recorded point, so slow movement adds up: at 0.04 a frame in a straight
  // line and a minimum of 0.1, the third frame adds a point.
  if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance_) {
    points_.push_back({position, 0.0});
  }
}

}  // namespace engine
