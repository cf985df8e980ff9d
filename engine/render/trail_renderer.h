#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace engine {

// A trail behind a moving object (a blade's swing): while emitting, the object's position is
// recorded each frame once it has moved minVertexDistance from the last point; points fade out
// after `time` seconds of scaled time.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer() = default;
  // Copies the settings; the copy starts without points.
  TrailRenderer(const TrailRenderer& other);

  bool emitting() const { return emitting_; }
  void set_emitting(bool emitting) { emitting_ = emitting; }
  float time() const { return time_; }
  void set_time(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void set_minVertexDistance(float distance) { minVertexDistance_ = distance; }
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }

  // Removes every point.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first.
  glm::vec3 GetPosition(int index) const;

  // Around the recorded points (the object's position when there are none).
  Bounds bounds() const override;

 protected:
  void Update() override;

 private:
  struct Point {
    glm::vec3 position;
    double age;
  };

  bool emitting_ = true;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  Color color_ = Color::White();
  std::vector<Point> points_;
};

}  // namespace engine
