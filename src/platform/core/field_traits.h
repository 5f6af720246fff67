#pragma once
// Field kinds: how the registry reads a component's field from data and copies it into an
// instantiated copy. Numbers, flags, strings, vectors, rotations, colours, curves, enums (by
// name with ENGINE_ENUM), lists, references and plain structs with their own fields.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/data.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Component;
class GameObject;

// What the loader offers a field while it reads: reference resolution after every object of
// the file exists, and prefab templates.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Runs `resolve` once every object of the file has been built.
  virtual void defer(std::function<void()> resolve) = 0;
  virtual GameObject* resolveObject(const DataNode& ref) = 0;
  // The component `ref` names (by "component" type name and "index"), or else the first one on
  // the referenced object that `accepts`.
  virtual Component* resolveComponent(const DataNode& ref, const std::function<bool(const Component&)>& accepts) = 0;
  virtual GameObject* prefabTemplate(const std::string& name) = 0;
};

// Maps objects of an original hierarchy to their copies; anything else maps to itself.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual Object* map(Object* original) const = 0;
};

template <class E>
struct EnumNames {
  static constexpr bool defined = false;
};

template <class T, class = void>
struct FieldTraits;

// A value as a scene file would write it, for `seams types`; "-" for kinds that cannot say.
template <class F>
std::string showField(const F& v) {
  if constexpr (requires { FieldTraits<F>::show(v); })
    return FieldTraits<F>::show(v);
  else
    return "-";
}

namespace detail {
[[noreturn]] void fieldError(const std::string& expected, const DataNode& node);
// A value as a scene file would write it, for `seams types`.
std::string showNumber(double v);
std::string showFloats(const float* v, int n);
std::string showRotation(const Quaternion& q);
std::string showColor(const Color& c);
std::string showCurve(const AnimationCurve& c);
std::string showString(const std::string& s);
Quaternion readRotation(const DataNode& node);
Color readColor(const DataNode& node);
AnimationCurve readCurve(const DataNode& node);
template <int N>
glm::vec<N, float> readVec(const DataNode& node) {
  if (!node.isArray() || node.size() != static_cast<size_t>(N))
    fieldError("an array of " + std::to_string(N) + " numbers", node);
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = node[static_cast<size_t>(i)].asFloat();
  return v;
}
}  // namespace detail

template <class T>
struct PlainCopy {
  static void copy(T& dst, const T& src, const RefRemap&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
  static const char* kind() { return "bool"; }
  static void read(bool& v, const DataNode& n, LoadContext&) { v = n.asBool(); }
  static std::string show(bool v) { return v ? "true" : "false"; }
};
template <>
struct FieldTraits<int> : PlainCopy<int> {
  static const char* kind() { return "int"; }
  static void read(int& v, const DataNode& n, LoadContext&) { v = n.asInt(); }
  static std::string show(int v) { return std::to_string(v); }
};
template <>
struct FieldTraits<std::int64_t> : PlainCopy<std::int64_t> {
  static const char* kind() { return "int64"; }
  static void read(std::int64_t& v, const DataNode& n, LoadContext&) { v = n.asInt64(); }
  static std::string show(std::int64_t v) { return std::to_string(v); }
};
template <>
struct FieldTraits<float> : PlainCopy<float> {
  static const char* kind() { return "float"; }
  static void read(float& v, const DataNode& n, LoadContext&) { v = n.asFloat(); }
  static std::string show(float v) { return detail::showNumber(v); }
};
template <>
struct FieldTraits<double> : PlainCopy<double> {
  static const char* kind() { return "float"; }
  static void read(double& v, const DataNode& n, LoadContext&) { v = n.asDouble(); }
  static std::string show(double v) { return detail::showNumber(v); }
};
template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static const char* kind() { return "string"; }
  static void read(std::string& v, const DataNode& n, LoadContext&) { v = n.asString(); }
  static std::string show(const std::string& v) { return detail::showString(v); }
};
template <int N>
struct FieldTraits<glm::vec<N, float>> : PlainCopy<glm::vec<N, float>> {
  static const char* kind() { return N == 2 ? "vector2" : N == 3 ? "vector3" : "vector4"; }
  static void read(glm::vec<N, float>& v, const DataNode& n, LoadContext&) { v = detail::readVec<N>(n); }
  static std::string show(const glm::vec<N, float>& v) { return detail::showFloats(&v[0], N); }
};
template <>
struct FieldTraits<Quaternion> : PlainCopy<Quaternion> {
  static const char* kind() { return "rotation"; }
  static void read(Quaternion& v, const DataNode& n, LoadContext&) { v = detail::readRotation(n); }
  static std::string show(const Quaternion& v) { return detail::showRotation(v); }
};
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static const char* kind() { return "color"; }
  static void read(Color& v, const DataNode& n, LoadContext&) { v = detail::readColor(n); }
  static std::string show(const Color& v) { return detail::showColor(v); }
};
template <>
struct FieldTraits<AnimationCurve> : PlainCopy<AnimationCurve> {
  static const char* kind() { return "curve"; }
  static void read(AnimationCurve& v, const DataNode& n, LoadContext&) { v = detail::readCurve(n); }
  static std::string show(const AnimationCurve& v) { return detail::showCurve(v); }
};

// Enums: a number, or a name when the enum lists its names with ENGINE_ENUM.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
  static const char* kind() { return "enum"; }
  static void read(E& v, const DataNode& n, LoadContext&) {
    if constexpr (EnumNames<E>::defined) {
      if (n.isString()) {
        const std::string s = n.asString();
        for (const auto& [name, value] : EnumNames<E>::names()) {
          if (s == name) {
            v = value;
            return;
          }
        }
        std::string expected = "one of";
        for (const auto& entry : EnumNames<E>::names()) expected += std::string(" \"") + entry.first + "\"";
        detail::fieldError(expected, n);
      }
    }
    v = static_cast<E>(n.asInt());
  }
  static std::string show(E v) {
    if constexpr (EnumNames<E>::defined) {
      for (const auto& [name, value] : EnumNames<E>::names()) {
        if (value == v) return detail::showString(name);
      }
    }
    return std::to_string(static_cast<long long>(v));
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string kindName() { return std::string("list<") + FieldTraits<T>::kind() + ">"; }
  static const char* kind() {
    static const std::string k = kindName();
    return k.c_str();
  }
  static void read(std::vector<T>& v, const DataNode& n, LoadContext& ctx) {
    if (!n.isArray()) detail::fieldError("an array", n);
    v.clear();
    v.resize(n.size());  // sized once: deferred references point into the elements
    for (size_t i = 0; i < n.size(); ++i) FieldTraits<T>::read(v[i], n[i], ctx);
  }
  static void copy(std::vector<T>& dst, const std::vector<T>& src, const RefRemap& remap) {
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::copy(dst[i], src[i], remap);
  }
  static std::string show(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + showField<T>(v[i]);
    return out + "]";
  }
};

// References: {"ref": "id"}, {"ref": "id", "path": "Child/Grandchild", "component": "Type"},
// the short forms "@id" and "@id/Child/Grandchild", a template {"prefab": "name"}, or null.
template <class T>
struct FieldTraits<Ref<T>> {
  static const char* kind() {
    if constexpr (std::is_same_v<T, GameObject>)
      return "ref<GameObject>";
    else
      return "ref<component>";
  }
  static void read(Ref<T>& v, const DataNode& n, LoadContext& ctx) {
    v.reset();
    if (n.isNull()) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (n.isObject() && n.has("prefab")) {
        v = ctx.prefabTemplate(n["prefab"].asString());
        return;
      }
    }
    Ref<T>* slot = &v;
    LoadContext* c = &ctx;
    DataNode node = n;
    ctx.defer([slot, c, node] {
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = c->resolveObject(node);
      } else {
        Component* found = c->resolveComponent(node, [](const Component& x) {
          if constexpr (std::is_same_v<T, Component>)
            return true;
          else
            return dynamic_cast<const T*>(&x) != nullptr;
        });
        *slot = dynamic_cast<T*>(found);
      }
    });
  }
  static void copy(Ref<T>& dst, const Ref<T>& src, const RefRemap& remap) {
    dst = src.get() ? static_cast<T*>(remap.map(src.get())) : nullptr;
  }
  static std::string show(const Ref<T>& v) { return v.get() ? "(set)" : "null"; }
};

// A field of a plain struct nested in a component, as `seams types` lists it.
struct FieldPart {
  std::string name;
  std::string kind;
  std::string description;
};

// Plain structs nested in components: the struct declares `static void Fields(StructBuilder<S>&)`,
// each field with what it means, like a component's (see TypeBuilder::field).
template <class S>
class StructBuilder {
 public:
  struct Field {
    std::string name;
    std::function<void(S&, const DataNode&, LoadContext&)> read;
    std::function<void(S&, const S&, const RefRemap&)> copy;
    std::string kind;
    std::string description;
    std::function<std::string(const S&)> show;
  };
  template <class F>
  StructBuilder& field(const char* name, F S::*member, const char* description = "") {
    fields.push_back({name,
                      [member](S& s, const DataNode& n, LoadContext& ctx) { FieldTraits<F>::read(s.*member, n, ctx); },
                      [member](S& d, const S& s, const RefRemap& r) { FieldTraits<F>::copy(d.*member, s.*member, r); },
                      FieldTraits<F>::kind(), description, [member](const S& s) { return showField<F>(s.*member); }});
    return *this;
  }
  std::vector<Field> fields;
};

namespace detail {
void structFieldError(const std::string& key, const DataNode& node);
}

template <class S>
struct FieldTraits<S, std::void_t<decltype(S::Fields(std::declval<StructBuilder<S>&>()))>> {
  static const StructBuilder<S>& layout() {
    static const StructBuilder<S> b = [] {
      StructBuilder<S> builder;
      S::Fields(builder);
      return builder;
    }();
    return b;
  }
  static const char* kind() { return "struct"; }
  static void read(S& v, const DataNode& n, LoadContext& ctx) {
    if (!n.isObject()) detail::fieldError("an object", n);
    for (const std::string& key : n.keys()) {
      bool found = false;
      for (const auto& f : layout().fields) {
        if (f.name == key) {
          f.read(v, n[key], ctx);
          found = true;
          break;
        }
      }
      if (!found) detail::structFieldError(key, n);
    }
  }
  static void copy(S& dst, const S& src, const RefRemap& remap) {
    for (const auto& f : layout().fields) f.copy(dst, src, remap);
  }
  static std::string show(const S& v) {
    std::string out = "{";
    for (const auto& f : layout().fields)
      out += (out.size() > 1 ? ", " : "") + detail::showString(f.name) + ": " + f.show(v);
    return out + "}";
  }
  static std::vector<FieldPart> parts() {
    std::vector<FieldPart> out;
    for (const auto& f : layout().fields) out.push_back({f.name, f.kind, f.description});
    return out;
  }
};

// The fields of a struct kind (or of a list of one); none for the other kinds.
template <class F>
std::vector<FieldPart> fieldParts() {
  if constexpr (requires { FieldTraits<F>::parts(); })
    return FieldTraits<F>::parts();
  else if constexpr (requires(F v) {
                       v.size();
                       typename F::value_type;
                     } &&
                     !std::is_same_v<F, std::string>)
    return fieldParts<typename F::value_type>();
  else
    return {};
}

}  // namespace engine

// Lists an enum's names for data files: ENGINE_ENUM(ForceMode, {"Force", ForceMode::Force}, ...)
// at global scope.
#define ENGINE_ENUM(E, ...)                                           \
  template <>                                                         \
  struct engine::EnumNames<E> {                                       \
    static constexpr bool defined = true;                             \
    static std::span<const std::pair<const char*, E>> names() {       \
      static const std::pair<const char*, E> table[] = {__VA_ARGS__}; \
      return table;                                                   \
    }                                                                 \
  };
