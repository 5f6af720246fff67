#pragma once
// Tween: animates one property of an object over time, set up in scene data (fields:
// docs/animation.md). Several tweens may sit on one object; give them ids to address them:
//
//   { "type": "Tween", "id": "pulse", "kind": "Scale", "to": [1.2, 1.2, 1.2], "duration": 0.4,
//     "ease": "InOutSine", "loops": -1, "loopType": "Yoyo" }
//
//   engine::Tweens::restart(door, "open");
//   engine::Tweens::killAll(door);
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"

namespace engine {

class ColorTarget;

enum class TweenKind {
  Move,
  LocalMove,
  Rotate,
  LocalRotate,
  Scale,
  Color,
  Fade,
  PunchPosition,
  PunchScale,
  PunchRotation,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
  Path,
};
enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

}  // namespace engine

ENGINE_ENUM(engine::TweenKind, {"Move", engine::TweenKind::Move}, {"LocalMove", engine::TweenKind::LocalMove},
            {"Rotate", engine::TweenKind::Rotate}, {"LocalRotate", engine::TweenKind::LocalRotate},
            {"Scale", engine::TweenKind::Scale}, {"Color", engine::TweenKind::Color}, {"Fade", engine::TweenKind::Fade},
            {"PunchPosition", engine::TweenKind::PunchPosition}, {"PunchScale", engine::TweenKind::PunchScale},
            {"PunchRotation", engine::TweenKind::PunchRotation}, {"ShakePosition", engine::TweenKind::ShakePosition},
            {"ShakeRotation", engine::TweenKind::ShakeRotation}, {"ShakeScale", engine::TweenKind::ShakeScale},
            {"Path", engine::TweenKind::Path})
ENGINE_ENUM(engine::LoopType, {"Restart", engine::LoopType::Restart}, {"Yoyo", engine::LoopType::Yoyo},
            {"Incremental", engine::LoopType::Incremental})
ENGINE_ENUM(engine::PathType, {"Linear", engine::PathType::Linear}, {"CatmullRom", engine::PathType::CatmullRom})

namespace engine {

class Tween : public Component {
 public:
  std::string id;
  TweenKind kind = TweenKind::Move;
  Ref<GameObject> target;     // the animated object; empty: this one
  Vector3 to{0.0f};           // position, Euler degrees or scale; punch and shake strength
  Color color;                // Color: the end colour
  float alpha = 1.0f;         // Fade: the end alpha
  std::vector<Vector3> path;  // Path: world waypoints after the start position
  PathType pathType = PathType::Linear;
  bool orientToPath = false;
  int vibrato = 10;         // punch: oscillations; shake: new directions per second
  float elasticity = 1.0f;  // punch: how far it swings back past the start (0..1)
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // passes; -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;  // `to` and `path` are offsets from the start value
  bool from = false;      // runs from the given value to the current one
  bool autoPlay = true;
  bool autoKill = true;  // kill on completion
  bool ignoreTimeScale = false;
  std::string onComplete;            // a registered method called on completion
  Ref<GameObject> onCompleteTarget;  // whose first component with the method gets it; empty: this object

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Plays (or resumes after pause). A killed or completed tween does not play; restart a
  // completed one.
  void play();
  // Back to the start value and plays from the beginning, delay included.
  void restart();
  void pause();
  // Stops and discards the tween: the component is destroyed and never plays again.
  void kill();
  bool isPlaying() const { return playing_; }
  bool isComplete() const { return complete_; }
  bool isKilled() const { return killed_; }

  // Advances by the frame's game and real deltas (the module calls it each frame).
  void tick(float gameDelta, float realDelta);

  static void Register(TypeBuilder<Tween>& t);

 private:
  GameObject& animated() const;
  ColorTarget* colorTarget() const;
  void capture();
  void applyAt(float eased, float progress, int loop);
  Vector4 read() const;
  void write(const Vector4& v);
  Vector3 pathPoint(float eased) const;
  Vector3 shakeOffset(float progress) const;
  void finish();

  bool playing_ = false, paused_ = false, complete_ = false, killed_ = false, captured_ = false;
  double elapsed_ = 0.0;
  Vector4 start_{0.0f}, end_{0.0f};
  std::vector<Vector3> points_;   // Path: start plus waypoints
  std::vector<float> distances_;  // Path: cumulative chord lengths
  std::vector<Vector3> shakes_;   // Shake: offsets at the turning points
};

// Tweens on an object addressed by id. Each returns false (with a warning) when the object
// has no live tween with that id; an empty id addresses every tween of the object.
namespace Tweens {
Tween* find(GameObject& object, const std::string& id);
bool play(GameObject& object, const std::string& id = {});
bool restart(GameObject& object, const std::string& id = {});
bool pause(GameObject& object, const std::string& id = {});
bool kill(GameObject& object, const std::string& id = {});
bool isPlaying(GameObject& object, const std::string& id);
// Kills every tween on the object; returns how many.
int killAll(GameObject& object);
}  // namespace Tweens

}  // namespace engine
