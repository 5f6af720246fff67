#pragma once
// Animator: the state machine that poses an animated model. States play clips; transitions
// cross-fade between them on a trigger, at an exit time, or both. After the pose is sampled,
// components of the object get OnAnimatorIK(0) to set hand and foot goals, which a two-bone
// solver then applies. Controller format and IK: docs/animation.md.
//
//   animator->setTrigger("Jump");
//   animator->play("Dying");          // restarts the state at once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_driver.h"
#include "platform/core/registry.h"

namespace engine {
enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot };
}  // namespace engine

ENGINE_ENUM(engine::IKGoal, {"LeftHand", engine::IKGoal::LeftHand}, {"RightHand", engine::IKGoal::RightHand},
            {"LeftFoot", engine::IKGoal::LeftFoot}, {"RightFoot", engine::IKGoal::RightFoot})

namespace engine {

struct AnimatorState {
  std::string name;
  std::string clip;  // asset name ("Wave": animations/Wave.json) or path ending in .json
  float speed = 1.0f;
  bool loop = false;
  static void Fields(StructBuilder<AnimatorState>& s) {
    s.field("name", &AnimatorState::name, "the state's name, which transitions and plays use");
    s.field("clip", &AnimatorState::clip,
            "the state's clip: an asset name (\"Wave\": animations/Wave.json) or a path ending in .json");
    s.field("speed", &AnimatorState::speed, "playback rate of this state's clip: 1 plays it at its own speed");
    s.field("loop", &AnimatorState::loop, "the clip starts over at its end instead of holding its last pose");
  }
};

struct AnimatorTransition {
  std::string from = "any";  // a state name, or "any"
  std::string to;
  std::string trigger;      // empty: none
  float blendTime = 0.25f;  // seconds of cross-fade
  float exitTime = -1.0f;   // normalised time of the source state; negative: none
  static void Fields(StructBuilder<AnimatorTransition>& s) {
    s.field("from", &AnimatorTransition::from, "the source state's name, or \"any\" for every state");
    s.field("to", &AnimatorTransition::to, "the state the transition enters");
    s.field("trigger", &AnimatorTransition::trigger,
            "the trigger that fires the transition; empty: none (exit time only)");
    s.field("blendTime", &AnimatorTransition::blendTime, "cross-fade from the old state to the new, seconds");
    s.field("exitTime", &AnimatorTransition::exitTime,
            "normalised time of the source state (1: its end) at which the transition fires; negative: none");
  }
};

// Bone names of one limb, found anywhere below the animator's object.
struct IKChain {
  IKGoal goal = IKGoal::LeftHand;
  std::string upper, lower, end;
  static void Fields(StructBuilder<IKChain>& s) {
    s.field("goal", &IKChain::goal, "the limb this chain moves: LeftHand, RightHand, LeftFoot or RightFoot");
    s.field("upper", &IKChain::upper, "name of the chain's upper bone (the upper arm or thigh)");
    s.field("lower", &IKChain::lower, "name of the chain's middle bone (the forearm or shin)");
    s.field("end", &IKChain::end, "name of the chain's end bone (the hand or foot) that reaches for the goal");
  }
};

// Rotates the upper and lower bones so that the end bone reaches `target` (or comes as close
// as the limb allows), bending in the plane the limb already bends in.
void solveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& target, float weight);

class Animator final : public AnimationDriver {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state
  float speed = 1.0f;
  std::vector<IKChain> ikChains = defaultIKChains();

  static std::vector<IKChain> defaultIKChains();

  // Restarts `state` at once, without a blend. Unknown names warn and change nothing.
  void play(const std::string& state);
  // Fades from the current pose into `state`, restarted, over `seconds`.
  void crossFade(const std::string& state, float seconds);
  void setTrigger(const std::string& trigger);
  void resetTrigger(const std::string& trigger);
  const std::string& currentState() const;
  // Time in the current state as a fraction of its clip length (1 = one pass).
  float normalizedTime() const;
  bool isInTransition() const { return fade_.active; }

  // Goals for OnAnimatorIK; weights are cleared before each IK pass.
  void setIKPosition(IKGoal goal, const Vector3& worldPosition);
  void setIKPositionWeight(IKGoal goal, float weight);
  void setIKRotation(IKGoal goal, const Quaternion& worldRotation);
  void setIKRotationWeight(IKGoal goal, float weight);
  Transform* boneOf(IKGoal goal) const;

  void advance(float dt) override;

  static void Register(TypeBuilder<Animator>& t);

 protected:
  // Reads every state's clip ahead, so that entering a state later (the doll's death, say)
  // costs no file read and parse in the middle of play.
  void Awake() override;

 private:
  struct Playing {
    int state = -1;
    ClipBinding binding;
    double time = 0.0;  // unwrapped seconds of clip time
  };
  struct Fade {
    bool active = false;
    Playing from;
    float elapsed = 0.0f, duration = 0.0f;
  };
  struct Goal {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f, rotationWeight = 0.0f;
  };
  struct Limb {
    Ref<Transform> upper, lower, end;
  };

  int findState(const std::string& name) const;
  bool knownTrigger(const std::string& name) const;
  void enter(int state, float blend);
  bool advanceStates(float dt);  // false: an event switched the animator off
  void takeTransitions();
  void sample();
  void runIK();
  ClipBinding bind(int state);
  float stateLength(const Playing& p) const;

  Playing current_;
  Fade fade_;
  std::vector<std::string> triggers_;
  Goal goals_[4];
  Limb limbs_[4];
  bool limbsFound_ = false;
};

}  // namespace engine
