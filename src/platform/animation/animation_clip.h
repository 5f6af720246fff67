#pragma once
// AnimationClip: a keyframed animation asset (format: docs/animation.md). A clip holds tracks
// addressed by bone paths relative to the animated root: local position, rotation and scale,
// object-active and component-enabled switches, and events that call a registered method by
// name. Clips are loaded once per asset path and shared by every player.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class Transform;
class GameObject;

enum class ClipWrap { Clamp, Loop };

struct RotationKey {
  float time = 0.0f;
  Quaternion value{1.0f, 0.0f, 0.0f, 0.0f};
};

struct StepKey {
  float time = 0.0f;
  bool value = true;
};

struct VectorTrack {
  AnimationCurve x, y, z;
  Vector3 evaluate(float t) const { return {x.evaluate(t), y.evaluate(t), z.evaluate(t)}; }
};

struct BoneTrack {
  std::string path;  // empty: the animated root itself
  bool hasPosition = false, hasRotation = false, hasScale = false;
  VectorTrack position;
  std::vector<RotationKey> rotation;  // slerped between keys
  VectorTrack scale;
};

struct ActiveTrack {
  std::string path;
  std::vector<StepKey> keys;
};

struct EnabledTrack {
  std::string path;
  std::string component;  // registered type name
  std::vector<StepKey> keys;
};

struct ClipEvent {
  float time = 0.0f;
  std::string method;
  MethodArg arg;
};

class AnimationClip {
 public:
  // The clip at `assetPath` (relative to the asset directory), parsed on first use and cached
  // by the running engine. Throws DataError naming the file and the track.
  static std::shared_ptr<const AnimationClip> load(const std::string& assetPath);
  // Parses clip text; `file` names the source in error messages.
  static std::shared_ptr<const AnimationClip> parse(const std::string& text, const std::string& file);
  // A clip built in code; a model's clips are converted into this form.
  static std::shared_ptr<const AnimationClip> make(std::string name, float length, ClipWrap wrap,
                                                   std::vector<BoneTrack> bones);
  // Where the clip named in data lives: "Wave" is animations/Wave.json; a path ending in .json
  // and a clip of a model ("models/x.glb#Open") stand as they are.
  static std::string assetPathOf(const std::string& clip);
  // Reads and parses the file at `fullPath`; `assetPath` names it in error messages.
  static std::shared_ptr<const AnimationClip> read(const std::string& fullPath, const std::string& assetPath);
  // Starts reading the clip file named in data (as assetPathOf finds it) on another thread when
  // a component that plays it is created, for the running engine's cache, so that its first play
  // costs no read and parse in the middle of play. Quiet: a file that does not load is reported
  // where it is played. A model's clips come with their model and are left to it.
  static void preload(const std::string& clip);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  ClipWrap wrap() const { return wrap_; }
  bool looping() const { return wrap_ == ClipWrap::Loop; }
  const std::vector<BoneTrack>& bones() const { return bones_; }
  const std::vector<ActiveTrack>& activeTracks() const { return active_; }
  const std::vector<EnabledTrack>& enabledTracks() const { return enabled_; }
  const std::vector<ClipEvent>& events() const { return events_; }

  // Clip-local time of an unwrapped play time: wrapped into [0, length) when looping (with
  // `loop` overriding the clip's own wrap mode), clamped to [0, length] otherwise.
  float localTime(double playTime, bool loop) const;
  Quaternion sampleRotation(const BoneTrack& track, float t) const;
  static bool sampleStep(const std::vector<StepKey>& keys, float t);

 private:
  std::string name_;
  float length_ = 0.0f;
  ClipWrap wrap_ = ClipWrap::Clamp;
  std::vector<BoneTrack> bones_;
  std::vector<ActiveTrack> active_;
  std::vector<EnabledTrack> enabled_;
  std::vector<ClipEvent> events_;
};

// A clip bound to one animated root: bone paths resolved once to transforms.
class ClipBinding {
 public:
  ClipBinding() = default;
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root);

  const AnimationClip* clip() const { return clip_.get(); }
  explicit operator bool() const { return clip_ != nullptr; }

  // Poses the bound bones at clip-local time `t`. With weight below 1 the pose is blended
  // from the bones' current pose (a cross-fade samples the old clip first, the new one over it).
  void apply(float t, float weight) const;
  // Calls the events whose times lie in (from, to] of unwrapped play time, once per loop
  // iteration, on the first component of the root that has the method.
  void fireEvents(double from, double to, bool loop) const;

 private:
  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<Ref<Transform>> bones_;  // parallel to clip->bones(); empty ref: path not found
  std::vector<Ref<GameObject>> active_;
  std::vector<Ref<Component>> enabled_;
};

}  // namespace engine
