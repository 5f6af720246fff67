#pragma once
// AnimationCurve: keys with in and out tangents, evaluated as cubic Hermite segments and held
// constant outside the first and last key.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  static AnimationCurve constant(float value);

  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void addKey(const Keyframe& k);
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
