/*
 * Each update casts a ray along the object's forward axis, stores where it ended, and overwrites
 * the points, width, colour and space of the LineRenderer on the same object, if there is one.
 */
#include "platform/render/laser.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace engine {

void Laser::Update() {
  const Vector3 from = transform().position();
  const Vector3 along = transform().forward();
  RaycastHit hit;
  hitSomething = Physics::raycast(from, along, hit, maxLength, hitTriggers);
  hitPoint = hitSomething ? hit.point : from + along * maxLength;
  LineRenderer* line = gameObject().getComponent<LineRenderer>();
  if (!line) return;
  line->useWorldSpace = true;
  line->points = {from, hitPoint};
  // With width 0.05 and flicker 0.2 the drawn width swings between 0.04 and 0.06, about 6.4 times
  // per unit of Time::time().
  const float pulse = 1.0f + flicker * std::sin(Time::time() * 40.0f);
  line->setWidth(width * pulse);
  line->setColor(color);
}

void Laser::Register(TypeBuilder<Laser>& t) {
  t.field("maxLength", &Laser::maxLength, "reach of the beam when it hits nothing, metres");
  t.field("width", &Laser::width, "width of the beam, metres");
  t.field("color", &Laser::color, "colour of the beam");
  t.field("flicker", &Laser::flicker, "share of the width that pulses, 0..1");
  t.field("hitTriggers", &Laser::hitTriggers, "the beam stops at trigger volumes too");
}

ENGINE_COMPONENT(Laser)

}  // namespace engine
