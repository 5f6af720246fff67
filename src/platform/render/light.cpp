/*
 * Picks the light in force from the Light components found, gives its direction as a unit vector,
 * and registers the fields and shadow mode names used in scene data.
 */
#include "platform/render/light.h"

#include "platform/core/runtime.h"
#include "platform/core/transform.h"

ENGINE_ENUM(engine::LightShadows, {"None", engine::LightShadows::None}, {"Hard", engine::LightShadows::Hard},
            {"Soft", engine::LightShadows::Soft})

namespace engine {

Light* Light::main() {
  // With several enabled lights, the order of findObjectsOfType decides which one wins.
  for (Light* l : findObjectsOfType<Light>(false)) {
    if (l->isActiveAndEnabled()) return l;
  }
  return nullptr;
}

Vector3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::Register(TypeBuilder<Light>& t) {
  t.field("color", &Light::color, "colour of the light");
  t.field("intensity", &Light::intensity, "brightness multiplier of the colour");
  t.field("shadows", &Light::shadows, "shadows cast: None, Hard or Soft");
  t.field("shadowStrength", &Light::shadowStrength, "darkness of the shadows, 0..1");
}

ENGINE_COMPONENT(Light)

}  // namespace engine
