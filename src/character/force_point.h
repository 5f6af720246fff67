#pragma once
// forcePoint: the drag controller, the player's hand. While the finger is down it pulls the
// picked body part towards the point under the finger with a damped spring on every physics
// step, makes the grabbed character limp, draws the drag line and shows the finger icon.
#include <limits>
#include <vector>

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
  // While a part is pulled, every body of its doll is damped: its turning by heldAngularDrag
  // (per second), its speed towards the finger's own speed by heldDrag (per second). The doll
  // then hangs calm under a still finger and follows a moving one, a flick still throws it, and
  // it does not swing or spin round the finger. Release, the win and the controller going give
  // the bodies their own drag back.
  float heldAngularDrag = 20.0f;
  float heldDrag = 10.0f;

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
  void OnDisable() override;

  // One force step towards the finger point, for the picked part now at `nearestcolliderPos`.
  void applyforceToDoll(engine::Vector3 nearestcolliderPos);
  void PickUpObi() { isObiSoftBodyPicked = true; }
  void dropObi() { isObiSoftBodyPicked = false; }

  static void Register(engine::TypeBuilder<forcePoint>& t);

 private:
  struct HeldBody {
    engine::Ref<engine::Rigidbody> body;
    float angularDrag;
  };
  // The damped bodies of the doll being pulled, with their own angular drag.
  std::vector<HeldBody> held_;
  engine::Vector3 lastFingerPoint_{0.0f};
  engine::Vector3 fingerVelocity_{0.0f};  // of the finger point, in world units per second

  void holdCalm(const engine::Rigidbody& pulled);
  void dampTowardsFinger();
  void letGo();
  void release();
  void setLineVisible(bool on);
  engine::Vector3 worldPoint(engine::Vector3 screen) const;
};
