/*
 * Turns one finger into a drag on the doll. frame() does the work: an accepted touch-down searches
 * for the nearest part and weighs it against the soft body, a held touch pulls that part through
 * applyforceToDoll() and loosens the puppet's pin, and a lift runs release(). selectNearestJoint
 * holds the pick between frames. isObiSoftBodyPicked suspends the drag and is also set and cleared
 * by the particle picker's events. Start() must come first, as it finds the components the rest
 * relies on.
 */
#include "character/force_point_variant.h"

#include "character/select_nearest_joint.h"
#include "character/select_nearest_obi.h"
#include "flow/game_manager.h"
#include "flow/sound_manager.h"
#include "platform/ui/rect_transform.h"
#include "services/firebasecall.h"

namespace {

constexpr float kHeldPin = 0.01f;
constexpr float kReleasedPin = 0.55f;

engine::GameObject* fingerIconObject() {
  GameManager* gm = GameManager::instance.get();
  return gm && gm->fingerIcon ? &gm->fingerIcon->gameObject() : nullptr;
}

}  // namespace

void forcePointVariant::Start() {
  lineRenderer = getComponentInChildren<engine::LineRenderer>(true);
  if (lineRenderer) {
    // drawLine() writes points 0 and 1, so both must exist before the first drag.
    lineRenderer->points.assign(2, engine::Vector3(0.0f));
    lineRenderer->setEnabled(false);
  }
  if (engine::GameObject* icon = fingerIconObject()) icon->setActive(false);
  selectNearestJoint = getComponent<class selectNearestJoint>();
  selectNearestObi = getComponent<class selectNearestObi>();
  // A picker set in the level's settings wins; the scene is searched only when there is none.
  if (!obiParticlePicker) obiParticlePicker = engine::findObjectOfType<engine::SoftBodyParticlePicker>();
  if (engine::SoftBodyParticlePicker* picker = obiParticlePicker.get()) {
    // The listeners hold a reference and test it at each call, so a pick event that comes after
    // this component is gone does nothing.
    engine::Ref<forcePointVariant> self(this);
    pickListener_ = picker->addPickListener([self](int) {
      if (self) self->PickUpObi();
    });
    releaseListener_ = picker->addReleaseListener([self](int) {
      if (self) self->dropObi();
    });
  }
}

void forcePointVariant::OnDestroy() {
  if (engine::SoftBodyParticlePicker* picker = obiParticlePicker.get()) {
    picker->removeListener(pickListener_);
    picker->removeListener(releaseListener_);
  }
}

// The conversion takes its depth from screen.z. Without a camera the screen coordinates come back
// unconverted, with z set to `depth`.
engine::Vector3 forcePointVariant::worldPoint(engine::Vector3 screen, float depth) const {
  screen.z = depth;
  return mainCamera ? mainCamera->screenToWorldPoint(screen) : screen;
}

void forcePointVariant::frame() {
  currentMousePosition = engine::Input::mousePosition();
  currentMousePositionWithRespToWorld = worldPoint(currentMousePosition, cameraDistanceFromx);
  if (engine::Input::GetMouseButtonDown(0)) {
    onTouchDown();
    startTouchPosition = engine::Vector2(currentMousePosition);
    startPos = worldPoint(currentMousePosition, touchDepth());
    GameManager* gm = GameManager::instance.get();
    const bool settingsOpen = gm && gm->settingsWindow && gm->settingsWindow->activeSelf();
    // A touch in the lowest tenth of the y range starts no search: on a screen 2000 high, y must
    // be above 200.
    const bool allowed = startTouchPosition.y > 0.1f * static_cast<float>(engine::Input::screenHeight());
    if (allowed && !settingsOpen && selectNearestJoint) {
      selectNearestJoint->nearest(startPos);
      ifbuttonIsJustDown = true;
      engine::SoftBodyParticlePicker* picker = obiParticlePicker.get();
      if (picker && mainCamera) {
        // The picker refreshes its own distance later in the frame, or not at all when it runs
        // first; this touch's ray is searched here so that the comparison is about this touch.
        picker->pick(mainCamera->screenPointToRay(engine::Vector2(currentMousePosition)));
        // At equal distances the doll wins: a part at 0.8 against a soft body at 0.3 gives the
        // touch to the soft body, 0.3 against 0.3 does not.
        if (selectNearestJoint->closestDistance > picker->closestDistance) isObiSoftBodyPicked = true;
      }
      afterSearch();
    }
  }
  const bool held = engine::Input::GetMouseButton(0);
  if (engine::Input::GetMouseButtonUp(0)) release();
  engine::GameObject* icon = fingerIconObject();
  if (icon && icon->activeSelf()) {
    if (auto* rect = icon->getComponent<engine::RectTransform>())
      rect->setScreenPosition(engine::Vector2(currentMousePosition));
  }
  if (!held || isObiSoftBodyPicked || !ifbuttonIsJustDown || !selectNearestJoint || !mayDrag()) return;
  class selectNearestJoint& picker = *selectNearestJoint;
  // release() leaves closestCollider in place but sets the distance to the largest float, so an
  // old pick fails this test until a new search.
  if (picker.closestCollider && picker.closestDistance < distanceAllowedForLine) {
    applyforceToDoll(picker.closestCollider->transform().position());
    afterForceStep();
  }
  // This stands outside the reach test: a part picked too far away to be pulled still loosens its
  // puppet.
  setHeldPins();
}

// Sets the pins by the character number of the chosen part. With one character, any non-zero
// number loosens puppetMaster. With two, 1 gives puppetMaster 0.01 and puppetMaster1 0.55, 2 does
// the reverse, and other numbers change neither.
void forcePointVariant::setHeldPins() {
  const float chosen = selectNearestJoint ? selectNearestJoint->choosenRagdoll : 0.0f;
  if (!istheretwoBody) {
    if (chosen != 0.0f && puppetMaster) puppetMaster->pinWeight = kHeldPin;
    return;
  }
  if (chosen == 1.0f) {
    if (puppetMaster) puppetMaster->pinWeight = kHeldPin;
    if (puppetMaster1) puppetMaster1->pinWeight = kReleasedPin;
  } else if (chosen == 2.0f) {
    if (puppetMaster1) puppetMaster1->pinWeight = kHeldPin;
    if (puppetMaster) puppetMaster->pinWeight = kReleasedPin;
  }
}

// Ends the touch: restores the pins, hides the line and icon, and clears isObiSoftBodyPicked so
// that the next touch can take the doll again. onRelease() comes last, so an override sees the
// finished state.
void forcePointVariant::release() {
  endTouchPosition = engine::Vector2(currentMousePosition);
  if (selectNearestObi) selectNearestObi->nearestParticleIndex = -1;
  if (selectNearestJoint) selectNearestJoint->closestDistance = std::numeric_limits<float>::max();
  if (lineRenderer) lineRenderer->setEnabled(false);
  if (engine::GameObject* icon = fingerIconObject()) icon->setActive(false);
  if (puppetMaster) puppetMaster->pinWeight = kReleasedPin;
  if (istheretwoBody && puppetMaster1) puppetMaster1->pinWeight = kReleasedPin;
  forceMagnitude = 0.0f;
  isObiSoftBodyPicked = false;
  ifbuttonIsJustDown = true;
  onRelease();
}

void forcePointVariant::drawLine(engine::Vector3 from) {
  // Later pulls of the same drag find the line already on, so the icon is switched on once per
  // drag; with no line renderer it is not shown.
  if (lineRenderer && !lineRenderer->enabled()) {
    lineRenderer->setEnabled(true);
    if (engine::GameObject* icon = fingerIconObject()) icon->setActive(true);
  }
  if (lineRenderer) {
    lineRenderer->setPosition(0, from);
    lineRenderer->setPosition(1, currentMousePositionWithRespToWorld);
  }
  // As with forcePoint, the pick sound answers a grab that pulls; the variants' release leaves
  // its guard set, so it sounds again only once something else clears the guard.
  if (firebasecall::levelSounds && SoundManager::instance) SoundManager::instance->PickRagdollSound();
}

// True tells the caller that the part is a hand and its own pull must be skipped, even when the
// parent is missing or has no collider and no force was added.
bool forcePointVariant::pullHand(engine::GameObject& part, engine::Vector3 u, engine::Vector3 pull, bool logHands) {
  const bool left = part.name() == "hand.l";
  if (!left && part.name() != "hand.r") return false;
  if (logHands) engine::log::info(left ? "left hand" : "right  hand");
  engine::GameObject* parent = part.parent();
  if (!parent || !parent->getComponent<engine::Collider>()) return true;
  engine::GameObject* grandparent = parent->parent();
  auto* armCollider = grandparent ? grandparent->getComponent<engine::Collider>() : nullptr;
  if (engine::Rigidbody* arm = armCollider ? armCollider->attachedRigidbody() : nullptr)
    arm->addForce(pull, engine::ForceMode::Force);
  // u is at most one unit long, and neither the spring nor the frame time scales this nudge.
  if (auto* hand = part.getComponent<engine::Rigidbody>()) hand->addForce(u, engine::ForceMode::Force);
  return true;
}

// Each variant inherits these entries in its own Register(), so a setting added here reaches all
// three.
void forcePointVariant::Register(engine::TypeBuilder<forcePointVariant>& t) {
  t.field("springForce", &forcePointVariant::springForce, "spring stiffness of the pull towards the finger");
  t.field("dampingFactor", &forcePointVariant::dampingFactor, "factor on the grabbed part's velocity in the pull");
  t.field("cameraDistanceFromx", &forcePointVariant::cameraDistanceFromx,
          "depth in front of the camera at which screen points become world points, metres");
  t.field("distanceAllowedForLine", &forcePointVariant::distanceAllowedForLine,
          "a part picked at this distance or farther from the touch point is not pulled, metres");
  t.field("mainCamera", &forcePointVariant::mainCamera, "camera used for the screen-to-world conversion");
  t.field("puppetMaster", &forcePointVariant::puppetMaster,
          "controller of character 1 (the only one in one-character levels)");
  t.field("puppetMaster1", &forcePointVariant::puppetMaster1,
          "controller of character 2; used only when istheretwoBody is set");
  t.field("istheretwoBody", &forcePointVariant::istheretwoBody, "the level has two draggable characters");
  t.field("obiParticlePicker", &forcePointVariant::obiParticlePicker,
          "the particle picker; empty: the scene's, if it has one");
  t.method("PickUpObi", &forcePointVariant::PickUpObi);
  t.method("dropObi", &forcePointVariant::dropObi);
}

ENGINE_COMPONENT(forcePointVariant)
