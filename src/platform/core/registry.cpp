/*
 * Keeps component types by name, fills in a type's fields and methods when it is first looked up,
 * and calls methods by name on components. Registration has to come before lookup, because
 * building one type may look up and build its base on the way. The detail helpers turn data nodes
 * into rotations, colours and curves, throwing DataError on a shape they don't accept, and turn
 * values back into text.
 */
#include "platform/core/registry.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

const TypeInfo& TypeInfo::ready() {
  if (!built) {
    // Set before the build runs, so that a lookup of this same type from inside its own build
    // returns at once instead of recursing.
    built = true;
    if (build) build();
  }
  return *this;
}

const FieldInfo* TypeInfo::field(const std::string& n) const {
  // The first match wins, so with a repeated name the entry added earlier hides the later one. The
  // pointer refers into the vector and holds only while the list is unchanged.
  for (const auto& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::method(const std::string& n) const {
  for (const auto& m : methods) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

const RoutineInfo* TypeInfo::routine(const std::string& n) const {
  for (const auto& r : routines) {
    if (r.name == n) return &r;
  }
  return nullptr;
}

Registry& Registry::instance() {
  // Created on the first call, so types registering during static initialisation find it ready
  // whatever order the source files are initialised in.
  static Registry r;
  return r;
}

// Stores the pointer without taking ownership; a second type under the same name replaces the
// first.
void Registry::add(TypeInfo* type) { types_[type->name] = type; }

const TypeInfo* Registry::find(const std::string& name) const {
  auto it = types_.find(name);
  if (it == types_.end()) return nullptr;
  return &it->second->ready();
}

std::vector<const TypeInfo*> Registry::all() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, t] : types_) out.push_back(&t->ready());
  return out;
}

namespace {
// Data can wire calls into a cycle (a button whose onClick clicks itself, two buttons clicking
// each other): calls nested deeper than this are refused instead of overflowing the stack.
constexpr int kMaxCallDepth = 64;
int callDepth = 0;
}  // namespace

bool callMethod(Component& target, const std::string& method, const MethodArg& arg) {
  // Checked before the method lookup, so the 65th nested call is refused while the 64 around it
  // carry on.
  if (callDepth >= kMaxCallDepth) {
    log::error("method '" + method + "' on " + target.type().name + " of '" + target.gameObject().name() +
               "' not called: calls nested " + std::to_string(kMaxCallDepth) + " deep, a cycle in the data?");
    return false;
  }
  const MethodInfo* m = target.type().method(method);
  if (!m) {
    log::warning("no method '" + method + "' on " + target.type().name + " of '" + target.gameObject().name() + "'");
    return false;
  }
  // A method without a parameter accepts any argument and ignores it. Otherwise the kinds must be
  // equal, with no conversion: an Int sent to a Float method is refused.
  if (m->arg != arg.kind && m->arg != ArgKind::None) {
    log::warning("method '" + method + "' on " + target.type().name + " called with the wrong kind of argument");
    return false;
  }
  // Restores the count in a destructor, so a method that throws doesn't leave the depth raised for
  // later calls.
  struct Depth {
    Depth() { ++callDepth; }
    ~Depth() { --callDepth; }
  } depth;
  m->call(target, arg);
  return true;
}

namespace detail {

void fieldError(const std::string& expected, const DataNode& node) {
  throw DataError("expected " + expected + ", got " + node.describe());
}

void structFieldError(const std::string& key, const DataNode&) { throw DataError("unknown field '" + key + "'"); }

Quaternion readRotation(const DataNode& n) {
  if (n.isArray() && n.size() == 3) return eulerDegrees(readVec<3>(n));
  if (n.isObject() && n.has("euler")) return eulerDegrees(readVec<3>(n["euler"]));
  if (n.isObject() && n.has("quat")) {
    const Vector4 v = readVec<4>(n["quat"]);
    // Data lists x, y, z, w, but this constructor takes w first.
    const Quaternion q(v.w, v.x, v.y, v.z);
    // Has to precede normalize, which would divide by a length near zero.
    if (glm::length(q) < 1e-6f) fieldError("a non-zero quaternion", n);
    return glm::normalize(q);
  }
  fieldError("Euler degrees [x, y, z], {\"euler\": [x, y, z]} or {\"quat\": [x, y, z, w]}", n);
}

std::string showNumber(double v) {
  char buf[32];
  // Six significant digits hide float noise: 0.1f, widened to double, prints as 0.1.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string showFloats(const float* v, int n) {
  std::string out = "[";
  for (int i = 0; i < n; ++i) out += (i ? ", " : "") + showNumber(v[i]);
  return out + "]";
}

std::string showRotation(const Quaternion& q) {
  const Vector3 e = toEulerDegrees(q);
  return showFloats(&e[0], 3);
}

std::string showColor(const Color& c) {
  const float v[4] = {c.r, c.g, c.b, c.a};
  return showFloats(v, 4);
}

std::string showCurve(const AnimationCurve& c) {
  std::string out = "[";
  for (size_t i = 0; i < c.keys().size(); ++i) {
    const float k[2] = {c.keys()[i].time, c.keys()[i].value};
    out += (i ? ", " : "") + showFloats(k, 2);
  }
  return out + "]";
}

std::string showString(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    // Puts a backslash before quotes and backslashes, so a"b is shown as "a\"b".
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

Color readColor(const DataNode& n) {
  if (n.isString()) {
    bool ok = false;
    const Color c = Color::fromHex(n.asString(), &ok);
    if (!ok) fieldError("a colour \"#rrggbb\" or \"#rrggbbaa\"", n);
    return c;
  }
  if (n.isArray() && (n.size() == 3 || n.size() == 4)) {
    Color c;
    c.r = n[0].asFloat();
    c.g = n[1].asFloat();
    c.b = n[2].asFloat();
    // A three-element list is opaque. List components are taken as given, without clamping to
    // 0..1.
    c.a = n.size() == 4 ? n[3].asFloat() : 1.0f;
    return c;
  }
  fieldError("a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"", n);
}

// [[t, v], [t, v, in, out], ...] or {"keys": [{"time", "value", "in", "out"}, ...]}
AnimationCurve readCurve(const DataNode& n) {
  const DataNode keys = n.isObject() ? n["keys"] : n;
  if (!keys.isArray()) fieldError("a curve: a list of keys", n);
  std::vector<Keyframe> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    const DataNode k = keys[i];
    Keyframe f;
    if (k.isArray() && (k.size() == 2 || k.size() == 4)) {
      f.time = k[0].asFloat();
      f.value = k[1].asFloat();
      // A two-element key leaves both tangents at the Keyframe defaults; in the object form each
      // tangent may be omitted separately.
      if (k.size() == 4) {
        f.inTangent = k[2].asFloat();
        f.outTangent = k[3].asFloat();
      }
    } else if (k.isObject()) {
      f.time = k["time"].asFloat();
      f.value = k["value"].asFloat();
      if (k.has("in")) f.inTangent = k["in"].asFloat();
      if (k.has("out")) f.outTangent = k["out"].asFloat();
    } else {
      fieldError("a key [time, value] or [time, value, in, out]", k);
    }
    out.push_back(f);
  }
  return AnimationCurve(std::move(out));
}

}  // namespace detail

}  // namespace engine
