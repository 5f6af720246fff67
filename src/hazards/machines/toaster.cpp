#include "hazards/machines/toaster.h"

#include "hazards/explosives/blast_sweep.h"
#include "hazards/machines/toaster_in_contact.h"

void toaster::Start() {
  animator = getComponent<engine::Animator>();
  toasterInContact = getComponentInChildren<ToasterInContact>(true);
}

void toaster::StartToasterProcess() {
  isCookAnimationComplete = false;
  invoke("cookRagdoll", kCookDelay);
  if (animator) animator->setTrigger("cookStart");
}

void toaster::cookRagdoll() {
  if (!hazards::radiusUsable(*this, "toaster", "searchRadius", searchRadius)) return;
  hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isdistroyed);
}

void toaster::CompleteCookAnimation() { isCookAnimationComplete = true; }

engine::Routine toaster::ProcessAfterAnimation() {
  co_await engine::WaitUntil([this] { return isCookAnimationComplete; });
  ApplyForceToSausage();
}

void toaster::startProcessAfterAnimation() { startRoutine(ProcessAfterAnimation(), "ProcessAfterAnimation"); }

void toaster::ApplyForceToSausage() {
  if (animator) animator->setTrigger("jumpStart");
  startRoutine(WaitForOneSecond1(), "WaitForOneSecond1");
}

engine::Routine toaster::WaitForOneSecond1() {
  co_await engine::WaitForSeconds(kSlotFreeAfter);
  if (toasterInContact) toasterInContact->isEntered = false;
}

void toaster::Register(engine::TypeBuilder<toaster>& t) {
  using C = toaster;
  t.field("searchRadius", &C::searchRadius);
  t.field("InsideOfToaster", &C::InsideOfToaster);
  t.field("isCookAnimationComplete", &C::isCookAnimationComplete);
  t.field("animator", &C::animator);
  t.field("target", &C::target);
  t.field("forceMagnitude", &C::forceMagnitude);
  t.field("toasterInContact", &C::toasterInContact);
  t.field("playerTransform", &C::playerTransform);
  t.field("lerpDuration", &C::lerpDuration);
  t.field("desiredPositions", &C::desiredPositions);
  t.field("closestDistance", &C::closestDistance);
  t.field("isdistroyed", &C::isdistroyed);
  t.method("StartToasterProcess", &C::StartToasterProcess);
  t.method("cookRagdoll", &C::cookRagdoll);
  t.method("CompleteCookAnimation", &C::CompleteCookAnimation);
  t.routine("ProcessAfterAnimation", &C::ProcessAfterAnimation);
  t.method("ProcessAfterAnimation", &C::startProcessAfterAnimation);
  t.method("ApplyForceToSausage", &C::ApplyForceToSausage);
  t.routine("WaitForOneSecond1", &C::WaitForOneSecond1);
}

ENGINE_COMPONENT(toaster)
