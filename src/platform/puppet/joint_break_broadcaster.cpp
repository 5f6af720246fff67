/*
 * Passes the break of this object's joint on to the puppet, which then cuts loose that muscle and
 * those below it.
 */
#include "platform/puppet/joint_break_broadcaster.h"

#include "platform/core/game_object.h"
#include "platform/puppet/puppet.h"

namespace engine {

void JointBreakBroadcaster::Awake() {
  // A puppet assigned beforehand is kept; if the search finds none either, breaks are ignored.
  if (!puppetMaster) puppetMaster = getComponentInParent<Puppet>();
}

void JointBreakBroadcaster::OnJointBreak(float breakForce) {
  if (puppetMaster) puppetMaster->onMuscleJointBreak(muscleIndex, breakForce);
}

void JointBreakBroadcaster::Register(TypeBuilder<JointBreakBroadcaster>& t) {
  t.field("puppetMaster", &JointBreakBroadcaster::puppetMaster, "the puppet told when this muscle's joint breaks");
  t.field("muscleIndex", &JointBreakBroadcaster::muscleIndex, "index of this object's muscle in the puppet's muscles");
}

ENGINE_COMPONENT(JointBreakBroadcaster)

}  // namespace engine
