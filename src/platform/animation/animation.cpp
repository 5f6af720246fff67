/*
 * Plays a single clip by advancing a clock and handing it to a ClipBinding. play binds the clip if
 * needed and rewinds; each advance then fires the events passed since the last one and applies the
 * pose for the new time.
 */
#include "platform/animation/animation.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void Animation::Awake() { AnimationClip::preload(clip); }

void Animation::Start() {
  if (playAutomatically && !playing_) play();
}

bool Animation::bindClip() {
  // Rebinds when the clip name has changed. A failed load leaves binding_ empty, so the next play
  // tries again.
  if (binding_ && bound_ == clip) return true;
  binding_ = {};
  bound_ = clip;
  if (clip.empty()) {
    log::warning("Animation on '" + gameObject().name() + "' has no clip");
    return false;
  }
  try {
    binding_ = ClipBinding(AnimationClip::load(AnimationClip::assetPathOf(clip)), gameObject());
  } catch (const DataError& e) {
    log::error("Animation on '" + gameObject().name() + "': " + e.what());
  }
  return static_cast<bool>(binding_);
}

void Animation::play() {
  if (!bindClip()) return;
  time_ = 0.0;
  playing_ = true;
  fresh_ = true;
}

void Animation::stop() {
  playing_ = false;
  time_ = 0.0;
}

void Animation::advance(float dt) {
  if (!playing_ || !binding_) return;
  const AnimationClip& c = *binding_.clip();
  // fireEvents skips events at or before from, so the first step starts at -1 to let an event at
  // time 0 fire.
  const double from = fresh_ ? -1.0 : time_;
  fresh_ = false;
  time_ += static_cast<double>(dt * speed);
  // An event may destroy this component, stop it or disable it, so these are checked again before
  // the pose is applied.
  const Ref<Animation> self(this);
  binding_.fireEvents(from, time_, c.looping());
  if (!self || !playing_ || !isActiveAndEnabled()) return;
  binding_.apply(c.localTime(time_, c.looping()), 1.0f);
  // Ends after apply, so the pose at the clip's full length has been written and stays.
  if (!c.looping() && time_ >= c.length()) playing_ = false;
}

void Animation::Register(TypeBuilder<Animation>& t) {
  t.field("clip", &Animation::clip,
          "the clip to play: an asset name (\"Spin\": animations/Spin.json) or a path ending in .json");
  t.field("playAutomatically", &Animation::playAutomatically, "play the clip when the component is enabled");
  t.field("speed", &Animation::speed, "playback rate: 1 plays the clip at its own speed, 2 twice as fast");
  t.method("Play", &Animation::play);
  t.method("Stop", &Animation::stop);
}

}  // namespace engine

ENGINE_COMPONENT_NAMED(engine::Animation, "Animation")
