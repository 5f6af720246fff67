/*
 * Turns finger input into forces on a picked body part. Start looks up the pickers and the line
 * that later steps use. Each frame, Update tracks the finger's world point and velocity, starts a
 * pick on a press and cleans up on release. Each physics step, FixedUpdate reads that state, pulls
 * the part, damps the doll and sets the pin weights. The list held_ links these paths: the first
 * pull fills it with the bodies' own angular drag, and letGo restores the drag and empties it on
 * release, disable or win.
 */
#include "character/force_point.h"

#include "character/select_nearest_joint.h"
#include "character/select_nearest_obi.h"
#include "core/utils.h"
#include "flow/game_manager.h"
#include "flow/shop_manager.h"
#include "flow/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/rect_transform.h"
#include "services/firebasecall.h"

namespace {

// Pin weights: the grabbed character goes limp, the others stiffen loosely.
constexpr float kHeldPin = 0.01f;
constexpr float kReleasedPin = 0.55f;

// A unit vector along `v`, or zero for a vector too short to have a direction.
engine::Vector3 direction(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

// Hands are matched by exact bone name; applyforceToDoll passes their pull on to a body further up
// the arm.
bool isHand(const engine::GameObject& g) {
  return g.name() == "mixamorig:LeftHand" || g.name() == "mixamorig:RightHand";
}

// Null when there is no game manager or no icon, so callers test the result before using it.
engine::GameObject* fingerIconObject() {
  GameManager* gm = GameManager::instance.get();
  return gm && gm->fingerIcon ? &gm->fingerIcon->gameObject() : nullptr;
}

}  // namespace

void forcePoint::Start() {
  // While setStandardValue is on, the springForce set on the component is replaced here.
  if (setStandardValue) springForce = utils::springForce;
  lineRenderer = getComponentInChildren<engine::LineRenderer>(true);
  // The two points are the ends that applyforceToDoll writes as indices 0 and 1.
  if (lineRenderer) lineRenderer->points.assign(2, engine::Vector3(0.0f));
  setLineVisible(false);
  if (engine::GameObject* icon = fingerIconObject()) icon->setActive(false);
  selectNearestJoint = getComponent<class selectNearestJoint>();
  selectNearestObi = getComponent<class selectNearestObi>();
  if (!obiParticlePicker) obiParticlePicker = engine::findObjectOfType<engine::SoftBodyParticlePicker>();
  if (engine::SoftBodyParticlePicker* picker = obiParticlePicker.get()) {
    // The listeners capture a reference that they test, rather than a bare this, so a pick event
    // that arrives after this component is gone does nothing.
    engine::Ref<forcePoint> self(this);
    pickListener_ = picker->addPickListener([self](int) {
      if (self) self->PickUpObi();
    });
    releaseListener_ = picker->addReleaseListener([self](int) {
      if (self) self->dropObi();
    });
  }
}

void forcePoint::OnDestroy() {
  if (engine::SoftBodyParticlePicker* picker = obiParticlePicker.get()) {
    picker->removeListener(pickListener_);
    picker->removeListener(releaseListener_);
  }
}

// The incoming z is replaced by the configured depth, because screenToWorldPoint takes z as the
// distance from the camera. Without a camera, the screen point itself comes back with that depth.
engine::Vector3 forcePoint::worldPoint(engine::Vector3 screen) const {
  screen.z = cameraDistanceFromx;
  return mainCamera ? mainCamera->screenToWorldPoint(screen) : screen;
}

void forcePoint::Update() {
  currentMousePosition = engine::Input::mousePosition();
  currentMousePositionWithRespToWorld = worldPoint(currentMousePosition);
  const float dt = engine::Time::deltaTime();
  // Between touches the pointer can jump across the screen. Zeroing the velocity on the press
  // frame keeps that jump from reaching dampTowardsFinger as a huge speed. A dt of zero keeps the
  // previous velocity and avoids a division by zero.
  if (engine::Input::GetMouseButtonDown(0)) {
    fingerVelocity_ = engine::Vector3(0.0f);
  } else if (dt > 0.0f) {
    fingerVelocity_ = (currentMousePositionWithRespToWorld - lastFingerPoint_) / dt;
  }
  lastFingerPoint_ = currentMousePositionWithRespToWorld;
  if (engine::Input::GetMouseButtonDown(0) && !ShopManager::IsPointerOverUIObject()) {
    startTouchPosition = engine::Vector2(currentMousePosition);
    startPos = worldPoint(currentMousePosition);
    GameManager* gm = GameManager::instance.get();
    const bool settingsOpen = gm && gm->settingsWindow && gm->settingsWindow->activeSelf();
    // The bottom tenth of the screen belongs to the interface.
    const bool allowed = startTouchPosition.y > 0.1f * static_cast<float>(engine::Input::screenHeight());
    if (allowed && !settingsOpen && selectNearestJoint) {
      // Must come before the comparison below, which reads the closestDistance of this search.
      selectNearestJoint->nearest(startPos);
      engine::SoftBodyParticlePicker* picker = obiParticlePicker.get();
      if (picker && mainCamera) {
        // The picker refreshes its own distance later in the frame, or not at all when it runs
        // first; this touch's ray is searched here so that the comparison is about this touch.
        picker->pick(mainCamera->screenPointToRay(engine::Vector2(currentMousePosition)));
        // The soft body wins only when strictly nearer; on a tie the joint keeps the touch. The
        // flag is only raised here, and release clears it.
        if (selectNearestJoint->closestDistance > picker->closestDistance) isObiSoftBodyPicked = true;
      }
    }
  }
  // Says that the button is down, not that a part was found; FixedUpdate checks the picked
  // collider and its distance itself.
  isPicked = engine::Input::GetMouseButton(0);
  if (engine::Input::GetMouseButtonUp(0)) release();
  engine::GameObject* icon = fingerIconObject();
  if (icon && icon->activeSelf()) {
    if (auto* rect = icon->getComponent<engine::RectTransform>())
      rect->setScreenPosition(engine::Vector2(currentMousePosition));
  }
}

// Raises the angular drag of the whole doll that owns the pulled body and remembers the old
// values. It runs on every pull step, so the early return matters: a second pass would record the
// raised drag as the body's own.
void forcePoint::holdCalm(const engine::Rigidbody& pulled) {
  if (!held_.empty()) return;
  for (engine::Puppet* puppet : {puppetMaster.get(), istheretwoBody ? puppetMaster1.get() : nullptr}) {
    // A negative index means the body is not one of this puppet's muscles, so the search moves on
    // to the second character, if there is one.
    if (!puppet || puppet->muscleIndexOf(pulled) < 0) continue;
    for (const engine::Muscle& m : puppet->muscles) {
      if (!m.body) continue;
      held_.push_back({m.body, m.body->angularDrag()});
      // Drag is only ever raised: with heldAngularDrag 20, a body at 0.05 goes to 20 and one at 30
      // stays at 30.
      m.body->setAngularDrag(std::max(m.body->angularDrag(), heldAngularDrag));
    }
    return;
  }
}

// Pushes each held body towards the finger's velocity. Acceleration mode ignores mass, so light
// and heavy parts respond alike: with heldDrag 10, a finger at 2 m/s and a body at 0.5 m/s give 10
// * 1.5 = 15 m/s².
void forcePoint::dampTowardsFinger() {
  for (const HeldBody& h : held_) {
    if (h.body && !h.body->isKinematic()) {
      h.body->addForce(heldDrag * (fingerVelocity_ - h.body->velocity()), engine::ForceMode::Acceleration);
    }
  }
}

// Can be called repeatedly: once held_ is empty it does nothing, which lets FixedUpdate call it on
// every step after a win.
void forcePoint::letGo() {
  for (const HeldBody& h : held_) {
    if (h.body) h.body->setAngularDrag(h.angularDrag);
  }
  held_.clear();
}

void forcePoint::OnDisable() { letGo(); }

void forcePoint::release() {
  letGo();
  endTouchPosition = engine::Vector2(currentMousePosition);
  if (selectNearestObi) selectNearestObi->nearestParticleIndex = -1;
  // The largest float fails the distance test in FixedUpdate, so the old part is not pulled again
  // until a new search finds one within reach.
  if (selectNearestJoint) selectNearestJoint->closestDistance = std::numeric_limits<float>::max();
  setLineVisible(false);
  if (engine::GameObject* icon = fingerIconObject()) icon->setActive(false);
  if (puppetMaster) puppetMaster->pinWeight = kReleasedPin;
  if (istheretwoBody && puppetMaster1) puppetMaster1->pinWeight = kReleasedPin;
  forceMagnitude = 0.0f;
  isObiSoftBodyPicked = false;
  if (SoundManager* sound = SoundManager::instance.get()) {
    if (sound->pickRagdoll) sound->pickRagdoll->stop();
    // Clears the sound manager's flag together with the stop, ready for the next grab.
    sound->isOnce = false;
  }
}

void forcePoint::FixedUpdate() {
  // A broken doll flies apart freely, held or not.
  if (GameManager* gm = GameManager::instance.get(); gm && gm->isWin) letGo();
  if (!isPicked || ShopManager::IsPointerOverUIObject() || !selectNearestJoint) return;
  class selectNearestJoint& picker = *selectNearestJoint;
  if (picker.closestCollider && picker.closestDistance < distanceAllowedForLine) {
    // Comes before the damping because the first pull fills held_, so the doll is already damped
    // in the same step.
    applyforceToDoll(picker.closestCollider->transform().position());
  }
  dampTowardsFinger();
  // With one character, any nonzero choice makes it limp. With two, the chosen one goes limp and
  // the other is set back to the released weight.
  if (!istheretwoBody) {
    if (picker.choosenRagdoll != 0.0f && puppetMaster) puppetMaster->pinWeight = kHeldPin;
    return;
  }
  if (picker.choosenRagdoll == 1.0f) {
    if (puppetMaster) puppetMaster->pinWeight = kHeldPin;
    if (puppetMaster1) puppetMaster1->pinWeight = kReleasedPin;
  } else if (picker.choosenRagdoll == 2.0f) {
    if (puppetMaster1) puppetMaster1->pinWeight = kHeldPin;
    if (puppetMaster) puppetMaster->pinWeight = kReleasedPin;
  }
}

// Applies a damped spring: the force grows with the distance to the finger and is reduced by the
// part's velocity. The caller must have checked selectNearestJoint, which is dereferenced here.
void forcePoint::applyforceToDoll(engine::Vector3 nearestcolliderPos) {
  const engine::Vector3 d = currentMousePositionWithRespToWorld - nearestcolliderPos;
  const engine::Vector3 u = direction(d);
  // A gap of 2 m with springForce 300 gives F = 600.
  const float F = glm::length(d) * springForce;
  forceMagnitude = F;
  class selectNearestJoint& picker = *selectNearestJoint;
  if (!picker.closestRigidbody) return;
  // This is the velocity already scaled by dampingFactor, so it can be subtracted from the spring
  // force directly.
  const engine::Vector3 v = picker.closestRigidbody->velocity() * dampingFactor;
  // A disabled line marks the first pull of a grab, so line and icon are switched on once rather
  // than on every step.
  if (lineRenderer && !lineRenderer->enabled()) {
    setLineVisible(true);
    if (engine::GameObject* icon = fingerIconObject()) icon->setActive(true);
  }
  if (lineRenderer) {
    lineRenderer->setPosition(0, nearestcolliderPos);
    lineRenderer->setPosition(1, currentMousePositionWithRespToWorld);
  }
  engine::Rigidbody* pulled = picker.closestRigidbody.get();
  engine::Vector3 G = u * F - v;
  engine::GameObject& part = picker.closestCollider ? picker.closestCollider->gameObject() : pulled->gameObject();
  engine::GameObject* parent = part.parent();
  // A hand's pull moves to the grandparent's body if that object has a collider, otherwise to the
  // parent's. The hand's own body is used only when the parent has no collider. Each case scales
  // the force by 1.1.
  if (isHand(part) && parent) {
    auto* parentCollider = parent->getComponent<engine::Collider>();
    if (!parentCollider) {
      pulled = picker.closestCollider->attachedRigidbody();
      // The damping is capped at F, so it can cancel the pull but not exceed it. With F 10 and the
      // part already moving along the pull, a scaled speed of 4 leaves (10 - 4) * 1.1 = 6.6, and
      // 25 leaves 0.
      G = (u * F - direction(v) * std::min(glm::length(v), F)) * 1.1f;
    } else {
      engine::GameObject* grandparent = parent->parent();
      auto* grandCollider = grandparent ? grandparent->getComponent<engine::Collider>() : nullptr;
      pulled = (grandCollider ? grandCollider : parentCollider)->attachedRigidbody();
      G = (u * F - v) * 1.1f;
    }
  }
  if (!pulled) return;
  // The force is scaled by the step length: at a fixed step of 0.02 s the factor is 0.02 * 1000 =
  // 20.
  pulled->addForce(G * engine::Time::fixedDeltaTime() * 1000.0f, engine::ForceMode::Force);
  // The pick sound answers a grab that pulls, not every touch of the screen (once per touch).
  if (firebasecall::levelSounds && SoundManager::instance) SoundManager::instance->PickRagdollSound();
  const GameManager* gm = GameManager::instance.get();
  // After a win the doll is still pulled but no longer held; otherwise this would refill the list
  // that FixedUpdate has just emptied.
  if (!gm || !gm->isWin) holdCalm(*pulled);
}

void forcePoint::setLineVisible(bool on) {
  if (lineRenderer) lineRenderer->setEnabled(on);
}

void forcePoint::Register(engine::TypeBuilder<forcePoint>& t) {
  t.field("setStandardValue", &forcePoint::setStandardValue,
          "replace springForce at start by the shared springForce setting");
  t.field("springForce", &forcePoint::springForce, "spring stiffness of the pull towards the finger");
  t.field("dampingFactor", &forcePoint::dampingFactor, "factor on the grabbed part's velocity in the pull");
  t.field("cameraDistanceFromx", &forcePoint::cameraDistanceFromx,
          "depth in front of the camera at which screen points become world points, metres");
  t.field("distanceAllowedForLine", &forcePoint::distanceAllowedForLine,
          "a part picked at this distance or farther from the touch point is not pulled, metres");
  t.field("mainCamera", &forcePoint::mainCamera, "camera used for the screen-to-world conversion");
  t.field("puppetMaster", &forcePoint::puppetMaster,
          "controller of character 1 (the only one in one-character levels)");
  t.field("puppetMaster1", &forcePoint::puppetMaster1,
          "controller of character 2; used only when istheretwoBody is set");
  t.field("istheretwoBody", &forcePoint::istheretwoBody, "the level has two draggable characters");
  t.field("obiParticlePicker", &forcePoint::obiParticlePicker, "optional: the particle picker of a soft-body level");
  t.field("heldAngularDrag", &forcePoint::heldAngularDrag,
          "damping of every body's turning while a part of its doll is pulled, per second");
  t.field("heldDrag", &forcePoint::heldDrag,
          "damping of every body's speed towards the finger's speed while pulled, per second");
  t.field("IsPicked", &forcePoint::IsPicked, "published for the animation manager; this controller never writes it");
  t.method("PickUpObi", &forcePoint::PickUpObi);
  t.method("dropObi", &forcePoint::dropObi);
}

ENGINE_COMPONENT(forcePoint)
