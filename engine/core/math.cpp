/*
 * Computes scalar, vector and rotation helpers as free functions that keep no state. The clamped
 * interpolations limit t and pass it to the unclamped ones, while the rotation helpers build on
 * each other: LookRotation falls back on FromToRotation, and turning a quaternion first measures
 * its Angle. Zero vectors and parallel directions are caught before the division or normalisation
 * they would upset.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::math {

namespace {

constexpr float kWholeTurnSnap = 1e-4f;  // degrees

// Degrees into 0..360, values a hair from a whole turn snapped to 0.
float WrapDegrees(float degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped < kWholeTurnSnap || wrapped > 360.0f - kWholeTurnSnap) return 0.0f;
  return wrapped;
}

// Crosses with X, or with Y when direction lies almost along X and that product nearly vanishes.
// The threshold is absolute, so direction must be of unit length.
glm::vec3 AnyPerpendicular(const glm::vec3& direction) {
  glm::vec3 axis = glm::cross(direction, glm::vec3(1.0f, 0.0f, 0.0f));
  if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(direction, glm::vec3(0.0f, 1.0f, 0.0f));
  return glm::normalize(axis);
}

}  // namespace

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  // Also works for a above b: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  // floor rounds down, so negative t wraps upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
  // catches rounding that would land just outside the range.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. Exactly half a turn stays +180.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

bool Approximately(float a, float b) {
  // The fixed term takes over near zero, where a purely relative tolerance would shrink to
  // nothing.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
}

float RoundHalfToEven(float value) {
  const float below = std::floor(value);
  const float fraction = value - below;
  if (fraction > 0.5f) return below + 1.0f;
  if (fraction < 0.5f) return below;
  // Only an exact half gets here: for -2.5 below is -3, which is odd, so the result is -2.
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

// The rounded value must fit in an int, as the cast is undefined otherwise.
int RoundToInt(float value) { return static_cast<int>(RoundHalfToEven(value)); }

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

glm::vec3 Normalized(const glm::vec3& value) {
  const float length = glm::length(value);
  return length > kNormalizeEpsilon ? value / length : glm::vec3(0.0f);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
  const glm::vec3 offset = target - current;
  const float distance = glm::length(offset);
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + offset / distance * maxDistanceDelta;
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  // Without a direction on both sides there is no angle to turn through, so the vector moves in a
  // straight line instead.
  if (currentLength <= kNormalizeEpsilon || targetLength <= kNormalizeEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const glm::vec3 from = current / currentLength;
  const glm::vec3 to = target / targetLength;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  const float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
  if (angle <= maxRadiansDelta) return to * length;
  glm::vec3 axis = glm::cross(from, to);
  const float axisLength = glm::length(axis);
  // Opposite vectors have no cross product to turn about, so any perpendicular axis serves.
  axis = axisLength > 1e-6f ? axis / axisLength : AnyPerpendicular(from);
  // A negative delta turns away, but never past the opposite direction.
  const float turn = std::max(maxRadiansDelta, angle - kPi);
  return glm::angleAxis(turn, axis) * from * length;
}

glm::quat Euler(float x, float y, float z) {
  return glm::angleAxis(y * kDeg2Rad, glm::vec3(0.0f, 1.0f, 0.0f)) *
         glm::angleAxis(x * kDeg2Rad, glm::vec3(1.0f, 0.0f, 0.0f)) *
         glm::angleAxis(z * kDeg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // With R = Ry Rx Rz: R[1][2] (row 1, column 2) = -sin(pitch), R[0][2] = sin(yaw) cos(pitch),
  // R[2][2] = cos(yaw) cos(pitch), R[1][0] = cos(pitch) sin(roll), R[1][1] = cos(pitch) cos(roll).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&m](int row, int column) { return m[column][row]; };  // glm is column-major
  const float cosPitch = std::hypot(at(1, 0), at(1, 1));
  // cosPitch is never negative, which keeps pitch within -90..90 before wrapping; a pitch of -30
  // is returned as 330.
  const float pitch = std::atan2(-at(1, 2), cosPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (cosPitch > 1e-4f) {
    yaw = std::atan2(at(0, 2), at(2, 2));
    roll = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; all of it goes to yaw.
    yaw = std::atan2(-at(2, 0), at(0, 0));
  }
  return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = Normalized(from);
  const glm::vec3 b = Normalized(to);
  if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float cosine = glm::dot(a, b);
  // For opposite directions both 1 + cosine and the cross product below vanish, so a half turn
  // about some perpendicular is given directly.
  if (cosine < -0.999999f) return glm::angleAxis(kPi, AnyPerpendicular(a));
  const glm::vec3 axis = glm::cross(a, b);
  // Adding 1 to the cosine halves the angle, as a quaternion needs: at 90 degrees, w = 1 and an
  // axis of length 1 normalise to 0.707 each, the cosine and sine of 45.
  return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 z = Normalized(forward);
  if (z == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 x = glm::cross(up, z);
  const float xLength = glm::length(x);
  if (xLength < 1e-6f) return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), z);
  x /= xLength;
  // z and x are perpendicular unit vectors, so y is one too and the three form a rotation matrix,
  // even if up was tilted or not of unit length.
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The cutoff below
  // treats rotations within about 0.16 degrees as equal.
  const float dot = std::fabs(glm::dot(a, b));
  if (dot > 0.999999f) return 0.0f;
  return 2.0f * std::acos(std::min(dot, 1.0f)) * kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Guards the division below. With 90 degrees to go and a limit of 30, t is 1/3.
  if (angle == 0.0f) return to;
  const float t = std::min(1.0f, maxDegreesDelta / angle);
  if (t >= 1.0f) return to;
  return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace engine::math
