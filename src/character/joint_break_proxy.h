#pragma once
// JointBreakProxy: tells every listener when the joint on its object breaks, so that a prop
// built of jointed pieces can react to any of its joints.
#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/joint.h"

// A class-wide notification of joint breaks: listeners add and remove themselves.
class JointBreakNotification {
 public:
  using Listener = std::function<void(engine::Joint& joint, float breakForce)>;
  int add(Listener fn);
  void remove(int id);
  void invoke(engine::Joint& joint, float breakForce) const;

 private:
  std::vector<std::pair<int, Listener>> entries_;
  int next_ = 1;
};

class JointBreakProxy : public engine::Component {
 public:
  static inline JointBreakNotification OnAnyJointBreak;

  engine::Ref<engine::Joint> joint;

  void Awake() override { joint = getComponent<engine::Joint>(); }
  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<JointBreakProxy>& t) {
    t.field("joint", &JointBreakProxy::joint, "the joint on the same object, found when created");
  }
};
