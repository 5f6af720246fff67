/*
 * Runs a toaster's cycle, paced partly by timers and partly by its animation. StartToasterProcess,
 * called by the slot trigger, starts the cook animation and schedules the blast. The waiting
 * routine holds until CompleteCookAnimation sets the flag, then triggers the jump and, after a
 * short wait, frees the slot for the next entry.
 */
#include "hazards/machines/toaster.h"

#include "hazards/explosives/blast_sweep.h"
#include "hazards/machines/toaster_in_contact.h"

void toaster::Start() {
  animator = getComponent<engine::Animator>();
  toasterInContact = getComponentInChildren<ToasterInContact>(true);
}

void toaster::StartToasterProcess() {
  // Cleared before the animation starts, so a flag left from the previous cook cannot let
  // ProcessAfterAnimation through early.
  isCookAnimationComplete = false;
  invoke("cookRagdoll", kCookDelay);
  if (animator) animator->setTrigger("cookStart");
}

void toaster::cookRagdoll() {
  if (!hazards::radiusUsable(*this, "toaster", "searchRadius", searchRadius)) return;
  // Two distances limit the sweep; with the defaults the 50 m search radius is tighter than the
  // 100 m closestDistance.
  hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isdistroyed);
}

void toaster::CompleteCookAnimation() { isCookAnimationComplete = true; }

engine::Routine toaster::ProcessAfterAnimation() {
  // Waiting on a flag makes the order of the two animation calls unimportant: if
  // CompleteCookAnimation came first, the wait ends straight away.
  co_await engine::WaitUntil([this] { return isCookAnimationComplete; });
  ApplyForceToSausage();
}

void toaster::startProcessAfterAnimation() { startRoutine(ProcessAfterAnimation(), "ProcessAfterAnimation"); }

// Applies no force itself: the pop-up is the "jumpStart" animation, and forceMagnitude is used in
// cookRagdoll.
void toaster::ApplyForceToSausage() {
  if (animator) animator->setTrigger("jumpStart");
  startRoutine(WaitForOneSecond1(), "WaitForOneSecond1");
}

engine::Routine toaster::WaitForOneSecond1() {
  co_await engine::WaitForSeconds(kSlotFreeAfter);
  // Reopens the slot, since ToasterInContact ignores entries while isEntered is set.
  if (toasterInContact) toasterInContact->isEntered = false;
}

void toaster::Register(engine::TypeBuilder<toaster>& t) {
  using C = toaster;
  t.field("searchRadius", &C::searchRadius, "radius of the blast sweep's search, metres");
  t.field("InsideOfToaster", &C::InsideOfToaster, "not read; kept because scene data names it");
  t.field("isCookAnimationComplete", &C::isCookAnimationComplete,
          "set by the animation call CompleteCookAnimation; cleared when a cook starts");
  t.field("animator", &C::animator, "the toaster's state machine, looked up on its own object at start");
  t.field("target", &C::target, "not read; kept because scene data names it");
  t.field("forceMagnitude", &C::forceMagnitude, "acceleration given to each broken part");
  t.field("toasterInContact", &C::toasterInContact,
          "the slot's trigger, looked up among its own object and children at start");
  t.field("playerTransform", &C::playerTransform, "not read; kept because scene data names it");
  t.field("lerpDuration", &C::lerpDuration, "not read; kept because scene data names it");
  t.field("desiredPositions", &C::desiredPositions, "not read; kept because scene data names it");
  t.field("closestDistance", &C::closestDistance, "only parts nearer than this are broken, metres");
  t.field("isdistroyed", &C::isdistroyed, "done flag: set after the blast sweep");
  t.method("StartToasterProcess", &C::StartToasterProcess);
  t.method("cookRagdoll", &C::cookRagdoll);
  t.method("CompleteCookAnimation", &C::CompleteCookAnimation);
  t.routine("ProcessAfterAnimation", &C::ProcessAfterAnimation);
  // Shares its name with the routine above: ClipBinding::fireEvents finds its targets by method
  // name, and this entry starts the routine for it.
  t.method("ProcessAfterAnimation", &C::startProcessAfterAnimation);
  t.method("ApplyForceToSausage", &C::ApplyForceToSausage);
  t.routine("WaitForOneSecond1", &C::WaitForOneSecond1);
}

ENGINE_COMPONENT(toaster)
