/*
 * Reads animation clips from JSON, hands them out by asset path and binds them to an object tree.
 * load tries the animation module's cache, then a model for references into one, and otherwise
 * reads and parses a file; preload starts such a read early. Parsing guarantees non-empty key
 * lists, on which sampling relies. A ClipBinding looks up the tracks' targets once; apply then
 * writes sampled poses to them, and fireEvents calls the methods whose times were passed.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animation/animation_module.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/trace.h"
#include "platform/render/model.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Where in the file a parse step is, for error messages.
struct Where {
  std::string file;
  // Empty for errors that concern the whole file; fail then leaves the track part out.
  std::string track;
  // For track "bone 0 'Arm'" the text reads "Spin.json: track bone 0 'Arm': expected an object".
  [[noreturn]] void fail(const std::string& message) const {
    throw DataError(file + (track.empty() ? "" : ": track " + track) + ": " + message);
  }
};

// Runs f and rethrows its DataError with the position w in front; nested guards each add theirs,
// outermost first. Other exception types pass through unchanged.
template <class F>
auto guarded(const Where& w, F&& f) {
  try {
    return f();
  } catch (const DataError& e) {
    w.fail(e.what());
  }
}

// Reads key `i` with `read`, naming the key when its value is malformed.
template <class F>
auto keyGuarded(const Where& w, size_t i, F&& read) {
  return guarded({w.file, w.track + ": key " + std::to_string(i)}, read);
}

// Vector keys: [time, [x, y, z]] or {"time", "value", "in", "out"}. Keys without tangents
// get the slopes of their neighbouring segments, which makes the track piecewise linear.
VectorTrack readVectorTrack(const DataNode& keys, const Where& w) {
  if (!keys.isArray() || keys.size() == 0) w.fail("expected a non-empty list of keys");
  struct Key {
    float time;
    Vector3 value, in, out;
    // Set when the key gives at least one tangent, which turns off the computed slopes for both
    // sides.
    bool tangents;
  };
  std::vector<Key> ks;
  for (size_t i = 0; i < keys.size(); ++i) {
    const DataNode k = keys[i];
    // Starts zeroed, so a key that gives only "in" or only "out" has a flat slope on the other
    // side.
    Key key{};
    keyGuarded(w, i, [&] {
      if (k.isArray() && k.size() == 2) {
        key.time = k[0].asFloat();
        key.value = detail::readVec<3>(k[1]);
      } else if (k.isObject() && k.has("time") && k.has("value")) {
        key.time = k["time"].asFloat();
        key.value = detail::readVec<3>(k["value"]);
        key.tangents = k.has("in") || k.has("out");
        if (k.has("in")) key.in = detail::readVec<3>(k["in"]);
        if (k.has("out")) key.out = detail::readVec<3>(k["out"]);
      } else {
        throw DataError("expected [time, [x, y, z]] or {\"time\", \"value\"}, got " + k.describe());
      }
      return 0;
    });
    // Equal times are accepted and make a jump; a time that goes backwards is refused, because the
    // segments need ordered keys.
    if (i > 0 && key.time < ks.back().time) w.fail("key " + std::to_string(i) + " is earlier than the key before it");
    ks.push_back(key);
  }
  for (size_t i = 0; i < ks.size(); ++i) {
    if (ks[i].tangents) continue;
    // Change per second between two keys: x going from 0 at 0 s to 4 at 2 s gives 2. Two keys at
    // the same time give zero instead of a division by zero.
    auto slope = [&](size_t a, size_t b) {
      const float dt = ks[b].time - ks[a].time;
      return dt > 0.0f ? (ks[b].value - ks[a].value) / dt : Vector3(0.0f);
    };
    // The first key has no segment before it and the last none after it, so those outer slopes are
    // zero.
    ks[i].in = i > 0 ? slope(i - 1, i) : Vector3(0.0f);
    ks[i].out = i + 1 < ks.size() ? slope(i, i + 1) : Vector3(0.0f);
  }
  VectorTrack track;
  // The vector track is stored as three scalar curves that share the same key times.
  AnimationCurve* axes[3] = {&track.x, &track.y, &track.z};
  for (int a = 0; a < 3; ++a) {
    std::vector<Keyframe> frames;
    for (const Key& k : ks) frames.push_back({k.time, k.value[a], k.in[a], k.out[a]});
    *axes[a] = AnimationCurve(std::move(frames));
  }
  return track;
}

// Rotation keys: [time, rotation] or {"time", "value": rotation} or {"time", "euler"|"quat"},
// a rotation being Euler degrees [x, y, z], {"euler": [...]} or {"quat": [x, y, z, w]}.
std::vector<RotationKey> readRotationTrack(const DataNode& keys, const Where& w) {
  if (!keys.isArray() || keys.size() == 0) w.fail("expected a non-empty list of keys");
  std::vector<RotationKey> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    const DataNode k = keys[i];
    RotationKey key;
    keyGuarded(w, i, [&] {
      if (k.isArray() && k.size() == 2) {
        key.time = k[0].asFloat();
        key.value = detail::readRotation(k[1]);
      } else if (k.isObject() && k.has("time")) {
        key.time = k["time"].asFloat();
        // Without "value" the key object itself is passed on, so that its own "euler" or "quat"
        // entry is read.
        key.value = detail::readRotation(k.has("value") ? k["value"] : k);
      } else {
        throw DataError("expected [time, rotation] or {\"time\", \"value\"}, got " + k.describe());
      }
      return 0;
    });
    // sampleRotation searches these keys by bisection, which needs them in time order.
    if (!out.empty() && key.time < out.back().time)
      w.fail("key " + std::to_string(i) + " is earlier than the key before it");
    out.push_back(key);
  }
  return out;
}

std::vector<StepKey> readStepKeys(const DataNode& keys, const Where& w) {
  if (!keys.isArray() || keys.size() == 0) w.fail("expected a non-empty list of keys [time, true|false]");
  std::vector<StepKey> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    const DataNode k = keys[i];
    keyGuarded(w, i, [&] {
      if (!k.isArray() || k.size() != 2) throw DataError("expected [time, true|false], got " + k.describe());
      out.push_back({k[0].asFloat(), k[1].asBool()});
      return 0;
    });
  }
  // Step keys may come in any order, unlike the vector and rotation keys. The stable sort keeps
  // file order for equal times, and sampleStep then lets the later one win.
  std::stable_sort(out.begin(), out.end(), [](const StepKey& a, const StepKey& b) { return a.time < b.time; });
  return out;
}

MethodArg readEventArg(const DataNode& n) {
  MethodArg a;
  // A missing or null argument leaves the default MethodArg.
  if (!n.exists() || n.isNull()) return a;
  if (n.isBool()) {
    a.kind = ArgKind::Bool;
    a.b = n.asBool();
  } else if (n.isInteger()) {
    // Integers are tested before general numbers so that 3 stays an Int; the float copy is filled
    // in too, so 3.0 is at hand for a method that takes a float.
    a.kind = ArgKind::Int;
    a.i = n.asInt();
    a.f = static_cast<float>(a.i);
  } else if (n.isNumber()) {
    a.kind = ArgKind::Float;
    a.f = n.asFloat();
  } else {
    a.kind = ArgKind::String;
    a.s = n.asString();
  }
  return a;
}

// Refuses keys outside the list, so a misspelt "lenght" is reported instead of being silently
// ignored.
void checkKeys(const DataNode& n, std::initializer_list<const char*> allowed, const Where& w) {
  for (const std::string& key : n.keys()) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      w.fail("unknown key '" + key + "'");
  }
}

std::string trackName(const DataNode& t, const char* kind, size_t index) {
  // The path is read leniently because this name is built before the track has been checked: a
  // malformed track still gets a label such as "bone 2 ''".
  const std::string path = t.isObject() && t["path"].isString() ? t["path"].asString() : "";
  return std::string(kind) + " " + std::to_string(index) + " '" + path + "'";
}

}  // namespace

std::string AnimationClip::assetPathOf(const std::string& clip) {
  std::string file, part;
  // Paths ending in .json and references to a clip inside a model pass unchanged; other names get
  // the animations folder and the extension.
  if (clip.ends_with(".json") || Model::splitReference(clip, file, part)) return clip;
  return "animations/" + clip + ".json";
}

// Builds a clip from bone tracks already in memory, without the checks parse makes; it has no
// switches and no events. A track flagged hasRotation must bring at least one rotation key.
std::shared_ptr<const AnimationClip> AnimationClip::make(std::string name, float length, ClipWrap wrap,
                                                         std::vector<BoneTrack> bones) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = std::move(name);
  clip->length_ = length;
  clip->wrap_ = wrap;
  clip->bones_ = std::move(bones);
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::load(const std::string& assetPath) {
  AnimationModule* module = Runtime::current().module<AnimationModule>();
  if (module) {
    if (auto cached = module->cachedClip(assetPath)) return cached;
  }
  std::string file, part;
  if (Model::splitReference(assetPath, file, part)) {
    // A clip inside a model comes from the model asset and is not added to the module's clip
    // cache.
    const std::shared_ptr<const Model> model = Model::asset(file);
    std::shared_ptr<const AnimationClip> clip = model->clip(part);
    if (!clip) {
      // The error lists the clips the model does have, so a wrong name can be corrected from the
      // message alone.
      std::string names;
      for (const auto& c : model->clips()) names += (names.empty() ? "" : ", ") + c->name();
      throw DataError(file + ": no clip '" + part + "' (its clips: " + (names.empty() ? "none" : names) + ")");
    }
    return clip;
  }
  auto clip = read(Runtime::current().assetPath(assetPath), assetPath);
  // Cached after a successful read; a clip that fails to parse throws before this point.
  if (module) module->cacheClip(assetPath, clip);
  return clip;
}

// fullPath is what gets opened; assetPath serves for messages and as the fallback clip name.
std::shared_ptr<const AnimationClip> AnimationClip::read(const std::string& fullPath, const std::string& assetPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) throw DataError(assetPath + ": cannot open the clip file");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), assetPath);
}

void AnimationClip::preload(const std::string& clip) {
  if (clip.empty()) return;
  AnimationModule* module = Runtime::current().module<AnimationModule>();
  const std::string path = assetPathOf(clip);
  std::string file, part;
  // Nothing is started without a module to hold the result, for a path the module already knows,
  // or for a clip inside a model.
  if (!module || module->knowsClip(path) || Model::splitReference(path, file, part)) return;
  // Parsing looks up the types that events name; every type is made ready here first, so that
  // the reading thread only reads the registry.
  static const bool typesReady = [] { return !Registry::instance().all().empty(); }();
  (void)typesReady;
#if defined(__EMSCRIPTEN__)
  constexpr auto kReading = std::launch::deferred;  // no threads in the browser: read when first needed
#else
  constexpr auto kReading = std::launch::async;
#endif
  // The full path is resolved here, before the task starts, so the reading thread does not touch
  // Runtime. The module receives the future: dropping an async future would block until the read
  // finished. An exception thrown by read stays in the future until its result is taken.
  module->readingClip(path, std::async(kReading, &AnimationClip::read, Runtime::current().assetPath(path), path));
}

// Turns clip text into a finished clip or throws DataError; no half-filled clip is returned. The
// header values come first, then the bone, active, enabled and event lists, each of which may be
// absent.
std::shared_ptr<const AnimationClip> AnimationClip::parse(const std::string& text, const std::string& file) {
  Where where{file, ""};
  Json doc;
  try {
    checkNesting(text);
    doc = Json::parse(text);
  } catch (const DataError& e) {
    where.fail(e.what());
  } catch (const Json::parse_error& e) {
    where.fail(std::string("not valid JSON: ") + e.what());
  } catch (const Json::out_of_range& e) {  // a number beyond a double, such as 1e999
    where.fail(std::string("number out of range: ") + e.what());
  }
  // The nodes refer into doc, so doc has to outlive them; values kept in the clip are copied out.
  const DataNode root(&doc);
  if (!root.isObject()) where.fail("a clip file is one object");
  checkKeys(root, {"name", "length", "wrap", "bones", "active", "enabled", "events"}, where);

  auto clip = std::make_shared<AnimationClip>();
  guarded(where, [&] {
    // An unnamed clip takes its file path as its name, which later warnings show.
    clip->name_ = root.has("name") ? root["name"].asString() : file;
    if (!root.has("length")) where.fail("missing \"length\"");
    clip->length_ = root["length"].asFloat();
    // Zero is allowed: localTime then gives time 0 throughout, so the clip acts as a fixed pose.
    if (clip->length_ < 0.0f) where.fail("\"length\" must not be negative");
    const std::string wrap = root.has("wrap") ? root["wrap"].asString() : "clamp";
    if (wrap != "loop" && wrap != "clamp") where.fail("\"wrap\" is \"loop\" or \"clamp\", got \"" + wrap + "\"");
    clip->wrap_ = wrap == "loop" ? ClipWrap::Loop : ClipWrap::Clamp;
    return 0;
  });

  // Returns a node that does not exist when the key is absent, hence the exists() test in the
  // loops below; a value of another kind is an error.
  auto list = [&](const char* key) {
    const DataNode n = root[key];
    if (n.exists() && !n.isArray()) where.fail(std::string("\"") + key + "\" must be a list");
    return n;
  };
  const DataNode bones = list("bones");
  for (size_t i = 0; bones.exists() && i < bones.size(); ++i) {
    const DataNode t = bones[i];
    const Where w{file, trackName(t, "bone", i)};
    if (!t.isObject()) w.fail("expected an object");
    checkKeys(t, {"path", "position", "rotation", "scale"}, w);
    BoneTrack track;
    guarded(w, [&] {
      // An empty path stands for the animated object itself, as findBone resolves it.
      track.path = t.has("path") ? t["path"].asString() : "";
      if (t.has("position")) track.position = readVectorTrack(t["position"], {file, w.track + " position"});
      if (t.has("rotation")) track.rotation = readRotationTrack(t["rotation"], {file, w.track + " rotation"});
      if (t.has("scale")) track.scale = readVectorTrack(t["scale"], {file, w.track + " scale"});
      return 0;
    });
    track.hasPosition = t.has("position");
    // Set only once readRotationTrack has accepted the keys, so sampleRotation can rely on at
    // least one being there.
    track.hasRotation = t.has("rotation");
    track.hasScale = t.has("scale");
    clip->bones_.push_back(std::move(track));
  }
  const DataNode active = list("active");
  for (size_t i = 0; active.exists() && i < active.size(); ++i) {
    const DataNode t = active[i];
    const Where w{file, trackName(t, "active", i)};
    if (!t.isObject()) w.fail("expected an object");
    checkKeys(t, {"path", "keys"}, w);
    guarded(w, [&] {
      // Missing "keys" needs no check of its own, since readStepKeys refuses anything but a
      // non-empty list.
      clip->active_.push_back({t.has("path") ? t["path"].asString() : "", readStepKeys(t["keys"], w)});
      return 0;
    });
  }
  const DataNode enabled = list("enabled");
  for (size_t i = 0; enabled.exists() && i < enabled.size(); ++i) {
    const DataNode t = enabled[i];
    const Where w{file, trackName(t, "enabled", i)};
    if (!t.isObject()) w.fail("expected an object");
    checkKeys(t, {"path", "component", "keys"}, w);
    guarded(w, [&] {
      if (!t.has("component")) w.fail("missing \"component\"");
      const std::string type = t["component"].asString();
      // This lookup reads the type registry, possibly on the reading thread, which is why preload
      // readies the types beforehand.
      if (!Registry::instance().find(type)) w.fail("unknown component type '" + type + "'");
      clip->enabled_.push_back({t.has("path") ? t["path"].asString() : "", type, readStepKeys(t["keys"], w)});
      return 0;
    });
  }
  const DataNode events = list("events");
  for (size_t i = 0; events.exists() && i < events.size(); ++i) {
    const DataNode e = events[i];
    const Where w{file, "event " + std::to_string(i)};
    if (!e.isObject() || !e.has("time") || !e.has("method")) w.fail("expected {\"time\", \"method\", \"arg\"}");
    checkKeys(e, {"time", "method", "arg"}, w);
    guarded(w, [&] {
      clip->events_.push_back({e["time"].asFloat(), e["method"].asString(), readEventArg(e["arg"])});
      return 0;
    });
  }
  // Puts events in time order, so those within one pass fire in sequence; events at the same time
  // keep their order from the file.
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

// Maps running play time to a time inside the clip. With length 2, a play time of 5 gives 1 when
// looping and 2 when clamped.
float AnimationClip::localTime(double playTime, bool loop) const {
  // A speed product beyond a float (state speed times animator speed) makes the time infinite.
  if (length_ <= 0.0f || !std::isfinite(playTime)) return 0.0f;
  if (loop) {
    const double t = std::fmod(playTime, static_cast<double>(length_));
    // fmod keeps the sign of its input, so a negative time is shifted up by one length: -0.5 in a
    // clip of length 2 becomes 1.5.
    return static_cast<float>(t < 0.0 ? t + length_ : t);
  }
  return static_cast<float>(std::clamp(playTime, 0.0, static_cast<double>(length_)));
}

// Needs at least one key. Times outside the keys hold the first or last rotation; between two keys
// the rotation is interpolated along the arc.
Quaternion AnimationClip::sampleRotation(const BoneTrack& track, float t) const {
  const auto& keys = track.rotation;
  if (!(t > keys.front().time)) return keys.front().value;  // NaN too: no key lies after it
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The two returns above ensure there is one and that it has a
  // predecessor. With keys at 0, 1 and 3, t = 2 picks 1 and 3 and blends them halfway.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const RotationKey& k) { return x < k.time; });
  const RotationKey& b = *next;
  const RotationKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0.0f ? glm::slerp(a.value, b.value, (t - a.time) / span) : b.value;
}

// A value holds until the next key's time, and the first value also covers the time before it.
// With true at 0 and false at 1, t = 0.5 gives true and t = 1 gives false. The keys must be sorted
// and not empty.
bool AnimationClip::sampleStep(const std::vector<StepKey>& keys, float t) {
  bool value = keys.front().value;
  for (const StepKey& k : keys) {
    if (k.time > t) break;
    value = k.value;
  }
  return value;
}

// --- binding ----------------------------------------------------------------------------------

namespace {
Transform* findBone(GameObject& root, const std::string& path) {
  return path.empty() ? &root.transform() : root.transform().find(path);
}
}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root)
    : clip_(std::move(clip)), root_(root) {
  for (const BoneTrack& t : clip_->bones()) {
    Transform* bone = findBone(root, t.path);
    if (!bone) log::warning("clip '" + clip_->name() + "': no bone '" + t.path + "' below '" + root.name() + "'");
    // Added even when the bone is missing: bones_, active_ and enabled_ stay parallel to the
    // clip's tracks, and apply pairs them by index.
    bones_.emplace_back(bone);
  }
  for (const ActiveTrack& t : clip_->activeTracks()) {
    Transform* bone = findBone(root, t.path);
    active_.emplace_back(bone ? &bone->gameObject() : nullptr);
  }
  for (const EnabledTrack& t : clip_->enabledTracks()) {
    Transform* bone = findBone(root, t.path);
    // Stays empty when the object or the component is missing; apply skips such entries.
    enabled_.emplace_back(bone ? bone->gameObject().getComponent(t.component) : nullptr);
  }
}

// Writes the pose at clip time t. Full weight overwrites the local transform, while a smaller one
// blends from its current value: at weight 0.25 a bone at x = 0 with a clip value of 4 goes to x =
// 1. Blending several clips therefore depends on the order of the calls.
void ClipBinding::apply(float t, float weight) const {
  if (!clip_ || weight <= 0.0f) return;
  const bool full = weight >= 1.0f;
  const auto& tracks = clip_->bones();
  for (size_t i = 0; i < tracks.size(); ++i) {
    Transform* bone = bones_[i].get();
    // The bone was not found at binding, or has been destroyed since.
    if (!bone) continue;
    const BoneTrack& track = tracks[i];
    if (track.hasPosition) {
      const Vector3 p = track.position.evaluate(t);
      bone->setLocalPosition(full ? p : glm::mix(bone->localPosition(), p, weight));
    }
    if (track.hasRotation) {
      const Quaternion q = clip_->sampleRotation(track, t);
      bone->setLocalRotation(full ? q : glm::slerp(bone->localRotation(), q, weight));
    }
    if (track.hasScale) {
      const Vector3 s = track.scale.evaluate(t);
      bone->setLocalScale(full ? s : glm::mix(bone->localScale(), s, weight));
    }
  }
  // Switches follow whichever clip weighs more.
  if (weight < 0.5f) return;
  for (size_t i = 0; i < active_.size(); ++i) {
    GameObject* g = active_[i].get();
    if (!g) continue;
    const bool on = AnimationClip::sampleStep(clip_->activeTracks()[i].keys, t);
    // Called only on a change, so a steady track does not switch the object again each frame.
    if (g->activeSelf() != on) g->setActive(on);
  }
  for (size_t i = 0; i < enabled_.size(); ++i) {
    Component* c = enabled_[i].get();
    if (!c) continue;
    const bool on = AnimationClip::sampleStep(clip_->enabledTracks()[i].keys, t);
    if (c->enabled() != on) c->setEnabled(on);
  }
}

// Fires the events later than from and no later than to. Because from is left out and to is
// included, consecutive frames neither repeat nor miss an event on their border.
void ClipBinding::fireEvents(double from, double to, bool loop) const {
  if (!clip_ || clip_->events().empty() || !(to > from)) return;
  // An event may replace this binding (by playing another state): keep what the loop needs.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  // Copied to a local for the same reason as the clip: once callMethod has run, this binding's
  // members must not be used.
  const Ref<GameObject> rootRef = root_;
  GameObject* root = rootRef.get();
  if (!root) return;
  const double len = clip->length();
  const bool cycles = loop && len > 0.0;
  // A very short clip played fast can pass many loops in one frame: only the events of the last
  // kMaxLoopsPerFrame fire. Past 2^53 loops a double cannot count them: none fire.
  constexpr double kMaxLoopsPerFrame = 64.0;
  // Index of the pass that to falls in. With length 1, from 0.9 and to 2.1 the passes are 0 to 2,
  // and an event at 0.5 fires once, at 1.5.
  const double last = cycles ? std::floor(to / len) : 0.0;
  // Beyond that size adding 1 to k may not change it, and the loop below would not end. Written as
  // a negation so that NaN is turned away as well.
  if (!(last < 9.0e15)) return;
  // A from of -1, used for a fresh start, is raised to 0 so that counting begins at pass 0. With
  // last at 1000 it begins no earlier than 936.
  const double first = cycles ? std::max(std::floor(std::max(from, 0.0) / len), last - kMaxLoopsPerFrame) : 0.0;
  for (double k = first; k <= last; ++k) {
    for (const ClipEvent& e : clip->events()) {
      const double at = k * len + e.time;
      // The test for negative times matters on a fresh start: with from at -1, an event at -0.5
      // would otherwise count as passed.
      if (at < 0.0 || at <= from || at > to) continue;
      Component* target = nullptr;
      for (const auto& c : root->components()) {
        // The first component in the object's order that has the method receives the call; later
        // ones with the same method do not.
        if (c->type().method(e.method)) {
          target = c.get();
          break;
        }
      }
      if (!target) {
        log::warning("clip '" + clip->name() + "': no component of '" + root->name() + "' has a method '" + e.method +
                     "'");
        // An event without a receiver is reported and skipped, and the remaining events still
        // fire.
        continue;
      }
      if (trace::active()) {
        TraceEvent("animation_event").str("clip", clip->name()).str("method", e.method).str("object", root->name());
      }
      callMethod(*target, e.method, e.arg);
      // root is a plain pointer, so it may be used again only while rootRef still holds.
      if (!rootRef) return;  // the event destroyed the animated object
    }
  }
}

}  // namespace engine
