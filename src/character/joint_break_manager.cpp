/*
 * Releases the whole set of joints when any JointBreakProxy reports a break. OnEnable() subscribes
 * and OnDisable() unsubscribes with the stored id, so a disabled manager does not react.
 */
#include "character/joint_break_manager.h"

#include "character/joint_break_proxy.h"
#include "platform/physics/collider.h"

void JointBreakManager::OnEnable() {
  engine::Ref<JointBreakManager> self(this);
  listener_ = JointBreakProxy::OnAnyJointBreak.add([self](engine::Joint& joint, float force) {
    if (self) self->HandleJointBreak(joint, force);
  });
}

void JointBreakManager::OnDisable() {
  JointBreakProxy::OnAnyJointBreak.remove(listener_);
  listener_ = 0;
}

void JointBreakManager::HandleJointBreak(engine::Joint&, float) {
  for (const auto& ref : activeJoints) {
    engine::Joint* joint = ref.get();
    // The list is not emptied after a release, so later breaks walk it again and pass over joints
    // already gone.
    if (!joint) continue;
    // The collider is reached through the joint, so the material is set before the joint is
    // destroyed.
    if (auto* collider = joint->getComponent<engine::Collider>()) collider->setMaterial(box);
    engine::destroy(*joint);
  }
}

void JointBreakManager::Register(engine::TypeBuilder<JointBreakManager>& t) {
  t.field("activeJoints", &JointBreakManager::activeJoints, "joints that are released together");
  t.field("box", &JointBreakManager::box, "material given to the colliders of the released joints");
}

ENGINE_COMPONENT(JointBreakManager)
