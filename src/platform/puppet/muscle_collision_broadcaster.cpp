/*
 * Passes the start of each collision on this object to the puppet with the muscle's index, which
 * the puppet records as the latest muscle hit.
 */
#include "platform/puppet/muscle_collision_broadcaster.h"

#include "platform/core/game_object.h"
#include "platform/puppet/puppet.h"

namespace engine {

void MuscleCollisionBroadcaster::Awake() {
  // The search runs only when no puppet was assigned; with none found, OnCollisionEnter() does
  // nothing.
  if (!puppetMaster) puppetMaster = getComponentInParent<Puppet>();
}

void MuscleCollisionBroadcaster::OnCollisionEnter(const Collision& collision) {
  if (puppetMaster) puppetMaster->onMuscleCollision(muscleIndex, collision);
}

void MuscleCollisionBroadcaster::Register(TypeBuilder<MuscleCollisionBroadcaster>& t) {
  t.field("puppetMaster", &MuscleCollisionBroadcaster::puppetMaster, "the puppet told of this muscle's collisions");
  t.field("muscleIndex", &MuscleCollisionBroadcaster::muscleIndex,
          "index of this object's muscle in the puppet's muscles");
}

ENGINE_COMPONENT(MuscleCollisionBroadcaster)

}  // namespace engine
