/*
 * Starts the linked toaster when a "ragdoll" collider enters, then ignores further entries, such
 * as the ragdoll's other colliders, until the toaster clears isEntered.
 */
#include "hazards/machines/toaster_in_contact.h"

#include "hazards/machines/toaster.h"

void ToasterInContact::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isEntered) return;
  engine::log::info("entered");
  if (toaster) toaster->StartToasterProcess();
  isEntered = true;
}

void ToasterInContact::Register(engine::TypeBuilder<ToasterInContact>& t) {
  t.field("toaster", &ToasterInContact::toaster, "the toaster started when the character enters the slot");
  t.field("isEntered", &ToasterInContact::isEntered, "the slot is occupied");
}

ENGINE_COMPONENT(ToasterInContact)
