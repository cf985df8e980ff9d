#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Scalar, vector and rotation helpers with the meanings game code expects.
// Angles are in degrees unless a name says radians.
namespace engine::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Vectors shorter than this have no direction: Normalized gives zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

// --- Scalars
float Clamp01(float value);
// Interpolation with t clamped to 0..1, and without the clamp.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// t wrapped into 0..length (for a positive length).
float Repeat(float t, float length);
// The shortest signed difference from current to target, in -180..180.
float DeltaAngle(float current, float target);
// current moved toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Equal within a small tolerance relative to the magnitudes.
bool Approximately(float a, float b);
// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float RoundHalfToEven(float value);
int RoundToInt(float value);

// --- Vectors
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Unit vector, or zero when shorter than kNormalizeEpsilon.
glm::vec3 Normalized(const glm::vec3& value);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
// current turned toward target by at most maxRadiansDelta and its length moved toward the
// target's by at most maxMagnitudeDelta.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta);

// --- Rotations
// Euler angles apply as yaw about Y, then pitch about X, then roll about Z, each in the frame
// left by the one before (so R = Ry * Rx * Rz).
glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);
// The angles of a rotation in that convention, each in 0..360. A rotation made without roll
// reads back with a roll of exactly 0; angles within 1e-4 degrees of a whole turn read as 0.
glm::vec3 EulerAngles(const glm::quat& rotation);
// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be.
// Identity for a zero forward; a forward parallel to up turns +Z straight onto it.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// The angle between two rotations: 2 acos |a.b|, 0 when |a.b| is above 0.999999.
float Angle(const glm::quat& a, const glm::quat& b);
// from turned toward to by at most maxDegreesDelta; reaches `to` exactly.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);
// The shortest rotation taking direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

}  // namespace engine::math
