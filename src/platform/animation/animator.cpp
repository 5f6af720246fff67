/*
 * Runs a state machine over clips and then bends limbs toward goals. Each advance moves the clip
 * time on, fires the events it passed, takes at most one transition and poses the bones, with IK
 * last because it corrects the sampled pose. All state changes go through enter, which shifts the
 * playing state into the fade or drops it. Triggers wait in a list between frames until a
 * transition uses them up or they are reset.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

namespace {
// Events fire in (from, to], so starting from 0 would skip one placed at 0. The places that read
// the time for playback clamp it to 0 first, so the negative start delays nothing.
constexpr double kFreshStart = -1.0;  // events at time 0 of a state that was just entered still fire

// The enum's order is the index into goals_ and limbs_, which hold four entries each.
int goalIndex(IKGoal g) { return static_cast<int>(g); }

// Any vector perpendicular to v.
Vector3 perpendicular(const Vector3& v) {
  const Vector3 other = std::abs(v.x) < 0.9f ? kRight : kUp;
  return glm::normalize(glm::cross(v, other));
}
}  // namespace

std::vector<IKChain> Animator::defaultIKChains() {
  const std::string m = "mixamorig:";
  return {{IKGoal::LeftHand, m + "LeftArm", m + "LeftForeArm", m + "LeftHand"},
          {IKGoal::RightHand, m + "RightArm", m + "RightForeArm", m + "RightHand"},
          {IKGoal::LeftFoot, m + "LeftUpLeg", m + "LeftLeg", m + "LeftFoot"},
          {IKGoal::RightFoot, m + "RightUpLeg", m + "RightLeg", m + "RightFoot"}};
}

// --- states and triggers ----------------------------------------------------------------------

int Animator::findState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Guards the trigger setters: a name that no transition uses could never be used up and would stay
// in the list.
bool Animator::knownTrigger(const std::string& name) const {
  return std::any_of(transitions.begin(), transitions.end(),
                     [&](const AnimatorTransition& t) { return t.trigger == name; });
}

void Animator::play(const std::string& state) {
  const int index = findState(state);
  if (index < 0) {
    log::warning("Animator on '" + gameObject().name() + "': no state '" + state + "'");
    return;
  }
  enter(index, 0.0f);
}

void Animator::crossFade(const std::string& state, float seconds) {
  const int index = findState(state);
  if (index < 0) {
    log::warning("Animator on '" + gameObject().name() + "': no state '" + state + "'");
    return;
  }
  enter(index, seconds);
}

void Animator::setTrigger(const std::string& trigger) {
  if (!knownTrigger(trigger)) {
    log::warning("Animator on '" + gameObject().name() + "': no transition uses the trigger '" + trigger + "'");
    return;
  }
  // A trigger is pending at most once, so setting it twice before a transition takes it fires one
  // transition, not two.
  if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) triggers_.push_back(trigger);
}

void Animator::resetTrigger(const std::string& trigger) {
  if (!knownTrigger(trigger)) {
    log::warning("Animator on '" + gameObject().name() + "': no transition uses the trigger '" + trigger + "'");
    return;
  }
  std::erase(triggers_, trigger);
}

// The reference points into states, or to a static empty string before the first state is entered,
// so it must not be kept across a change to states.
const std::string& Animator::currentState() const {
  static const std::string none;
  return current_.state >= 0 ? states[static_cast<size_t>(current_.state)].name : none;
}

float Animator::stateLength(const Playing& p) const { return p.binding ? p.binding.clip()->length() : 0.0f; }

// The time is not wrapped, so a looping 2 s clip at 5 s gives 2.5. A state without a clip has
// length 0 and counts as finished (1), which lets exit times up to 1 pass at once.
float Animator::normalizedTime() const {
  const float len = stateLength(current_);
  return len > 0.0f ? static_cast<float>(std::max(current_.time, 0.0) / len) : 1.0f;
}

void Animator::Awake() {
  for (const AnimatorState& s : states) AnimationClip::preload(s.clip);
}

// A clip that fails to load is logged and leaves an empty binding, so the state is still entered
// and its transitions still work.
ClipBinding Animator::bind(int state) {
  const AnimatorState& s = states[static_cast<size_t>(state)];
  if (s.clip.empty()) return {};
  try {
    return ClipBinding(AnimationClip::load(AnimationClip::assetPathOf(s.clip)), gameObject());
  } catch (const DataError& e) {
    log::error("Animator on '" + gameObject().name() + "', state '" + s.name + "': " + e.what());
    return {};
  }
}

// The old state must be moved into the fade before current_ is reset. If a fade is already
// running, its source is dropped and the new fade starts from the state that was current. A blend
// of 0, or no state yet, cuts straight over.
void Animator::enter(int state, float blend) {
  if (blend > 0.0f && current_.state >= 0) {
    fade_.from = std::move(current_);
    fade_.active = true;
    fade_.elapsed = 0.0f;
    fade_.duration = blend;
  } else {
    fade_.active = false;
    fade_.from = {};
  }
  current_ = {};
  current_.state = state;
  current_.binding = bind(state);
  current_.time = kFreshStart;
}

void Animator::takeTransitions() {
  const std::string& now = currentState();
  const float normalized = normalizedTime();
  // List order is priority: the first transition that passes is taken and the rest wait for a
  // later frame.
  for (const AnimatorTransition& t : transitions) {
    const bool fromAny = t.from == "any";
    if (!fromAny && t.from != now) continue;
    // Without this, an untriggered "any" transition would keep restarting the state it leads to.
    if (fromAny && t.trigger.empty() && t.to == now) continue;
    const bool triggered =
        t.trigger.empty() || std::find(triggers_.begin(), triggers_.end(), t.trigger) != triggers_.end();
    // With neither trigger nor exit time the transition waits for the clip's end (1); with a
    // trigger alone it has no time condition (-1).
    const float exitAt = t.exitTime >= 0.0f ? t.exitTime : (t.trigger.empty() ? 1.0f : -1.0f);
    if (!triggered || (exitAt >= 0.0f && normalized < exitAt)) continue;
    const int target = findState(t.to);
    if (target < 0) {
      log::warning("Animator on '" + gameObject().name() + "': transition to unknown state '" + t.to + "'");
      continue;
    }
    // Used up only when the transition is taken, so a trigger set before the exit time stays
    // pending until that time is reached.
    if (!t.trigger.empty()) std::erase(triggers_, t.trigger);
    enter(target, t.blendTime);
    return;
  }
}

// --- the frame --------------------------------------------------------------------------------

void Animator::advance(float dt) {
  // False means an event may have destroyed this object, so no member may be touched afterwards.
  // Without states, IK still runs.
  if (!states.empty() && !advanceStates(dt)) return;
  runIK();
}

bool Animator::advanceStates(float dt) {
  if (current_.state < 0) {
    const int first = defaultState.empty() ? 0 : findState(defaultState);
    if (first < 0) {
      log::warning("Animator on '" + gameObject().name() + "': no default state '" + defaultState + "'");
      // Emptying the list makes later frames skip the state machine, so the warning appears once.
      states.clear();
      return true;
    }
    enter(first, 0.0f);
  }
  const float step = dt * speed;
  const AnimatorState& s = states[static_cast<size_t>(current_.state)];
  const double from = current_.time;
  current_.time = std::max(current_.time, 0.0) + static_cast<double>(step * s.speed);
  // Events call arbitrary methods, so the weak reference is tested before any member is read
  // again.
  const Ref<Animator> self(this);
  current_.binding.fireEvents(from, current_.time, s.loop);
  if (!self || !isActiveAndEnabled()) return false;  // an event destroyed or switched off the animator
  if (fade_.active) {
    fade_.from.time += static_cast<double>(step * states[static_cast<size_t>(fade_.from.state)].speed);
    // The fade runs on unscaled dt, so speed changes the clips' rate but not the blend's length.
    // The outgoing state keeps moving but fires no events.
    fade_.elapsed += dt;
    if (fade_.elapsed >= fade_.duration) {
      fade_.active = false;
      fade_.from = {};
    }
  }
  takeTransitions();
  sample();
  return true;
}

void Animator::sample() {
  auto local = [&](const Playing& p) {
    const AnimatorState& s = states[static_cast<size_t>(p.state)];
    return p.binding ? p.binding.clip()->localTime(std::max(p.time, 0.0), s.loop) : 0.0f;
  };
  if (fade_.active) {
    fade_.from.binding.apply(local(fade_.from), 1.0f);
    // In the frame a fade begins the weight is 0 and the old pose shows fully; 0.1 s into a 0.25 s
    // fade it is 0.4. The duration is above 0 because enter starts a fade only for a positive
    // blend.
    current_.binding.apply(local(current_), std::clamp(fade_.elapsed / fade_.duration, 0.0f, 1.0f));
  } else {
    current_.binding.apply(local(current_), 1.0f);
  }
}

// --- inverse kinematics -----------------------------------------------------------------------

void Animator::setIKPosition(IKGoal goal, const Vector3& p) { goals_[goalIndex(goal)].position = p; }
void Animator::setIKPositionWeight(IKGoal goal, float w) { goals_[goalIndex(goal)].positionWeight = clamp01(w); }
void Animator::setIKRotation(IKGoal goal, const Quaternion& q) { goals_[goalIndex(goal)].rotation = q; }
void Animator::setIKRotationWeight(IKGoal goal, float w) { goals_[goalIndex(goal)].rotationWeight = clamp01(w); }

// Searches the hierarchy on each call and does not use limbs_, so it already works in the first
// OnAnimatorIK, before runIK has filled them.
Transform* Animator::boneOf(IKGoal goal) const {
  for (const IKChain& c : ikChains) {
    if (c.goal == goal) return transform().findDeep(c.end);
  }
  return nullptr;
}

void Animator::runIK() {
  // A goal pulls only in frames where OnAnimatorIK sets its weight again; positions and rotations
  // persist.
  for (Goal& g : goals_) g.positionWeight = g.rotationWeight = 0.0f;
  GameObject& self = gameObject();
  // Indexed, with the size read each time, because a callback may change the component list.
  for (size_t i = 0; i < self.components().size(); ++i) {
    Component& c = *self.components()[i];
    if (c.isActiveAndEnabled()) c.OnAnimatorIK(0);
  }
  if (!limbsFound_) {
    for (Limb& l : limbs_) l = {};
    for (const IKChain& c : ikChains) {
      Limb& l = limbs_[goalIndex(c.goal)];
      l.upper = transform().findDeep(c.upper);
      l.lower = transform().findDeep(c.lower);
      l.end = transform().findDeep(c.end);
    }
    limbsFound_ = true;
  }
  for (int i = 0; i < 4; ++i) {
    const Goal& g = goals_[i];
    if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) continue;
    const Limb& l = limbs_[i];
    if (!l.upper || !l.lower || !l.end) continue;
    if (g.positionWeight > 0.0f) solveTwoBone(*l.upper, *l.lower, *l.end, g.position, g.positionWeight);
    // Must follow the position solve, which turns the parent bones and carries the end bone's
    // rotation with them.
    if (g.rotationWeight > 0.0f) l.end->setRotation(glm::slerp(l.end->rotation(), g.rotation, g.rotationWeight));
  }
}

void solveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& goal, float weight) {
  const Vector3 a = upper.position(), b = lower.position(), c = end.position();
  // Weight moves the target, not the angles: at 0.5 the end aims for the point halfway between its
  // present place and the goal.
  const Vector3 t = glm::mix(c, goal, clamp01(weight));
  const float lab = glm::length(b - a), lbc = glm::length(c - b);
  if (lab < 1e-6f || lbc < 1e-6f) return;
  const float reach = glm::length(t - a);
  if (reach < 1e-6f) return;
  // The knee or elbow angle that puts the end at the goal's distance (law of cosines).
  const float eps = 1e-4f * (lab + lbc);
  // Keeps the distance within what the two bones can span: lengths 1 and 0.5 allow just over 0.5
  // to just under 1.5. The margin stops the limb from becoming fully straight or folded, where the
  // bend plane is lost.
  const float want = std::clamp(reach, std::abs(lab - lbc) + eps, lab + lbc - eps);
  const float cosNow = glm::dot(glm::normalize(a - b), glm::normalize(c - b));
  // With both bones 1 long and a distance of 1, this is (1 + 1 - 1) / 2 = 0.5, a joint angle of 60
  // degrees.
  const float cosWant = (lab * lab + lbc * lbc - want * want) / (2.0f * lab * lbc);
  const float angleNow = std::acos(std::clamp(cosNow, -1.0f, 1.0f));
  const float angleWant = std::acos(std::clamp(cosWant, -1.0f, 1.0f));
  // A positive turn about this axis opens the joint, so angleWant - angleNow has the right sign.
  Vector3 axis = glm::cross(a - b, c - b);
  axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : perpendicular(c - a);
  lower.setRotation(glm::normalize(glm::angleAxis(angleWant - angleNow, axis) * lower.rotation()));
  // Then swing the whole limb so the end points at the goal.
  const Vector3 toEnd = glm::normalize(end.position() - a);
  const Vector3 toGoal = glm::normalize(t - a);
  // The end's position was read again for toEnd because bending the joint moved it. This swing
  // changes only direction, so the distance just set is kept.
  upper.setRotation(glm::normalize(glm::rotation(toEnd, toGoal) * upper.rotation()));
}

void Animator::Register(TypeBuilder<Animator>& t) {
  t.field("states", &Animator::states, "the state machine's states, each a clip with its speed and looping");
  t.field("transitions", &Animator::transitions, "the ways from one state to another: on a trigger or at an exit time");
  t.field("defaultState", &Animator::defaultState, "the state entered first; empty: the first state");
  t.field("speed", &Animator::speed, "playback rate of every state: 1 plays the clips at their own speed");
  t.field("ikChains", &Animator::ikChains,
          "inverse-kinematics chains (hands and feet) that goals may pull, solved after sampling");
  // Calls by name use these strings, not the C++ names: play is reached as "Play".
  t.method("Play", &Animator::play);
  t.method("SetTrigger", &Animator::setTrigger);
  t.method("ResetTrigger", &Animator::resetTrigger);
}

}  // namespace engine

ENGINE_COMPONENT_NAMED(engine::Animator, "Animator")
