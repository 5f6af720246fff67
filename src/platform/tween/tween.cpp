/*
 * Runs a component that moves, turns, scales, recolours, punches or shakes an object, or takes it
 * along a path. While enabled it sits in the tween module's list, and each tick adds up time,
 * works out the pass and its progress, and has applyAt write the value. Start and end values are
 * captured on the first playing tick after the delay, and applyAt, pathPoint and shakeOffset rely
 * on them. The last pass leads to finish, which may call a named method and then kill the tween.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/tween/color_target.h"
#include "platform/tween/tween_module.h"

namespace engine {

namespace {

// Brings an angle into -180 (included) to 180 (excluded). fmod keeps the sign of its input, hence
// the added turn: -270 gives -90, then 270, then 90.
float wrap180(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

// Kinds that swing around the start value and return to it; for them `to` is a strength, not a
// destination, and `from` is ignored.
bool offsetsBase(TweenKind k) {
  switch (k) {
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
    case TweenKind::PunchRotation:
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation:
    case TweenKind::ShakeScale: return true;
    default: return false;
  }
}

bool isShake(TweenKind k) {
  return k == TweenKind::ShakePosition || k == TweenKind::ShakeRotation || k == TweenKind::ShakeScale;
}

// A swing that dies out over the tween; the swings back past the start are scaled by elasticity.
float punchWave(float progress, int vibrato, float elasticity) {
  // Each unit of vibrato is half a sine wave, so 10 gives five swings each way. The floor of 1
  // keeps a zero vibrato from giving no wave.
  const float s = std::sin(progress * static_cast<float>(std::max(vibrato, 1)) * std::numbers::pi_v<float>);
  return (1.0f - progress) * (s < 0.0f ? s * clamp01(elasticity) : s);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vector3 catmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void Tween::OnEnable() {
  if (auto* m = Runtime::current().module<TweenModule>()) m->tweens().add(*this);
}

void Tween::OnDisable() {
  if (auto* m = Runtime::current().module<TweenModule>()) m->tweens().remove(*this);
}

void Tween::Start() {
  // A play or pause made before Start is kept, but pausing a tween that was not playing leaves
  // paused_ false and does not hold back autoPlay.
  if (autoPlay && !playing_ && !paused_ && !complete_) play();
}

// --- operations ---------------------------------------------------------------------------------

void Tween::play() {
  if (killed_) {
    log::warning("tween '" + id + "' on '" + gameObject().name() + "' was killed and cannot play");
    return;
  }
  if (complete_) return;
  playing_ = true;
  paused_ = false;
}

void Tween::restart() {
  if (killed_) {
    log::warning("tween '" + id + "' on '" + gameObject().name() + "' was killed and cannot restart");
    return;
  }
  // The captured start and end are kept, so a restart repeats the same movement even when the
  // object has been moved since.
  elapsed_ = 0.0;
  complete_ = false;
  paused_ = false;
  if (captured_) write(start_);
  playing_ = true;
}

void Tween::pause() {
  if (playing_) paused_ = true;
  playing_ = false;
}

void Tween::kill() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  destroy(*this);
}

// --- the frame ----------------------------------------------------------------------------------

void Tween::tick(float gameDelta, float realDelta) {
  if (!playing_) return;
  elapsed_ += ignoreTimeScale ? realDelta : gameDelta;
  const double pos = elapsed_ - delay;
  if (pos < 0.0) return;
  // Capture waits for the delay to end, so the start value is whatever the object has by then.
  if (!captured_) {
    capture();
    if (!playing_) return;
  }
  const bool forever = loops < 0;
  const int passes = std::max(loops, 1);
  int loop = 0;
  float progress = 1.0f;
  bool done = false;
  // No length to divide by: progress stays at 1, the end of the last pass. A forever tween is not
  // done and writes its value on each tick.
  if (duration <= 0.0f) {
    loop = forever ? 0 : passes - 1;
    done = !forever;
  } else {
    // With duration 0.5 and pos 1.2, cycles is 2 and progress is (1.2 - 1.0) / 0.5 = 0.4 of the
    // third pass. With loops = 2 the same pos is past the end, so the tween settles on loop 1 at
    // progress 1.
    const double cycles = std::floor(pos / duration);
    if (!forever && cycles >= passes) {
      loop = passes - 1;
      done = true;
    } else {
      // A forever tween past 2^30 loops (a tiny duration) counts again from 0; the count stays
      // even or odd, so yoyo keeps its direction.
      loop = static_cast<int>(std::fmod(cycles, 1073741824.0));
      progress = static_cast<float>((pos - cycles * static_cast<double>(duration)) / duration);
    }
  }
  // Odd yoyo passes run backwards by mirroring the progress before easing. With loops = 2 the last
  // pass has loop 1 and progress 1, so p is 0 and the tween rests at its start value.
  const float p = loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - progress : progress;
  applyAt(evaluateEase(ease, p), p, loopType == LoopType::Incremental ? loop : 0);
  if (done) finish();
}

void Tween::finish() {
  // Both flags change before the callback, so a callback that restarts this tween is not undone
  // here.
  playing_ = false;
  complete_ = true;
  if (trace::active()) TraceEvent("tween_complete").str("id", id).str("object", gameObject().name());
  // The called method may destroy this component, so the reference is tested before members are
  // touched again.
  const Ref<Tween> self(this);
  if (!onComplete.empty()) {
    GameObject& owner = onCompleteTarget ? *onCompleteTarget : gameObject();
    Component* receiver = nullptr;
    for (const auto& c : owner.components()) {
      if (c->type().method(onComplete)) {
        receiver = c.get();
        break;
      }
    }
    if (receiver)
      callMethod(*receiver, onComplete);
    else
      log::warning("tween '" + id + "': no component of '" + owner.name() + "' has a method '" + onComplete + "'");
  }
  // A restart from the callback clears complete_, which spares the tween from being killed.
  if (self && autoKill && complete_) kill();
}

// --- values -------------------------------------------------------------------------------------

GameObject& Tween::animated() const { return target ? *target : gameObject(); }

ColorTarget* Tween::colorTarget() const {
  for (const auto& c : animated().components()) {
    if (auto* t = dynamic_cast<ColorTarget*>(c.get())) return t;
  }
  return nullptr;
}

// Packs each kind's value into four floats so that capture and blending share one form: Fade keeps
// alpha in x. write must use the same space and packing.
Vector4 Tween::read() const {
  Transform& tr = animated().transform();
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Path: return Vector4(tr.position(), 0.0f);
    case TweenKind::LocalMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: return Vector4(tr.localPosition(), 0.0f);
    case TweenKind::Rotate: return Vector4(tr.eulerAngles(), 0.0f);
    case TweenKind::LocalRotate:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation: return Vector4(tr.localEulerAngles(), 0.0f);
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale: return Vector4(tr.localScale(), 0.0f);
    case TweenKind::Color:
    case TweenKind::Fade: {
      const ColorTarget* ct = colorTarget();
      const Color c = ct ? ct->shownColor() : Color();
      return kind == TweenKind::Fade ? Vector4(c.a, 0.0f, 0.0f, 0.0f) : Vector4(c.r, c.g, c.b, c.a);
    }
  }
  return Vector4(0.0f);
}

void Tween::write(const Vector4& v) {
  Transform& tr = animated().transform();
  const Vector3 xyz(v);
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Path: tr.setPosition(xyz); break;
    case TweenKind::LocalMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: tr.setLocalPosition(xyz); break;
    case TweenKind::Rotate: tr.setEulerAngles(xyz); break;
    case TweenKind::LocalRotate:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation: tr.setLocalEulerAngles(xyz); break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale: tr.setLocalScale(xyz); break;
    case TweenKind::Color:
    case TweenKind::Fade: {
      ColorTarget* ct = colorTarget();
      if (!ct) return;
      Color c = ct->shownColor();
      if (kind == TweenKind::Fade)
        c.a = v.x;
      else
        c = Color(v.x, v.y, v.z, v.w);
      ct->setShownColor(c);
      break;
    }
  }
}

void Tween::capture() {
  captured_ = true;
  if ((kind == TweenKind::Color || kind == TweenKind::Fade) && !colorTarget()) {
    log::warning("tween '" + id + "' on '" + gameObject().name() + "': '" + animated().name() +
                 "' has no component showing a colour");
    playing_ = false;
    captured_ = false;
    return;
  }
  start_ = read();
  const Vector4 given = kind == TweenKind::Color  ? Vector4(color.r, color.g, color.b, color.a)
                        : kind == TweenKind::Fade ? Vector4(alpha, 0.0f, 0.0f, 0.0f)
                                                  : Vector4(to, 0.0f);
  if (offsetsBase(kind)) {
    end_ = start_;
  } else if (kind == TweenKind::Rotate || kind == TweenKind::LocalRotate) {
    const Vector3 s(start_);
    // An absolute target takes the short way round on each axis: from 350 to 10, wrap180(-340) is
    // 20 and the end becomes 370. A relative turn is used as given, so 720 makes two full turns.
    const Vector3 turn = relative ? to : Vector3(wrap180(to.x - s.x), wrap180(to.y - s.y), wrap180(to.z - s.z));
    end_ = Vector4(s + turn, 0.0f);
  } else if (kind != TweenKind::Path) {
    end_ = relative ? start_ + given : given;
  }
  if (kind == TweenKind::Path) {
    points_.assign(1, Vector3(start_));
    for (const Vector3& p : path) points_.push_back(relative ? Vector3(start_) + p : p);
    // Running lengths, index for index with points_: gaps of 3 and 1 give 0, 3, 4.
    distances_.assign(1, 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
      distances_.push_back(distances_.back() + glm::length(points_[i] - points_[i - 1]));
    end_ = Vector4(points_.back(), 0.0f);
  }
  if (isShake(kind)) {
    // Vibrato 10 over 0.5 s gives 5 turns: a zero, four random offsets and a closing zero. The
    // minimum of 2 guarantees at least one random offset.
    const int turns = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    shakes_.assign(1, Vector3(0.0f));
    for (int i = 1; i < turns; ++i) shakes_.push_back(to * Random::onUnitSphere());
    shakes_.push_back(Vector3(0.0f));
  }
  // Swapped last, once relative ends are worked out: at 5 with a relative 2, the tween runs from 7
  // to 5.
  if (from && !offsetsBase(kind) && kind != TweenKind::Path) {
    std::swap(start_, end_);
    write(start_);
  }
}

Vector3 Tween::pathPoint(float eased) const {
  // Without waypoints, or with the points all in one place, there is no length to divide by.
  if (points_.size() < 2 || distances_.back() <= 0.0f) return points_.back();
  const float along = eased * distances_.back();
  // Stops at the last segment. With lengths 0, 3, 4 and eased 0.9, along is 3.6, seg is 2 and t is
  // 0.6. An overshooting ease gives t outside 0..1 and carries on beyond the path's end.
  size_t seg = 1;
  while (seg + 1 < points_.size() && distances_[seg] < along) ++seg;
  const float len = distances_[seg] - distances_[seg - 1];
  const float t = len > 0.0f ? (along - distances_[seg - 1]) / len : 1.0f;
  if (pathType == PathType::Linear) return glm::mix(points_[seg - 1], points_[seg], t);
  const Vector3& p1 = points_[seg - 1];
  const Vector3& p2 = points_[seg];
  // The path's ends have no outer neighbour, so one is made by carrying the segment straight on.
  const Vector3 p0 = seg >= 2 ? points_[seg - 2] : p1 - (p2 - p1);
  const Vector3 p3 = seg + 1 < points_.size() ? points_[seg + 1] : p2 + (p2 - p1);
  return catmullRom(p0, p1, p2, p3, t);
}

Vector3 Tween::shakeOffset(float progress) const {
  // With 6 entries and progress 0.5, x is 2.5: halfway between entries 2 and 3, then halved by the
  // fade. The cap on i keeps i + 1 inside the list at progress 1.
  const float x = clamp01(progress) * static_cast<float>(shakes_.size() - 1);
  const size_t i = std::min(static_cast<size_t>(x), shakes_.size() - 2);
  return glm::mix(shakes_[i], shakes_[i + 1], x - static_cast<float>(i)) * (1.0f - progress);
}

void Tween::applyAt(float eased, float progress, int loop) {
  // Zero unless the loop type is Incremental. A move from 0 to 2 in loop 3 is shifted by 6 and
  // runs from 6 to 8.
  const Vector4 step = (end_ - start_) * static_cast<float>(loop);
  switch (kind) {
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
    // Punches and shakes follow the raw progress, so `ease` has no effect on them.
    case TweenKind::PunchRotation: write(start_ + Vector4(to * punchWave(progress, vibrato, elasticity), 0.0f)); break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation:
    case TweenKind::ShakeScale: write(start_ + Vector4(shakeOffset(progress), 0.0f)); break;
    case TweenKind::Path: {
      const Vector3 p = pathPoint(eased) + Vector3(step);
      if (orientToPath) {
        // Takes the direction from two points just either side, clamped to the path's ends; when
        // they nearly coincide the rotation is left alone.
        const Vector3 ahead = pathPoint(std::min(eased + 0.01f, 1.0f)) - pathPoint(std::max(eased - 0.01f, 0.0f));
        if (glm::length(ahead) > 1e-5f) animated().transform().lookAt(p + ahead);
      }
      write(Vector4(p, 0.0f));
      break;
    }
    default: write(glm::mix(start_, end_, eased) + step); break;
  }
}

void Tween::Register(TypeBuilder<Tween>& t) {
  t.field("id", &Tween::id, "the tween's name, by which game code and data play or kill it");
  t.field("kind", &Tween::kind,
          "what is animated: Move, LocalMove, Rotate, LocalRotate, Scale, Color, Fade, Path, punches or shakes");
  t.field("target", &Tween::target, "the animated object; empty: this one");
  t.field("to", &Tween::to, "the end value: position (metres), Euler degrees or scale; punch and shake strength");
  t.field("color", &Tween::color, "Color: the end colour");
  t.field("alpha", &Tween::alpha, "Fade: the end alpha, 0..1");
  t.field("path", &Tween::path, "Path: world waypoints after the start position, metres");
  t.field("pathType", &Tween::pathType, "Path: Linear segments or a CatmullRom curve through the waypoints");
  t.field("orientToPath", &Tween::orientToPath, "Path: the object turns to face where it is going");
  t.field("vibrato", &Tween::vibrato, "punch: oscillations; shake: new directions per second");
  t.field("elasticity", &Tween::elasticity, "punch: how far it swings back past the start, 0..1");
  t.field("duration", &Tween::duration, "length of one pass, seconds");
  t.field("delay", &Tween::delay, "wait before the first pass, seconds");
  t.field("ease", &Tween::ease, "the easing curve of each pass (Linear, InQuad, OutQuad ...)");
  t.field("loops", &Tween::loops, "number of passes; -1: forever");
  t.field(
      "loopType", &Tween::loopType,
      "how passes follow each other: Restart, Yoyo (back and forth) or Incremental (each from where the last ended)");
  t.field("relative", &Tween::relative, "to and path are offsets from the start value");
  t.field("from", &Tween::from, "runs from the given value to the current one");
  t.field("autoPlay", &Tween::autoPlay, "play when the component starts");
  t.field("autoKill", &Tween::autoKill, "kill the tween when it completes (otherwise it can be played again)");
  t.field("ignoreTimeScale", &Tween::ignoreTimeScale, "runs on unscaled time, so a paused game does not stop it");
  t.field("onComplete", &Tween::onComplete, "a registered method called on completion");
  t.field("onCompleteTarget", &Tween::onCompleteTarget,
          "whose first component with the method gets it; empty: this object");
  t.method("Play", &Tween::play);
  t.method("Restart", &Tween::restart);
  t.method("Pause", &Tween::pause);
  t.method("Kill", &Tween::kill);
}

// --- tweens by id -------------------------------------------------------------------------------

namespace Tweens {

namespace {
template <class F>
bool each(GameObject& object, const std::string& id, F&& f) {
  bool any = false;
  for (Tween* t : object.getComponents<Tween>()) {
    // An empty id matches each live tween here, whereas find compares it as text and so matches
    // only tweens without an id.
    if (t->isKilled() || (!id.empty() && t->id != id)) continue;
    f(*t);
    any = true;
  }
  if (!any) log::warning("no tween" + (id.empty() ? std::string() : " '" + id + "'") + " on '" + object.name() + "'");
  return any;
}
}  // namespace

Tween* find(GameObject& object, const std::string& id) {
  for (Tween* t : object.getComponents<Tween>()) {
    if (!t->isKilled() && t->id == id) return t;
  }
  return nullptr;
}

bool play(GameObject& object, const std::string& id) {
  return each(object, id, [](Tween& t) { t.play(); });
}
bool restart(GameObject& object, const std::string& id) {
  return each(object, id, [](Tween& t) { t.restart(); });
}
bool pause(GameObject& object, const std::string& id) {
  return each(object, id, [](Tween& t) { t.pause(); });
}
bool kill(GameObject& object, const std::string& id) {
  return each(object, id, [](Tween& t) { t.kill(); });
}

bool isPlaying(GameObject& object, const std::string& id) {
  // Only the first live tween with the id is asked, even if several share it.
  const Tween* t = find(object, id);
  return t && t->isPlaying();
}

int killAll(GameObject& object) {
  int n = 0;
  for (Tween* t : object.getComponents<Tween>()) {
    if (t->isKilled()) continue;
    t->kill();
    ++n;
  }
  return n;
}

}  // namespace Tweens

}  // namespace engine

ENGINE_COMPONENT_NAMED(engine::Tween, "Tween")
