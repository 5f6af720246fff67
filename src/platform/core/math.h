#pragma once
// The engine's math vocabulary. GLM is the one third-party library whose types the engine
// shows to game code: vectors and quaternions are plain values, and wrapping them would only
// add copies.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

// A linear RGBA colour with components in 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
  static Color lerp(const Color& from, const Color& to, float t);
  static Color fromHex(const std::string& hex, bool* ok = nullptr);  // "#rrggbb" or "#rrggbbaa"
};

// Euler angles in degrees, applied about Z, then X, then Y (the order a level designer
// expects: roll, pitch, yaw), to and from a rotation.
Quaternion eulerDegrees(const Vector3& degrees);
Vector3 toEulerDegrees(const Quaternion& rotation);

float clamp01(float v);
float lerpFloat(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);

}  // namespace engine
