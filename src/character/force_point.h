#pragma once
// forcePoint: the drag controller, the player's hand. While the finger is down it pulls the
// picked body part towards the point under the finger with a damped spring on every physics
// step, makes the grabbed character limp, draws the drag line and shows the finger icon.
#include <limits>

#include "platform/engine.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

class selectNearestJoint;

class forcePoint : public engine::Component {
 public:
  // Settings.
  bool setStandardValue = true;
  float springForce = 1000000.0f;
  float dampingFactor = 1.0f;
  float cameraDistanceFromx = 10.0f;
  float distanceAllowedForLine = 5.0f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Puppet> puppetMaster;
  engine::Ref<engine::Puppet> puppetMaster1;
  bool istheretwoBody = false;

  // State.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<class selectNearestJoint> selectNearestJoint;
  engine::Vector3 currentMousePosition{0.0f};
  engine::Vector3 currentMousePositionWithRespToWorld{0.0f};
  engine::Vector2 startTouchPosition{0.0f};
  engine::Vector3 startPos{0.0f};
  engine::Vector2 endTouchPosition{0.0f};
  bool isPicked = false;
  float forceMagnitude = 0.0f;
  bool isObiSoftBodyPicked = false;
  bool IsPicked = false;  // published for the animation manager; this controller never writes it

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // One force step towards the finger point, for the picked part now at `nearestcolliderPos`.
  void applyforceToDoll(engine::Vector3 nearestcolliderPos);
  void PickUpObi() { isObiSoftBodyPicked = true; }
  void dropObi() { isObiSoftBodyPicked = false; }

  static void Register(engine::TypeBuilder<forcePoint>& t);

 private:
  void release();
  void setLineVisible(bool on);
  engine::Vector3 worldPoint(engine::Vector3 screen) const;
};
