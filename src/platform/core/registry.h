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
//       t.field("speed", &Spinner::speed, "turning rate about the up axis, degrees per second");
//       t.method("Reverse", &Spinner::Reverse);
//     }
//   };
//   ENGINE_COMPONENT(Spinner)   // in spinner.cpp
//
// Every field says what it means, with its unit and its range where it has them: `seams types`
// prints them as the level author's reference, and a test holds every registered type to it.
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
#include "platform/core/field_traits.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
struct TypeInfo;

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
  std::string description;                            // what it means, its unit and range
  std::function<std::string(const Component&)> show;  // the value as data would write it
  std::vector<FieldPart> parts;                       // the fields of a struct kind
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

  // `description`: what the field means, with its unit and range ("wait before the break,
  // seconds"); a field kept only because scene data names it says so.
  template <class F, class C>
  TypeBuilder& field(const char* name, F C::*member, const char* description = "") {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back({name, FieldTraits<F>::kind(),
                            [member](Component& c, const DataNode& n, LoadContext& ctx) {
                              FieldTraits<F>::read(static_cast<T&>(c).*member, n, ctx);
                            },
                            [member](Component& d, const Component& s, const RefRemap& r) {
                              FieldTraits<F>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, r);
                            },
                            description,
                            [member](const Component& c) { return showField<F>(static_cast<const T&>(c).*member); },
                            fieldParts<F>()});
    return *this;
  }

  // A field read and copied through accessors (for state kept behind setters).
  template <class F>
  TypeBuilder& property(const char* name, F (T::*getter)() const, void (T::*setter)(F), const char* description = "") {
    info_.fields.push_back(
        {name, FieldTraits<std::decay_t<F>>::kind(),
         [getter, setter](Component& c, const DataNode& n, LoadContext& ctx) {
           std::decay_t<F> v = (static_cast<T&>(c).*getter)();
           FieldTraits<std::decay_t<F>>::read(v, n, ctx);
           (static_cast<T&>(c).*setter)(v);
         },
         [getter, setter](Component& d, const Component& s, const RefRemap&) {
           (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
         },
         description,
         [getter](const Component& c) { return showField<std::decay_t<F>>((static_cast<const T&>(c).*getter)()); },
         fieldParts<std::decay_t<F>>()});
    return *this;
  }
  template <class F>
  TypeBuilder& property(const char* name, const F& (T::*getter)() const, void (T::*setter)(const F&),
                        const char* description = "") {
    info_.fields.push_back({name, FieldTraits<F>::kind(),
                            [getter, setter](Component& c, const DataNode& n, LoadContext& ctx) {
                              F v = (static_cast<T&>(c).*getter)();
                              FieldTraits<F>::read(v, n, ctx);
                              (static_cast<T&>(c).*setter)(v);
                            },
                            [getter, setter](Component& d, const Component& s, const RefRemap&) {
                              (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
                            },
                            description,
                            [getter](const Component& c) { return showField<F>((static_cast<const T&>(c).*getter)()); },
                            fieldParts<F>()});
    return *this;
  }

  template <class C>
  TypeBuilder& method(const char* name, void (C::*fn)()) {
    info_.methods.push_back(
        {name, ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C, class A>
  TypeBuilder& method(const char* name, void (C::*fn)(A)) {
    using Arg = std::decay_t<A>;
    ArgKind kind;
    if constexpr (std::is_same_v<Arg, bool>)
      kind = ArgKind::Bool;
    else if constexpr (std::is_same_v<Arg, int>)
      kind = ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>)
      kind = ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>)
      kind = ArgKind::String;
    else if constexpr (std::is_same_v<Arg, GameObject*>)
      kind = ArgKind::Object;
    else
      static_assert(sizeof(Arg) == 0, "methods take no argument or one bool, int, float, string or GameObject*");
    info_.methods.push_back({name, kind, [fn](Component& c, const MethodArg& a) {
                               T& self = static_cast<T&>(c);
                               if constexpr (std::is_same_v<Arg, bool>)
                                 (self.*fn)(a.b);
                               else if constexpr (std::is_same_v<Arg, int>)
                                 (self.*fn)(a.i);
                               else if constexpr (std::is_same_v<Arg, float>)
                                 (self.*fn)(a.f);
                               else if constexpr (std::is_same_v<Arg, std::string>)
                                 (self.*fn)(a.s);
                               else
                                 (self.*fn)(a.object);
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
  if constexpr (requires(TypeBuilder<T> & b) { T::Register(b); }) {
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
#define ENGINE_COMPONENT(Type)                                                             \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engineType_, __LINE__) = \
      ::engine::registerComponent<Type>(#Type);
// Same, under another name.
#define ENGINE_COMPONENT_NAMED(Type, Name)                                                 \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engineType_, __LINE__) = \
      ::engine::registerComponent<Type>(Name);

// --- GameObject templates needing the registry ----------------------------------------------

}  // namespace engine

#include "platform/core/game_object.h"

namespace engine {
template <class T>
T& GameObject::addComponent() {
  return static_cast<T&>(addComponent(typeOf<T>()));
}
}  // namespace engine
