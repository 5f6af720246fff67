#include "platform/puppet/muscle_collision_broadcaster.h"

#include "platform/core/game_object.h"
#include "platform/puppet/puppet.h"

namespace engine {

void MuscleCollisionBroadcaster::Awake() {
  if (!puppetMaster) puppetMaster = getComponentInParent<Puppet>();
}

void MuscleCollisionBroadcaster::OnCollisionEnter(const Collision& collision) {
  if (puppetMaster) puppetMaster->onMuscleCollision(muscleIndex, collision);
}

void MuscleCollisionBroadcaster::Register(TypeBuilder<MuscleCollisionBroadcaster>& t) {
  t.field("puppetMaster", &MuscleCollisionBroadcaster::puppetMaster);
  t.field("muscleIndex", &MuscleCollisionBroadcaster::muscleIndex);
}

ENGINE_COMPONENT(MuscleCollisionBroadcaster)

}  // namespace engine
