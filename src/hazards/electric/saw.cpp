/*
 * Breaks the single body part that struck the blade and pushes it away from the saw's centre.
 * Unlike the electric hazards it does no area search: the part comes straight from the collision.
 */
#include "hazards/electric/saw.h"

#include "hazards/explosives/blast_sweep.h"

void saw::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("ragdoll") && isActive) sawing(collision);
}

void saw::sawing(const engine::Collision& collision) {
  // The caller tested the object's tag; this tests the tag of the collider itself, which is the
  // one whose part gets cut.
  if (isexploded || !collision.collider || !collision.collider->compareTag("ragdoll")) return;
  auto* h = collision.collider->gameObject().getComponent<headCollisionBreak>();
  if (!h) return;
  // A part that is already broken ignores this call but is still pushed below.
  h->explode();
  const engine::Vector3 offset = collision.collider->transform().position() - transform().position();
  const float d = glm::length(offset);
  const engine::Vector3 u = d > hazards::kSameSpot ? offset / d : engine::Vector3(0.0f);
  // Multiplying by the mass makes the push an acceleration: at 100, a body of mass 2 gets a force
  // of 200. At the same spot the direction is zero, which avoids a division by zero and gives no
  // push.
  if (engine::Rigidbody* rb = collision.collider->attachedRigidbody()) rb->addForce(u * forceMagnitude * rb->mass());
}

void saw::Register(engine::TypeBuilder<saw>& t) {
  t.field("searchRadius", &saw::searchRadius, "not read; kept because scene data names it");
  t.field("forceMagnitude", &saw::forceMagnitude, "acceleration given to the part it cuts");
  t.field("isexploded", &saw::isexploded, "while set the saw does nothing; nothing in the game sets it");
  t.field("isActive", &saw::isActive, "the saw cuts only while set");
  t.field("startPos", &saw::startPos, "not read; kept because scene data names it");
  t.field("closestDistance", &saw::closestDistance, "not read; kept because scene data names it");
}

ENGINE_COMPONENT(saw)
