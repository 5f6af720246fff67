/*
 * Gives a pressed object named "spike" the player's local z and leaves its x and y alone.
 */
#include "character/set_axises.h"

void SetAxises::OnMouseDown() {
  if (!player || gameObject().name() != "spike") return;
  engine::Vector3 p = transform().localPosition();
  p.z = player->transform().localPosition().z;
  transform().setLocalPosition(p);
}

ENGINE_COMPONENT(SetAxises)
