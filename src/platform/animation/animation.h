#pragma once
// Animation: plays one clip on its object, for props and simple effects that need no state
// machine. The clip's own wrap mode decides whether it loops; a clamped clip stops at its end
// and holds the last pose.
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_driver.h"

namespace engine {

class Animation : public AnimationDriver {
 public:
  std::string clip;  // asset name ("Spin": animations/Spin.json) or path ending in .json
  bool playAutomatically = true;
  float speed = 1.0f;

  void Start() override;
  // Plays the clip from its start.
  void play();
  // Stops and rewinds; the pose stays where it was.
  void stop();
  bool isPlaying() const { return playing_; }
  double time() const { return time_; }

  void advance(float dt) override;

  static void Register(TypeBuilder<Animation>& t);

 protected:
  void Awake() override;  // reads the clip ahead of its first play

 private:
  bool bindClip();
  ClipBinding binding_;
  std::string bound_;
  double time_ = 0.0;
  bool playing_ = false;
  bool fresh_ = false;
};

}  // namespace engine
