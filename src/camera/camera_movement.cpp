/*
 * Turns mouse and key input into a look-around camera that can carry one object. Each Update turns
 * the view, casts a ray ahead, handles E, moves and turns what is held, and last eases the field
 * of view. heldObject links these steps, and while Fire1 is down the mouse leaves the view alone
 * and turns the held object, if there is one.
 */
#include "camera/camera_movement.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {
constexpr float kReach = 4.0f;
constexpr float kHoldDistance = 2.0f;
constexpr float kHoldingFov = 40.0f;
constexpr float kLookingFov = 60.0f;
}  // namespace

void CameraMovement::Start() {
  cam = gameObject().getComponent<engine::Camera>();
  engine::Input::setCursorLocked(true);
}

// Releases the cursor that Start locked, so it is not left captured once this component stops.
void CameraMovement::OnDisable() { engine::Input::setCursorLocked(false); }

void CameraMovement::Update() {
  using engine::Input::GetAxis;
  const float dt = engine::Time::deltaTime();
  const bool fire = engine::Input::GetButton("Fire1");
  if (!fire) {
    transform().rotate(engine::Vector3(-GetAxis("Mouse Y") * sensitivity, 0.0f, 0.0f));
    if (engine::Transform* parent = transform().parent()) {
      parent->rotate(engine::Vector3(0.0f, GetAxis("Mouse X") * sensitivity, 0.0f));
    }
  }

  const bool pressedE = engine::Input::GetKeyDown("e");
  engine::RaycastHit hit;
  const bool sees = engine::Physics::raycast(transform().position(), transform().forward(), hit, kReach);
  // Picking up needs empty hands, so E pressed while carrying falls through to the drop branch,
  // whatever the ray hits.
  if (sees && pressedE && !heldObject && hit.transform && hit.transform->gameObject().compareTag("Pickup")) {
    heldObject = &hit.transform->gameObject();
    // A kinematic body ignores forces and gravity, which would otherwise fight the position set
    // below.
    if (auto* rb = heldObject->getComponent<engine::Rigidbody>()) rb->setIsKinematic(true);
  } else if (heldObject && pressedE) {
    if (auto* rb = heldObject->getComponent<engine::Rigidbody>()) rb->setIsKinematic(false);
    heldObject = nullptr;
  }

  if (heldObject) {
    engine::Transform& held = heldObject->transform();
    const engine::Vector3 hold = transform().position() + transform().forward() * kHoldDistance;
    // The pull grows with distance: at dt 0.01 and 1 unit away it is 0.01 * 2 * 10 = 0.2. Capped
    // at 1, it cannot pass the hold point.
    const float pull = std::clamp(dt * (glm::length(hold - held.position()) + 1.0f) * 10.0f, 0.0f, 1.0f);
    held.setPosition(held.position() + (hold - held.position()) * pull);
    const engine::Vector2 wanted =
        fire ? engine::Vector2(GetAxis("Mouse X"), GetAxis("Mouse Y")) * sensitivity : engine::Vector2(0.0f);
    // With Fire1 up the wanted movement is zero, so the turning fades out instead of stopping
    // dead.
    mouseMove += (wanted - mouseMove) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
    held.rotateAround(held.position(), transform().forward(), -mouseMove.x);
    held.rotateAround(held.position(), transform().right(), mouseMove.y);
  }
  // Chosen after the E handling, so a pick-up or drop counts in the same frame.
  fov = heldObject ? kHoldingFov : kLookingFov;
  if (cam) cam->fieldOfView += (fov - cam->fieldOfView) * std::clamp(dt * 5.0f, 0.0f, 1.0f);
}

void CameraMovement::Register(engine::TypeBuilder<CameraMovement>& t) {
  t.field("sensitivity", &CameraMovement::sensitivity, "mouse-look turn per unit of mouse axis, degrees");
  t.field("fov", &CameraMovement::fov,
          "field of view the camera eases towards, degrees; set each frame (looking or holding)");
  t.field("cam", &CameraMovement::cam, "the camera on this object; found at start");
  t.field("heldObject", &CameraMovement::heldObject, "the picked-up object being carried, if any");
  t.field("mouseMove", &CameraMovement::mouseMove, "smoothed mouse movement carrying the held object");
}

ENGINE_COMPONENT(CameraMovement)
