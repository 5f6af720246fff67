// Pointer handlers on colliders: press, drag and release on the object under the pointer.
#include "platform/physics/physics_world_impl.h"

namespace engine {

void PhysicsWorld::Impl::pointer() {
  InputState& in = rt.input();
  const bool down = in.pointerWentDown();
  if (down) {
    // A new press forgets the old target first, so a press that hits nothing leaves later drags
    // and the release without an object.
    pressed.reset();
    Ray ray;
    RaycastHit hit;
    if (Screen::screenPointToRay(in.pointerPosition(), ray) && raycast(ray, hit, Physics::kInfinity, true)) {
      pressed = &hit.collider->gameObject();
      callComponents(
          *pressed, [](Component& c) { c.OnMouseDown(); }, true);
    }
  } else if (in.pointerHeld() && pressed) {
    callComponents(
        *pressed, [](Component& c) { c.OnMouseDrag(); }, true);
  }
  // Tested apart from the branches above, so a press and a release seen in one call give
  // OnMouseDown and then OnMouseUp.
  if (in.pointerWentUp() && pressed) {
    GameObject* g = pressed.get();
    pressed.reset();
    callComponents(
        *g, [](Component& c) { c.OnMouseUp(); }, true);
  }
}

}  // namespace engine
