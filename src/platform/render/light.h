#pragma once
// Light: the scene's one directional light, shining along its object's +z.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.8f;

  // The first enabled light, or null.
  static Light* main();
  Vector3 direction() const;

  static void Register(TypeBuilder<Light>& t);
};

}  // namespace engine
