/*
 * Passes a joint's break from the proxy on its object to the listeners of one class-wide list.
 */
#include "character/joint_break_proxy.h"

#include <algorithm>

// Ids count up from 1 and are not reused, so 0 can stand for "not subscribed".
int JointBreakNotification::add(Listener fn) {
  entries_.emplace_back(next_, std::move(fn));
  return next_++;
}

void JointBreakNotification::remove(int id) {
  std::erase_if(entries_, [id](const auto& e) { return e.first == id; });
}

void JointBreakNotification::invoke(engine::Joint& broken, float breakForce) const {
  // A listener may leave while it is told.
  const auto entries = entries_;
  // A listener removed during this round is still called once more, from the copy.
  for (const auto& [id, fn] : entries) fn(broken, breakForce);
}

void JointBreakProxy::OnJointBreak(float breakForce) {
  if (engine::Joint* j = joint.get()) OnAnyJointBreak.invoke(*j, breakForce);
}

ENGINE_COMPONENT(JointBreakProxy)
