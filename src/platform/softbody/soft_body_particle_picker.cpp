/*
 * Turns pointer input into a grab on one solver particle. On a press, pick() finds the particle,
 * and Update grabs it and keeps its depth along the ray; while the pointer is held, the grab
 * target moves at that depth. Letting go, a new press and disabling the component all go through
 * release(). picked_ carries the particle between frames.
 */
#include "platform/softbody/soft_body_particle_picker.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/softbody/soft_body_solver.h"

namespace engine {

SoftBodySolver* SoftBodyParticlePicker::target() const {
  return solver ? solver.get() : getComponent<SoftBodySolver>();
}

int SoftBodyParticlePicker::pick(const Ray& ray) {
  closestDistance = std::numeric_limits<float>::max();
  SoftBodySolver* s = target();
  if (!s) return -1;
  const float reach = radius * radius;
  int nearest = -1;
  for (int i = 0; i < s->particleCount(); ++i) {
    const Vector3 offset = s->worldPosition(i) - ray.origin;
    const float along = glm::dot(offset, ray.direction);
    if (along < 0.0f) continue;
    // Taking away the part along the ray leaves the perpendicular offset, which needs a unit
    // direction. For a ray from the origin along z, a particle at (0.1, 0.2, 5) gives 0.01 + 0.04
    // = 0.05, within a radius of 0.3 (0.09 squared).
    const Vector3 across = offset - ray.direction * along;
    const float d2 = glm::dot(across, across);
    // The strict comparison keeps the lower index on a tie.
    if (d2 <= reach && d2 < closestDistance) {
      closestDistance = d2;
      nearest = i;
    }
  }
  return nearest;
}

int SoftBodyParticlePicker::addPickListener(Listener fn) {
  // Both kinds of listener draw their ids from one counter, so an id alone is enough to remove
  // either.
  listeners_.push_back({nextListener_, true, std::move(fn)});
  return nextListener_++;
}

int SoftBodyParticlePicker::addReleaseListener(Listener fn) {
  listeners_.push_back({nextListener_, false, std::move(fn)});
  return nextListener_++;
}

void SoftBodyParticlePicker::removeListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void SoftBodyParticlePicker::release() {
  if (picked_ < 0) return;
  const int particle = picked_;
  // Cleared before the listeners run, so one that disables this component does not cause a second
  // release.
  picked_ = -1;
  if (SoftBodySolver* s = target()) s->releaseGrab();
  notify(false, particle);
}

void SoftBodyParticlePicker::notify(bool pick, int particle) {
  // A copy, so a listener may add or remove listeners while it is called; the change counts from
  // the next notification.
  const auto copy = listeners_;
  for (const Entry& e : copy)
    if (e.pick == pick) e.fn(particle);
  runCalls(pick ? onParticlePicked : onParticleReleased, "particle picker " + name());
}

void SoftBodyParticlePicker::Update() {
  SoftBodySolver* s = target();
  if (!s) return;
  const InputState& in = Runtime::current().input();
  Ray ray;
  if (in.pointerWentDown() && Screen::screenPointToRay(in.pointerPosition(), ray)) {
    release();
    const int particle = pick(ray);
    if (particle >= 0) {
      picked_ = particle;
      const Vector3 at = s->worldPosition(particle);
      depth_ = glm::dot(at - ray.origin, ray.direction);
      s->grab(particle, at);
      notify(true, particle);
    }
  } else if (picked_ >= 0 && in.pointerHeld() && Screen::screenPointToRay(in.pointerPosition(), ray)) {
    s->moveGrab(ray.at(depth_));
  }
  // Also reached in the frame of the press, so a tap that begins and ends within one frame is
  // picked and released in the same update.
  if (picked_ >= 0 && (in.pointerWentUp() || !in.pointerHeld())) release();
}

void SoftBodyParticlePicker::OnDisable() { release(); }

void SoftBodyParticlePicker::Register(TypeBuilder<SoftBodyParticlePicker>& t) {
  t.field("solver", &SoftBodyParticlePicker::solver,
          "the solver whose particles are picked; empty: the solver on this object");
  t.field("radius", &SoftBodyParticlePicker::radius, "how near the pointer's ray a particle must lie, metres");
  t.field("closestDistance", &SoftBodyParticlePicker::closestDistance,
          "squared distance from the last touch's ray to the particle found; the largest float when none lay within "
          "radius");
  t.field("onParticlePicked", &SoftBodyParticlePicker::onParticlePicked, "methods called when a particle is picked");
  t.field("onParticleReleased", &SoftBodyParticlePicker::onParticleReleased,
          "methods called when the picked particle is let go");
}

ENGINE_COMPONENT(SoftBodyParticlePicker)

}  // namespace engine
