/*
 * Computes colour blends, hex colours, rotations and scalar steps on plain values. The two
 * rotation functions form a pair: both rest on the order Y times X times Z, so a change to one
 * must be matched in the other.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

Color Color::lerp(const Color& from, const Color& to, float t) {
  t = clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color Color::fromHex(const std::string& hex, bool* ok) {
  auto fail = [&] {
    if (ok) *ok = false;
    return Color{};
  };
  if (hex.size() != 7 && hex.size() != 9) return fail();
  if (hex[0] != '#') return fail();
  float parts[4] = {1, 1, 1, 1};
  // Each pass reads one pair of digits: "#ff8000" gives 255, 128 and 0, stored as 1, about 0.502
  // and 0, while alpha keeps its 1.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    const std::string byte = hex.substr(1 + i * 2, 2);
    char* end = nullptr;
    const long v = std::strtol(byte.c_str(), &end, 16);
    if (end != byte.c_str() + 2) return fail();
    parts[i] = static_cast<float>(v) / 255.0f;
  }
  if (ok) *ok = true;
  return {parts[0], parts[1], parts[2], parts[3]};
}

Quaternion eulerDegrees(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, kRight);
  const Quaternion qy = glm::angleAxis(r.y, kUp);
  const Quaternion qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Vector3 toEulerDegrees(const Quaternion& q) {
  // Inverse of qy * qx * qz: the rotation matrix is Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitch is at a pole, where yaw and roll turn about the same axis: roll is fixed at 0 and yaw
    // takes the whole turn.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vector3 deg = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) deg[i] += 360.0f;
  }
  return deg;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerpFloat(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float moveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot: from 0 towards 10 by 3 gives 3, 6, 9, 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
