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
  const float pulse = 1.0f + flicker * std::sin(Time::time() * 40.0f);
  line->setWidth(width * pulse);
  line->setColor(color);
}

void Laser::Register(TypeBuilder<Laser>& t) {
  t.field("maxLength", &Laser::maxLength);
  t.field("width", &Laser::width);
  t.field("color", &Laser::color);
  t.field("flicker", &Laser::flicker);
  t.field("hitTriggers", &Laser::hitTriggers);
}

ENGINE_COMPONENT(Laser)

}  // namespace engine
