#pragma once
// The general-purpose random generator, seeded with --seed for repeatable runs.
#include <cstdint>

#include "platform/core/math.h"

namespace engine::Random {

void seed(std::uint64_t s);
// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// A float in [min, max].
float range(float min, float max);
float value();  // [0, 1]
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Vector2 insideUnitCircle();

}  // namespace engine::Random
