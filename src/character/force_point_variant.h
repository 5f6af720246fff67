#pragma once
// forcePointVariant: what the three drag variants (forcePoint1, forcePointObi,
// forcePointNotForce) share with each other. They pick parts as forcePoint does, but handle
// the touch once per frame with no interface test, wait for a first allowed touch-down, and
// leave the pick sound's guard alone on release. Each variant gives its own force step.
#include <limits>

#include "platform/engine.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/softbody/soft_body_particle_picker.h"

class selectNearestJoint;
class selectNearestObi;

class forcePointVariant : public engine::Component {
 public:
  // Settings.
  float springForce = 1000000.0f;
  float dampingFactor = 20.0f;
  float cameraDistanceFromx = 10.0f;
  float distanceAllowedForLine = 5.0f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Puppet> puppetMaster;
  engine::Ref<engine::Puppet> puppetMaster1;
  bool istheretwoBody = false;
  // Empty: the scene's particle picker, if it has one.
  engine::Ref<engine::SoftBodyParticlePicker> obiParticlePicker;

  // State.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<class selectNearestJoint> selectNearestJoint;
  engine::Ref<class selectNearestObi> selectNearestObi;
  engine::Vector3 currentMousePosition{0.0f};
  engine::Vector3 currentMousePositionWithRespToWorld{0.0f};
  engine::Vector2 startTouchPosition{0.0f};
  engine::Vector3 startPos{0.0f};
  engine::Vector2 endTouchPosition{0.0f};
  float forceMagnitude = 0.0f;
  bool isObiSoftBodyPicked = false;
  bool ifbuttonIsJustDown = false;

  void Start() override;
  void OnDestroy() override;

  virtual void applyforceToDoll(engine::Vector3 nearestcolliderPos) = 0;
  void PickUpObi() { isObiSoftBodyPicked = true; }
  void dropObi() { isObiSoftBodyPicked = false; }

  static void Register(engine::TypeBuilder<forcePointVariant>& t);

 protected:
  // The touch handling and the once-a-frame drag, run from Update or LateUpdate.
  void frame();
  // Depth of the touch-down's world point.
  virtual float touchDepth() const { return 10.0f; }
  virtual void onTouchDown() {}
  virtual void afterSearch() {}
  virtual bool mayDrag() const { return true; }
  virtual void setHeldPins();
  virtual void afterForceStep() {}
  virtual void onRelease() {}

  // The line from the part to the finger, the finger icon with it and the pick sound.
  void drawLine(engine::Vector3 from);
  // The hands "hand.l" / "hand.r": the arm above the hand (the grandparent's body) is pulled by
  // `pull`, the hand itself nudged along `u`. False for other parts.
  bool pullHand(engine::GameObject& part, engine::Vector3 u, engine::Vector3 pull, bool logHands);
  engine::Vector3 worldPoint(engine::Vector3 screen, float depth) const;

 private:
  void release();
  int pickListener_ = 0;
  int releaseListener_ = 0;
};
