/*
 * Offers two ways to blow. A touch runs blastBomb, which sweeps the near parts, shows the effect
 * and removes the bomb; blast does the sweep alone, for callers that handle the visible side
 * themselves. Both share isexploded, so whichever sweeps first uses up the search.
 */
#include "hazards/explosives/contact_bomb.h"

#include "hazards/explosives/blast_sweep.h"

void bomb::OnCollisionEnter(const engine::Collision& collision) {
  // Looked up before the tag test, so blastBomb finds the current group when it runs below.
  bombsCollection = getComponentInParent<class bombsCollection>();
  if (collision.gameObject && collision.gameObject->compareTag("ragdoll")) blastBomb();
}

void bomb::blastBomb() {
  // An unusable radius skips only the sweep; the effect still shows and the bomb still goes.
  if (hazards::radiusUsable(*this, "bomb", "searchRadius", searchRadius))
    hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isexploded);
  if (particle2) {
    particle2->transform().setPosition(transform().position());
    particle2->setActive(true);
  } else {
    engine::log::warning("bomb on '" + gameObject().name() + "' has no particle2 to show its blast");
  }
  gameObject().setActive(false);
  if (bombsCollection) bombsCollection->DeactivateAllChildren();
}

void bomb::blast() {
  if (!hazards::radiusUsable(*this, "bomb", "searchRadius", searchRadius)) return;
  // The reset variant tests against 1000 instead of closestDistance: a part at 12 metres, spared
  // by blastBomb at the default 1, breaks here. The limit is passed by reference, so
  // closestDistance stays at 1000 once a part has been tested.
  hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isexploded, true);
}

void bomb::Register(engine::TypeBuilder<bomb>& t) {
  t.field("searchRadius", &bomb::searchRadius, "radius of the blast sweep's search, metres");
  t.field("forceMagnitude", &bomb::forceMagnitude, "acceleration given to each broken part");
  t.field("isexploded", &bomb::isexploded, "set after the first sweep; later sweeps skip the search");
  t.field("startPos", &bomb::startPos, "not read; kept because scene data names it");
  t.field("closestDistance", &bomb::closestDistance, "only parts nearer than this are broken, metres");
  t.field("particle2", &bomb::particle2, "explosion effect moved to the bomb and activated when it blows");
  t.field("bombsCollection", &bomb::bombsCollection, "the bomb group in the bomb's parents, looked up at each hit");
  t.method("blastBomb", &bomb::blastBomb);
  t.method("blast", &bomb::blast);
}

ENGINE_COMPONENT(bomb)
