#include "hazards/electric/saw.h"

#include "hazards/explosives/blast_sweep.h"

void saw::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("ragdoll") && isActive) sawing(collision);
}

void saw::sawing(const engine::Collision& collision) {
  if (isexploded || !collision.collider || !collision.collider->compareTag("ragdoll")) return;
  auto* h = collision.collider->gameObject().getComponent<headCollisionBreak>();
  if (!h) return;
  h->explode();
  const engine::Vector3 offset = collision.collider->transform().position() - transform().position();
  const float d = glm::length(offset);
  const engine::Vector3 u = d > hazards::kSameSpot ? offset / d : engine::Vector3(0.0f);
  if (engine::Rigidbody* rb = collision.collider->attachedRigidbody()) rb->addForce(u * forceMagnitude * rb->mass());
}

void saw::Register(engine::TypeBuilder<saw>& t) {
  t.field("searchRadius", &saw::searchRadius);
  t.field("forceMagnitude", &saw::forceMagnitude);
  t.field("isexploded", &saw::isexploded);
  t.field("isActive", &saw::isActive);
  t.field("startPos", &saw::startPos);
  t.field("closestDistance", &saw::closestDistance);
}

ENGINE_COMPONENT(saw)
