#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

namespace {

constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

struct Surface {
  float distance;
  glm::vec3 normal;  // toward the mover
};
struct Contact {
  float moved;
  std::optional<glm::vec3> normal;
};

struct Outcome {
  glm::vec3 position;
  CollisionFlags flags = CollisionFlags::None;
  bool landedOnSteep = false;
};

// Collide and slide: an up pass (the rise asked for plus room to step over low obstacles), a
// side pass sliding along walls, and a down pass (back over the step plus the fall asked for)
// that finds the ground. Every sweep probes skin further than it moves and stops skin short of
// what it meets, so the shape keeps that much room. Landing on a rounded edge counts as ground
// when flat ground lies right below the shape's foot; other steep ground is slid down.
// Sweep(from, to) gives the first Surface met moving the shape between two centres; Probe(from,
// distance) the normal of what lies straight below a point within a distance.
template <typename Sweep, typename Probe>
class CharacterMotion {
 public:
  CharacterMotion(Sweep sweep, Probe probe, float skin, float slopeLimitDegrees, float footDrop)
      : sweep_(std::move(sweep)),
        probe_(std::move(probe)),
        skin_(skin),
        minFloorNormalY_(std::cos(slopeLimitDegrees * math::kDeg2Rad)),
        footDrop_(footDrop) {}

  Outcome Run(glm::vec3 position, const glm::vec3& motion, float stepOffset) const {
    Outcome outcome;
    const float rise = std::max(motion.y, 0.0f);
    float lifted = 0.0f;
    if (rise + stepOffset > 0.0f) {
      const Contact up = Advance(position, kUp, rise + stepOffset);
      lifted = up.moved;
      if (up.normal && rise > 0.0f) outcome.flags = outcome.flags | CollisionFlags::Above;
    }
    outcome.flags = outcome.flags | Slide(position, glm::vec3(motion.x, 0.0f, motion.z), true);
    const float stepRise = std::max(lifted - rise, 0.0f);
    if (motion.y <= 0.0f || stepRise > 0.0f) {
      const float drop = stepRise + std::max(-motion.y, 0.0f);
      const Contact down = Advance(position, -kUp, drop);
      if (down.normal && (IsFloor(*down.normal) || FloorUnderFoot(position, stepOffset))) {
        outcome.flags = outcome.flags | CollisionFlags::Below;
      } else if (down.normal) {
        outcome.landedOnSteep = true;
        outcome.flags = outcome.flags | CollisionFlags::Sides | Slide(position, -kUp * (drop - down.moved), false);
      }
    }
    outcome.position = position;
    return outcome;
  }

 private:
  bool IsFloor(const glm::vec3& normal) const { return normal.y >= minFloorNormalY_; }

  bool FloorUnderFoot(const glm::vec3& position, float stepOffset) const {
    const auto below = probe_(position - kUp * footDrop_, stepOffset * 0.5f + skin_ * 2.0f);
    return below && IsFloor(*below);
  }

  Contact Advance(glm::vec3& position, const glm::vec3& direction, float distance) const {
    const auto hit = sweep_(position, position + direction * (distance + skin_));
    float moved = distance;
    if (hit) {
      // Skin short of the surface measured along its normal; the sweep only reports surfaces
      // it moves into, so the approach is positive.
      const float approach = -glm::dot(direction, hit->normal);
      moved = std::clamp(hit->distance - skin_ / approach, 0.0f, distance);
    }
    position += direction * moved;
    return {moved, hit ? std::optional<glm::vec3>(hit->normal) : std::nullopt};
  }

  // Surfaces too steep to stand on block like walls when steepIsWall (the character does not
  // climb them); otherwise the motion follows every surface's plane.
  CollisionFlags Slide(glm::vec3& position, glm::vec3 motion, bool steepIsWall) const {
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < kMaxSlides; ++i) {
      const float length = glm::length(motion);
      if (length < kMinMove) break;
      const glm::vec3 direction = motion / length;
      const Contact contact = Advance(position, direction, length);
      if (!contact.normal) break;
      glm::vec3 normal = *contact.normal;
      if (!IsFloor(normal)) {
        flags = flags | CollisionFlags::Sides;
        if (steepIsWall) {
          normal = math::Normalized(glm::vec3(normal.x, 0.0f, normal.z));
          if (normal == glm::vec3(0.0f)) break;
        }
      }
      motion = direction * (length - contact.moved);
      motion -= normal * glm::dot(motion, normal);
    }
    return flags;
  }

  Sweep sweep_;
  Probe probe_;
  float skin_;
  float minFloorNormalY_;
  float footDrop_;  // from the shape's centre to just above its lowest point
};

}  // namespace

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      center_(other.center_),
      radius_(other.radius_),
      height_(other.height_),
      skinWidth_(other.skinWidth_),
      stepOffset_(other.stepOffset_),
      slopeLimit_(other.slopeLimit_) {}

ColliderShape CharacterController::ShapeForScale(const glm::vec3& lossyScale) const {
  ColliderShape shape = ScaledCapsule(center_, radius_, height_, 1, lossyScale);
  shape.upright = true;
  return shape;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
  PhysicsWorld* world = physicsWorld();
  if (world == nullptr || !isActiveAndEnabled()) return CollisionFlags::None;
  world->SyncTransforms();
  Transform& placement = transform();
  const ColliderShape shape = ShapeForScale(placement.lossyScale());
  const glm::vec3 start = shape.WorldCenter(placement.position(), placement.rotation());
  const glm::vec3 base = start + world->Depenetration(*this, start, skinWidth_);

  const CharacterMotion mover(
      [this, world](const glm::vec3& from, const glm::vec3& to) -> std::optional<Surface> {
        const auto hit = world->SweepController(*this, from, to);
        if (!hit) return std::nullopt;
        return Surface{hit->distance, hit->normal};
      },
      [this, world](const glm::vec3& from, float distance) { return world->SurfaceBelow(*this, from, distance); },
      skinWidth_, slopeLimit_, shape.height * 0.5f - skinWidth_);
  const bool mayStep = isGrounded() && stepOffset_ > 0.0f && glm::length(glm::vec3(motion.x, 0.0f, motion.z)) >= kMinMove;
  Outcome outcome = mover.Run(base, motion, mayStep ? stepOffset_ : 0.0f);
  // A step is only taken onto ground flat enough to stand on.
  if (mayStep && outcome.landedOnSteep) outcome = mover.Run(base, motion, 0.0f);

  placement.set_position(placement.position() + (outcome.position - start));
  world->PlaceController(*this, outcome.position);
  const float dt = Time::deltaTime();
  velocity_ = dt > 0.0f ? (outcome.position - start) / dt : glm::vec3(0.0f);
  collisionFlags_ = outcome.flags;
  return outcome.flags;
}

}  // namespace engine
