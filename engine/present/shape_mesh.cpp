/*
 * Generates unit shapes as plain triangle lists, uploads them and draws them. The round shapes
 * come from Revolve, which sweeps a profile around y, and AlongAxis then turns capsules and
 * cylinders onto another axis. The ShapeMeshes constructor makes its GL calls straight away, so a
 * context must be current by then. It shares one layout with Find: three slots per shape, of which
 * a shape without an axis fills only the middle one.
 */
#include "engine/present/shape_mesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kSegments = 12;  // around a round shape
constexpr int kRings = 6;      // from pole to pole of a sphere

// Six floats per vertex, position before normal. AlongAxis, the attribute offsets and the vertex
// count in ShapeMeshes all depend on this layout.
void Push(std::vector<float>& out, glm::vec3 position, glm::vec3 normal) {
  out.insert(out.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z});
}

// The corners must go round the outline in order, since both triangles share the diagonal from a
// to c.
void Quad(std::vector<float>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  for (glm::vec3 p : {a, b, c, a, c, d}) Push(out, p, normal);
}

void Box(std::vector<float>& out) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      glm::vec3 u(0.0f), v(0.0f);
      // u and v are half-edges along the other two axes. For axis 0 and side 1 the centre is (0.5,
      // 0, 0) and the first corner (0.5, -0.5, -0.5).
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      glm::vec3 c = n * 0.5f;
      Quad(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  }
}

// A surface of revolution around y: `profile(t)` gives (radius, height) for t in 0..1 from the
// bottom pole to the top; normals come from `normal(t)` as (radial, vertical).
template <class Profile, class Normal>
void Revolve(std::vector<float>& out, int steps, Profile profile, Normal normal) {
  auto point = [&](int step, int segment) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    const glm::vec2 rh = profile(t);
    const glm::vec2 nn = normal(t);
    glm::vec3 dir(std::cos(angle), 0.0f, std::sin(angle));
    return std::pair{glm::vec3(dir.x * rh.x, rh.y, dir.z * rh.x), glm::normalize(glm::vec3(dir.x * nn.x, nn.y, dir.z * nn.x))};
  };
  for (int step = 0; step < steps; ++step) {
    for (int segment = 0; segment < kSegments; ++segment) {
      auto a = point(step, segment), b = point(step, segment + 1), c = point(step + 1, segment + 1),
           d = point(step + 1, segment);
      // Where the profile's radius is zero, two corners coincide and one of the two triangles has
      // no area.
      for (const auto& p : {a, b, c, a, c, d}) Push(out, p.first, p.second);
    }
  }
}

void Sphere(std::vector<float>& out) {
  // The latitude, from -90 degrees at t = 0 to 90 at t = 1. The normal is the same direction as
  // the position, only at full length.
  auto angleOf = [](float t) { return std::numbers::pi_v<float> * (t - 0.5f); };
  Revolve(
      out, kRings, [&](float t) { return glm::vec2(0.5f * std::cos(angleOf(t)), 0.5f * std::sin(angleOf(t))); },
      [&](float t) { return glm::vec2(std::cos(angleOf(t)), std::sin(angleOf(t))); });
}

// Round ends take a quarter of the height each, so any size reads as a capsule.
void Capsule(std::vector<float>& out) {
  constexpr float kCap = 0.25f;
  // The latitude on the caps runs from -90 degrees to 0 and from 0 to 90. The 0 in between gives
  // the side its full radius and a horizontal normal, so shading is smooth across the seams.
  auto angleOf = [](float t) {
    // Bottom cap over the first third of t, straight side over the middle, top cap over the last.
    if (t < 1.0f / 3.0f) return std::numbers::pi_v<float> * (t * 1.5f - 0.5f);
    if (t > 2.0f / 3.0f) return std::numbers::pi_v<float> * ((t - 2.0f / 3.0f) * 1.5f);
    return 0.0f;
  };
  auto height = [&](float t) {
    if (t < 1.0f / 3.0f) return -0.5f + kCap + kCap * std::sin(angleOf(t));
    if (t > 2.0f / 3.0f) return 0.5f - kCap + kCap * std::sin(angleOf(t));
    // Meets the caps exactly: t = 1/3 gives -0.25 and t = 2/3 gives 0.25.
    return (t - 0.5f) * 6.0f * (0.5f - kCap);
  };
  // The step count must be a multiple of three so that rows fall on both seams; twelve gives four
  // steps to each part.
  Revolve(
      out, kRings * 2, [&](float t) { return glm::vec2(0.5f * std::cos(angleOf(t)), height(t)); },
      [&](float t) { return glm::vec2(std::cos(angleOf(t)), std::sin(angleOf(t))); });
}

void Cylinder(std::vector<float>& out) {
  // The side and the end discs are swept separately, so rim points exist with both normals and the
  // edge looks sharp.
  Revolve(
      out, 1, [](float t) { return glm::vec2(0.5f, t - 0.5f); }, [](float) { return glm::vec2(1.0f, 0.0f); });
  // The bottom disc goes from centre to rim and the top one from rim to centre. Together with the
  // side this is one continuous path, so all the triangles wind the same way.
  for (float side : {-0.5f, 0.5f}) {
    Revolve(
        out, 1, [side](float t) { return glm::vec2(0.5f * (side > 0 ? 1.0f - t : t), side); },
        [side](float) { return glm::vec2(0.0f, side); });
  }
}

// Turns a y-axis shape onto `axis` by cycling the coordinates.
void AlongAxis(std::vector<float>& triangles, int axis) {
  if (axis == 1) return;
  // Steps by three floats, so positions and normals are turned alike. Cycling the coordinates,
  // unlike swapping two, is a rotation and keeps the winding.
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    glm::vec3 v(triangles[i], triangles[i + 1], triangles[i + 2]);
    glm::vec3 turned = axis == 0 ? glm::vec3(v.y, v.z, v.x) : glm::vec3(v.z, v.x, v.y);
    triangles[i] = turned.x;
    triangles[i + 1] = turned.y;
    triangles[i + 2] = turned.z;
  }
}

// Must match the number of Shape values, which have to run from 0 without gaps because they are
// used as slot indices.
constexpr int kShapeCount = 6;

bool HasAxis(Shape shape) { return shape == Shape::Capsule || shape == Shape::Cylinder; }

}  // namespace

std::vector<float> BuildShapeTriangles(Shape shape, int axis) {
  std::vector<float> out;
  switch (shape) {
    case Shape::Box: Box(out); break;
    case Shape::Sphere: Sphere(out); break;
    case Shape::Capsule: Capsule(out); break;
    case Shape::Cylinder: Cylinder(out); break;
    case Shape::Plane: Quad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0}); break;
    case Shape::Quad: Quad(out, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1}); break;
  }
  if (HasAxis(shape)) AlongAxis(out, axis);
  return out;
}

int LongestAxis(const glm::vec3& size) {
  // Ties with y go to y, so a cube gives 1; if x and z are equal and longer than y, the result is
  // z.
  if (size.x > size.y && size.x > size.z) return 0;
  return size.z > size.y ? 2 : 1;
}

ShapeMeshes::ShapeMeshes() {
  meshes_.resize(kShapeCount * 3);
  for (int s = 0; s < kShapeCount; ++s) {
    const auto shape = static_cast<Shape>(s);
    for (int axis = 0; axis < 3; ++axis) {
      if (!HasAxis(shape) && axis != 1) continue;
      std::vector<float> triangles = BuildShapeTriangles(shape, axis);
      Mesh& mesh = meshes_[static_cast<std::size_t>(s * 3 + axis)];
      mesh.vertices = std::make_unique<GlVertexArray>();
      mesh.vertices->Upload(triangles.data(), triangles.size() * sizeof(float), GL_STATIC_DRAW);
      mesh.vertices->Attribute(0, 3, 6, 0);
      mesh.vertices->Attribute(1, 3, 6, 3);
      mesh.count = static_cast<int>(triangles.size() / 6);
    }
  }
}

const ShapeMeshes::Mesh& ShapeMeshes::Find(Shape shape, int axis) const {
  const int s = static_cast<int>(shape);
  // For capsules and cylinders the axis must be 0 to 2, or the index lands in another shape's
  // slots.
  return meshes_[static_cast<std::size_t>(s * 3 + (HasAxis(shape) ? axis : 1))];
}

void ShapeMeshes::Draw(Shape shape, int axis) const {
  const Mesh& mesh = Find(shape, axis);
  mesh.vertices->Bind();
  glDrawArrays(GL_TRIANGLES, 0, mesh.count);
}

}  // namespace engine
