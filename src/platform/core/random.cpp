/*
 * Draws from one shared generator, randomly seeded at first use until seed resets it, so a
 * repeatable run also needs the same order of calls.
 */
#include "platform/core/random.h"

#include <random>

namespace engine::Random {

namespace {
std::mt19937_64& engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}
}  // namespace

void seed(std::uint64_t s) { engine().seed(s); }

int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine());
}

float range(float min, float max) {
  if (max <= min) return min;
  // The distribution excludes its upper bound, so the bound moves one float up to make max
  // reachable.
  std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
  return std::min(d(engine()), max);
}

float value() { return range(0.0f, 1.0f); }

Vector3 insideUnitSphere() {
  while (true) {
    const Vector3 v(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    // Redrawing points outside the ball, rather than scaling them in, keeps the density even.
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector3 onUnitSphere() {
  while (true) {
    const Vector3 v = insideUnitSphere();
    const float len = glm::length(v);
    // A tiny vector has no dependable direction to normalise.
    if (len > 1e-4f) return v / len;
  }
}

Vector2 insideUnitCircle() {
  while (true) {
    const Vector2 v(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

}  // namespace engine::Random
