/*
 * Ties the soft body's particles nearest to this object to a rigid body, and lets them go again.
 * Start ties at once when there is no delay; otherwise Update counts game time until it is due.
 * Both go through tie(), which keeps the particle indices in attached_ so that cut() can detach
 * them.
 */
#include "platform/softbody/soft_body_attachment.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/softbody/soft_body.h"

namespace engine {

void SoftBodyAttachment::Start() {
  if (delay <= 0.0f) tie();
}

void SoftBodyAttachment::Update() {
  if (tied_ || delay <= 0.0f) return;
  // With a delay of 0.5 and frames of 0.2 the sum runs 0.2, 0.4, 0.6, so the third update ties.
  waited_ += Time::deltaTime();
  if (waited_ >= delay) tie();
}

void SoftBodyAttachment::tie() {
  if (tied_) return;
  // Set before the checks, so a failed attempt warns once and is not repeated. cut() leaves it
  // set, so a later tie() does nothing.
  tied_ = true;
  Rigidbody* rb = body ? body.get() : getComponentInParent<Rigidbody>();
  if (!softBody || !rb || !softBody->simulated()) {
    log::warning("soft-body attachment '" + gameObject().name() + "' has no " +
                 (!rb ? "rigid body" : "simulated soft body") + " to tie");
    return;
  }
  attached_ = softBody->nearestParticles(transform().position(), particles);
  for (int p : attached_) softBody->attach(p, *rb, atCentre);
}

void SoftBodyAttachment::cut() {
  if (SoftBody* s = softBody.get()) {
    for (int p : attached_) s->detach(p);
  }
  attached_.clear();
}

void SoftBodyAttachment::Register(TypeBuilder<SoftBodyAttachment>& t) {
  t.field("softBody", &SoftBodyAttachment::softBody, "the soft body whose particles are tied");
  t.field("body", &SoftBodyAttachment::body,
          "the rigid body tied to them; empty: the nearest one on this object or an ancestor");
  t.field("particles", &SoftBodyAttachment::particles,
          "how many particles, the nearest to this object when it ties them");
  t.field("delay", &SoftBodyAttachment::delay, "seconds of game time from the start before it ties them");
  t.field("atCentre", &SoftBodyAttachment::atCentre, "tie them to the body's centre of mass instead of where they are");
  t.method("Cut", &SoftBodyAttachment::cut);
}

ENGINE_COMPONENT(SoftBodyAttachment)

}  // namespace engine
