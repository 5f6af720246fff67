#pragma once
// The type registry. Every component type registers, once, its name, its fields under the
// names that data files use, its callable methods and its routines. Scenes, prefabs, animation
// events, interface buttons, delayed calls and routines started by name all go through it.
//
//   class Spinner : public engine::Component {
//    public:
//     float speed = 90.0f;
//     void Update() override;
//     void Reverse() { speed = -speed; }
//     static void Register(engine::TypeBuilder<Spinner>& t) {
//       t.field("speed", &Spinner::speed);
//       t.method("Reverse", &Spinner::Reverse);
//     }
//   };
//   ENGINE_COMPONENT(Spinner)   // in spinner.cpp
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/data.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
struct TypeInfo;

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

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodArg {
  ArgKind kind = ArgKind::None;
  bool b = false;
  int i = 0;
  float f = 0.0f;
  std::string s;
  GameObject* object = nullptr;
};

struct FieldInfo {
  std::string name;
  std::string kind;
  std::function<void(Component&, const DataNode&, LoadContext&)> read;
  std::function<void(Component&, const Component&, const RefRemap&)> copy;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

struct RoutineInfo {
  std::string name;
  std::function<Routine(Component&)> start;
};

// Per-frame hooks a type overrides; types without them cost nothing in those phases.
enum HookBits : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookOnGUI = 1u << 3,
  kHookContacts = 1u << 4,  // any of the collision or trigger calls
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;                       // own and inherited
  std::vector<MethodInfo> methods;
  std::vector<RoutineInfo> routines;
  std::uint32_t hooks = 0;
  std::function<bool(const Component&)> isInstance;
  // Fields and methods are filled in on first use, once every type has registered, so that a
  // type may inherit from a base registered in another file.
  std::function<void()> build;
  bool built = false;
  const TypeInfo& ready();

  const FieldInfo* field(const std::string& n) const;
  const MethodInfo* method(const std::string& n) const;
  const RoutineInfo* routine(const std::string& n) const;
};

class Registry {
 public:
  static Registry& instance();
  void add(TypeInfo* type);
  const TypeInfo* find(const std::string& name) const;
  std::vector<const TypeInfo*> all() const;

 private:
  std::map<std::string, TypeInfo*> types_;
};

// Calls a registered method by name. Unknown names, argument mismatches and calls nested more
// than 64 deep (a cycle wired in data) are logged and return false.
bool callMethod(Component& target, const std::string& method, const MethodArg& arg = {});

// --- field kinds -----------------------------------------------------------------------------

template <class E>
struct EnumNames {
  static constexpr bool defined = false;
};

template <class T, class = void>
struct FieldTraits;

namespace detail {
[[noreturn]] void fieldError(const std::string& expected, const DataNode& node);
Quaternion readRotation(const DataNode& node);
Color readColor(const DataNode& node);
AnimationCurve readCurve(const DataNode& node);
template <int N>
glm::vec<N, float> readVec(const DataNode& node) {
  if (!node.isArray() || node.size() != static_cast<size_t>(N)) fieldError("an array of " + std::to_string(N) + " numbers", node);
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
};
template <>
struct FieldTraits<int> : PlainCopy<int> {
  static const char* kind() { return "int"; }
  static void read(int& v, const DataNode& n, LoadContext&) { v = n.asInt(); }
};
template <>
struct FieldTraits<std::int64_t> : PlainCopy<std::int64_t> {
  static const char* kind() { return "int64"; }
  static void read(std::int64_t& v, const DataNode& n, LoadContext&) { v = n.asInt64(); }
};
template <>
struct FieldTraits<float> : PlainCopy<float> {
  static const char* kind() { return "float"; }
  static void read(float& v, const DataNode& n, LoadContext&) { v = n.asFloat(); }
};
template <>
struct FieldTraits<double> : PlainCopy<double> {
  static const char* kind() { return "float"; }
  static void read(double& v, const DataNode& n, LoadContext&) { v = n.asDouble(); }
};
template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static const char* kind() { return "string"; }
  static void read(std::string& v, const DataNode& n, LoadContext&) { v = n.asString(); }
};
template <int N>
struct FieldTraits<glm::vec<N, float>> : PlainCopy<glm::vec<N, float>> {
  static const char* kind() { return N == 2 ? "vector2" : N == 3 ? "vector3" : "vector4"; }
  static void read(glm::vec<N, float>& v, const DataNode& n, LoadContext&) { v = detail::readVec<N>(n); }
};
template <>
struct FieldTraits<Quaternion> : PlainCopy<Quaternion> {
  static const char* kind() { return "rotation"; }
  static void read(Quaternion& v, const DataNode& n, LoadContext&) { v = detail::readRotation(n); }
};
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static const char* kind() { return "color"; }
  static void read(Color& v, const DataNode& n, LoadContext&) { v = detail::readColor(n); }
};
template <>
struct FieldTraits<AnimationCurve> : PlainCopy<AnimationCurve> {
  static const char* kind() { return "curve"; }
  static void read(AnimationCurve& v, const DataNode& n, LoadContext&) { v = detail::readCurve(n); }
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
};

// References: {"ref": "id"}, {"ref": "id", "path": "Child/Grandchild", "component": "Type"},
// the short forms "@id" and "@id/Child/Grandchild", a template {"prefab": "name"}, or null.
template <class T>
struct FieldTraits<Ref<T>> {
  static const char* kind() {
    if constexpr (std::is_same_v<T, GameObject>) return "ref<GameObject>";
    else return "ref<component>";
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
          if constexpr (std::is_same_v<T, Component>) return true;
          else return dynamic_cast<const T*>(&x) != nullptr;
        });
        *slot = dynamic_cast<T*>(found);
      }
    });
  }
  static void copy(Ref<T>& dst, const Ref<T>& src, const RefRemap& remap) {
    dst = src.get() ? static_cast<T*>(remap.map(src.get())) : nullptr;
  }
};

// Plain structs nested in components: the struct declares `static void Fields(StructBuilder<S>&)`.
template <class S>
class StructBuilder {
 public:
  struct Field {
    std::string name;
    std::function<void(S&, const DataNode&, LoadContext&)> read;
    std::function<void(S&, const S&, const RefRemap&)> copy;
  };
  template <class F>
  StructBuilder& field(const char* name, F S::*member) {
    fields.push_back({name,
                      [member](S& s, const DataNode& n, LoadContext& ctx) { FieldTraits<F>::read(s.*member, n, ctx); },
                      [member](S& d, const S& s, const RefRemap& r) { FieldTraits<F>::copy(d.*member, s.*member, r); }});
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
};

// --- registration ------------------------------------------------------------------------------

template <class T>
struct TypeSlot {
  static inline TypeInfo* info = nullptr;
};

template <class T>
const TypeInfo& typeOf() {
  if (!TypeSlot<T>::info) throw std::logic_error("component type used before it was registered");
  return TypeSlot<T>::info->ready();
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Brings in the fields, methods and routines of a registered base type.
  template <class Base>
  TypeBuilder& inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    const TypeInfo& b = typeOf<Base>();
    info_.fields.insert(info_.fields.end(), b.fields.begin(), b.fields.end());
    info_.methods.insert(info_.methods.end(), b.methods.begin(), b.methods.end());
    info_.routines.insert(info_.routines.end(), b.routines.begin(), b.routines.end());
    return *this;
  }

  template <class F, class C>
  TypeBuilder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(
        {name, FieldTraits<F>::kind(),
         [member](Component& c, const DataNode& n, LoadContext& ctx) {
           FieldTraits<F>::read(static_cast<T&>(c).*member, n, ctx);
         },
         [member](Component& d, const Component& s, const RefRemap& r) {
           FieldTraits<F>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, r);
         }});
    return *this;
  }

  // A field read and copied through accessors (for state kept behind setters).
  template <class F>
  TypeBuilder& property(const char* name, F (T::*getter)() const, void (T::*setter)(F)) {
    info_.fields.push_back({name, FieldTraits<std::decay_t<F>>::kind(),
                            [getter, setter](Component& c, const DataNode& n, LoadContext& ctx) {
                              std::decay_t<F> v = (static_cast<T&>(c).*getter)();
                              FieldTraits<std::decay_t<F>>::read(v, n, ctx);
                              (static_cast<T&>(c).*setter)(v);
                            },
                            [getter, setter](Component& d, const Component& s, const RefRemap&) {
                              (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
                            }});
    return *this;
  }
  template <class F>
  TypeBuilder& property(const char* name, const F& (T::*getter)() const, void (T::*setter)(const F&)) {
    info_.fields.push_back({name, FieldTraits<F>::kind(),
                            [getter, setter](Component& c, const DataNode& n, LoadContext& ctx) {
                              F v = (static_cast<T&>(c).*getter)();
                              FieldTraits<F>::read(v, n, ctx);
                              (static_cast<T&>(c).*setter)(v);
                            },
                            [getter, setter](Component& d, const Component& s, const RefRemap&) {
                              (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
                            }});
    return *this;
  }

  template <class C>
  TypeBuilder& method(const char* name, void (C::*fn)()) {
    info_.methods.push_back({name, ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C, class A>
  TypeBuilder& method(const char* name, void (C::*fn)(A)) {
    using Arg = std::decay_t<A>;
    ArgKind kind;
    if constexpr (std::is_same_v<Arg, bool>) kind = ArgKind::Bool;
    else if constexpr (std::is_same_v<Arg, int>) kind = ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>) kind = ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>) kind = ArgKind::String;
    else if constexpr (std::is_same_v<Arg, GameObject*>) kind = ArgKind::Object;
    else static_assert(sizeof(Arg) == 0, "methods take no argument or one bool, int, float, string or GameObject*");
    info_.methods.push_back({name, kind, [fn](Component& c, const MethodArg& a) {
                               T& self = static_cast<T&>(c);
                               if constexpr (std::is_same_v<Arg, bool>) (self.*fn)(a.b);
                               else if constexpr (std::is_same_v<Arg, int>) (self.*fn)(a.i);
                               else if constexpr (std::is_same_v<Arg, float>) (self.*fn)(a.f);
                               else if constexpr (std::is_same_v<Arg, std::string>) (self.*fn)(a.s);
                               else (self.*fn)(a.object);
                             }});
    return *this;
  }

  template <class C>
  TypeBuilder& routine(const char* name, Routine (C::*fn)()) {
    info_.routines.push_back({name, [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
const TypeInfo& registerComponent(const char* name) {
  static_assert(std::is_base_of_v<Component, T>);
  if (TypeSlot<T>::info) return *TypeSlot<T>::info;
  auto* info = new TypeInfo();  // lives for the process, like the registry
  info->name = name;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info->create = [] { return std::unique_ptr<Component>(new T()); };
  }
  info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) info->hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) info->hooks |= kHookLateUpdate;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) info->hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) info->hooks |= kHookOnGUI;
  using TriggerCall = void (Component::*)(Collider&);
  using CollisionCall = void (Component::*)(const Collision&);
  if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall> ||
      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall> ||
      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall> ||
      !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall> ||
      !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall> ||
      !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>)
    info->hooks |= kHookContacts;
  TypeSlot<T>::info = info;
  if constexpr (requires(TypeBuilder<T>& b) { T::Register(b); }) {
    info->build = [info] {
      TypeBuilder<T> builder(*info);
      T::Register(builder);
    };
  }
  Registry::instance().add(info);
  return *info;
}

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type under its class name. Use once, in the type's .cpp file.
#define ENGINE_COMPONENT(Type) \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engineType_, __LINE__) = ::engine::registerComponent<Type>(#Type);
// Same, under another name.
#define ENGINE_COMPONENT_NAMED(Type, Name) \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engineType_, __LINE__) = ::engine::registerComponent<Type>(Name);

// Lists an enum's names for data files: ENGINE_ENUM(ForceMode, {"Force", ForceMode::Force}, ...)
// at global scope.
#define ENGINE_ENUM(E, ...)                                                          \
  template <>                                                                        \
  struct engine::EnumNames<E> {                                                      \
    static constexpr bool defined = true;                                            \
    static std::span<const std::pair<const char*, E>> names() {                      \
      static const std::pair<const char*, E> table[] = {__VA_ARGS__};                \
      return table;                                                                  \
    }                                                                                \
  };

// --- GameObject templates needing the registry ----------------------------------------------

}  // namespace engine

#include "platform/core/game_object.h"

namespace engine {
template <class T>
T& GameObject::addComponent() {
  return static_cast<T&>(addComponent(typeOf<T>()));
}
}  // namespace engine
