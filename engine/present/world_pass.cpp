/*
 * Renders the main camera's view in two stages: collect, then draw. Collect stores the camera's
 * right and up axes and fills shapes_ and billboards_ from the renderers, colliders and particle
 * systems it finds. Draw then paints opaque shapes with depth writes on, followed by translucent
 * shapes and billboards, blended and with depth writes off. Both lists are rebuilt on each draw
 * that has a camera, and the counts are filled along the way.
 */
#include "engine/present/world_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/present/name_color.h"
#include "engine/present/view_projection.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

namespace {

// The world position is passed on because the fragment shader compares the normal with the
// direction to the eye.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
})";

// A sun from above and behind the usual camera, and a sky-to-ground ambient term. Faces are lit
// on the side the camera sees (flat quads have two sides).
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  vec3 toSun = normalize(vec3(0.35, 0.85, -0.4));
  float diffuse = max(dot(n, toSun), 0.0);
  float ambient = mix(0.3, 0.5, n.y * 0.5 + 0.5);
  fragColor = vec4(uColor.rgb * (ambient + 0.6 * diffuse), uColor.a);
})";

// Billboard corners are already in world space, so there is no model matrix here.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const Color kFloorColor{0.62f, 0.66f, 0.58f, 1.0f};
const Color kWallColor{0.55f, 0.48f, 0.42f, 1.0f};
constexpr float kParticleSize = 0.25f;
constexpr float kTrailPointSize = 0.15f;

// White is the neutral factor: without a material, or with one that lacks the colour property, the
// renderer's own colour stays unchanged.
Color MaterialTint(const Renderer& renderer) {
  MaterialPtr material = renderer.sharedMaterial();
  return material && material->HasProperty(Material::kColor) ? material->color() : Color::White();
}

// Fits a box to the renderer's local bounds: the mesh is scaled to the bounds' size, moved to
// their centre, then carried into the world by the object's matrix.
glm::mat4 BoxModel(const Renderer& renderer) {
  const Bounds& local = renderer.localBounds();
  glm::mat4 model = glm::translate(renderer.transform().localToWorldMatrix(), local.center);
  // Flat bounds have a zero side. The small minimum keeps that from making the matrix singular,
  // which DrawShapes could not invert for its normals.
  return glm::scale(model, glm::max(local.size(), glm::vec3(1e-4f)));
}

}  // namespace

WorldPass::WorldPass() : litProgram_(kLitVertex, kLitFragment), flatProgram_(kFlatVertex, kFlatFragment) {
  // Seven floats per vertex, three of position and four of colour, matching what AddBillboard
  // writes and DrawBillboards divides by.
  billboardVertices_.Attribute(0, 3, 7, 0);
  billboardVertices_.Attribute(1, 4, 7, 3);
}

void WorldPass::Draw() {
  // Reset before the camera check, so a frame without a camera reports zeros rather than the
  // previous frame's numbers.
  counts_ = {};
  Ref<Camera> camera = Camera::main();
  if (!camera) return;
  Collect(*camera);
  const glm::mat4 viewProjection = ProjectionMatrix(*camera) * ViewMatrix(*camera);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  litProgram_.Use();
  const glm::vec3 eye = camera->transform().position();
  // Sets a uniform of the program in use, so it must follow Use. The value stays with the program
  // for both DrawShapes calls.
  glUniform3f(litProgram_.Uniform("uEye"), eye.x, eye.y, eye.z);
  DrawShapes(viewProjection, false);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent surfaces are still tested against the opaque ones but do not hide each other. They
  // are painted in the order collected, not sorted by distance.
  glDepthMask(GL_FALSE);
  DrawShapes(viewProjection, true);
  DrawBillboards(viewProjection);
  // Clearing the depth buffer obeys this mask, so leaving it off would make a later depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

void WorldPass::Collect(const Camera& camera) {
  shapes_.clear();
  billboards_.clear();
  const glm::quat rotation = camera.transform().rotation();
  // AddBillboard builds its squares from these two axes, so they must be set before the first
  // trail point is added below.
  cameraRight_ = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  cameraUp_ = rotation * glm::vec3(0.0f, 1.0f, 0.0f);

  for (const Ref<Renderer>& renderer : FindObjectsOfType<Renderer>()) {
    if (!renderer->isVisible()) continue;
    if (auto* trail = dynamic_cast<TrailRenderer*>(renderer.get())) {
      const int count = trail->positionCount();
      for (int i = 0; i < count; ++i) {
        Color color = trail->color() * MaterialTint(*trail);
        // With four points the factors are 0.25, 0.5, 0.75 and 1, so the last point keeps its full
        // colour.
        color.a *= static_cast<float>(i + 1) / static_cast<float>(count);  // the oldest point is the faintest
        AddBillboard(trail->GetPosition(i), kTrailPointSize, color);
      }
      continue;
    }
    // A renderer that is neither a shape nor a sprite keeps these defaults and appears as a box in
    // its material's colour.
    ShapeDraw draw{Shape::Box, 1, BoxModel(*renderer), MaterialTint(*renderer)};
    if (auto* shape = dynamic_cast<ShapeRenderer*>(renderer.get())) {
      draw.shape = shape->shape();
      draw.axis = LongestAxis(shape->size());
      draw.color = shape->color() * draw.color;
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer.get())) {
      draw.shape = Shape::Quad;
      draw.color = sprite->color() * NameColor(sprite->sprite() ? sprite->sprite()->name : "") * draw.color;
    }
    shapes_.push_back(draw);
  }
  // Taken before CollectColliders appends to the same list, so map boxes are counted only under
  // colliders.
  counts_.shapes = static_cast<int>(shapes_.size());
  CollectColliders(camera);
  CollectBillboards();
}

void WorldPass::CollectColliders(const Camera& camera) {
  const Frustum frustum = camera.CalculateFrustum();
  for (const Ref<BoxCollider>& box : FindObjectsOfType<BoxCollider>()) {
    // A box with a renderer is left to the loop in Collect; triggers and boxes attached to a
    // rigidbody are not part of the static map.
    if (!box->enabled() || box->isTrigger() || box->attachedRigidbody() || box->GetComponent<Renderer>()) continue;
    if (!frustum.Intersects(box->bounds())) continue;
    const Transform& placement = box->transform();
    const ColliderShape shape = box->ShapeForScale(placement.lossyScale());
    const glm::vec3 center = shape.WorldCenter(placement.position(), placement.rotation());
    glm::mat4 model = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(shape.WorldRotation(placement.rotation()));
    // Half extents are doubled because the model matrix scales by full size, as BoxModel does.
    model = glm::scale(model, shape.halfExtents * 2.0f);
    const glm::vec3 half = shape.halfExtents;
    // A box counts as floor when its height is under a quarter of its shorter horizontal side.
    // Half extents (10, 0.5, 8) pass with 0.5 < 2; a wall of (5, 1, 0.5) fails, since 1 is not
    // below 0.125.
    const bool floorLike = half.y < 0.25f * std::min(half.x, half.z);
    shapes_.push_back({Shape::Box, 1, model, floorLike ? kFloorColor : kWallColor});
    ++counts_.colliders;
  }
}

void WorldPass::CollectBillboards() {
  std::vector<Particle> particles;
  for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
    if (!system->enabled() || system->particleCount() == 0) continue;
    const Color base = NameColor(system->name());
    system->GetParticles(particles);
    for (const Particle& particle : particles) {
      Color color = base;
      // Fades with the remaining life but never below 0.2: 0.5 of 2 left gives 0.25, and 0.1 of 2
      // gives 0.05, raised to 0.2. A start lifetime of zero skips the division and keeps the base
      // alpha.
      if (particle.startLifetime > 0.0f) color.a = std::clamp(particle.remainingLifetime / particle.startLifetime, 0.2f, 1.0f);
      AddBillboard(particle.position, kParticleSize, color);
    }
  }
}

// Adds a camera-facing square as two triangles, six vertices or 42 floats, split along the
// diagonal from lower left to upper right.
void WorldPass::AddBillboard(const glm::vec3& center, float size, const Color& color) {
  const glm::vec3 r = cameraRight_ * (size * 0.5f);
  const glm::vec3 u = cameraUp_ * (size * 0.5f);
  for (const glm::vec3& corner : {center - r - u, center + r - u, center + r + u, center - r - u, center + r + u, center - r + u}) {
    billboards_.insert(billboards_.end(), {corner.x, corner.y, corner.z, color.r, color.g, color.b, color.a});
  }
  ++counts_.billboards;
}

// Draws only the shapes on one side of the alpha test, so calling it once with each flag covers
// the list exactly once. The caller sets blending and depth writes to suit.
void WorldPass::DrawShapes(const glm::mat4& viewProjection, bool translucent) {
  litProgram_.Use();
  glUniformMatrix4fv(litProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const GLint modelAt = litProgram_.Uniform("uModel");
  const GLint normalAt = litProgram_.Uniform("uNormalMatrix");
  const GLint colorAt = litProgram_.Uniform("uColor");
  for (const ShapeDraw& draw : shapes_) {
    if ((draw.color.a < 1.0f) != translucent) continue;
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5. The shader normalizes the length afterwards.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(colorAt, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    meshes_.Draw(draw.shape, draw.axis);
  }
}

void WorldPass::DrawBillboards(const glm::mat4& viewProjection) {
  if (billboards_.empty()) return;
  flatProgram_.Use();
  // Uniforms are kept per program, so the lit program's matrix does not carry over to this one.
  glUniformMatrix4fv(flatProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  billboardVertices_.Upload(billboards_.data(), billboards_.size() * sizeof(float), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(billboards_.size() / 7));
}

}  // namespace engine
