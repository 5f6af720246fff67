/*
 * Gives bomb::blastBomb a group hook to call; its body is empty, so no child changes.
 */
#include "hazards/explosives/bombs_collection.h"

void bombsCollection::DeactivateAllChildren() {}

void bombsCollection::Register(engine::TypeBuilder<bombsCollection>& t) {
  t.method("DeactivateAllChildren", &bombsCollection::DeactivateAllChildren);
}

ENGINE_COMPONENT(bombsCollection)
