#pragma once
// Every engine object (game objects and components) is owned by exactly one place: a scene,
// a parent object or an asset cache. Everything else holds a weak handle, Ref<T>, which tests
// false once its target has been destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Lifeline {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A number unique for the process, stable for the object's life.
  std::uint64_t instanceId() const { return id_; }

  // True from the Destroy call (or the start of scene unload) until the object is gone.
  bool isBeingDestroyed() const { return destroying_; }

 protected:
  friend class Runtime;
  friend class GameObject;
  template <class T>
  friend class Ref;
  const std::shared_ptr<detail::Lifeline>& lifeline() const { return life_; }
  void markDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<detail::Lifeline> life_;
  std::uint64_t id_;
  bool destroying_ = false;
};

// A weak handle to an engine object. `if (ref)` is false once the object is destroyed (at the
// end of the frame in which Destroy was called, as the object lives until then).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) life_ = static_cast<const Object*>(target)->lifeline();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_) {}

  T* get() const { return life_ && life_->target ? static_cast<T*>(life_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() { life_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Lifeline> life_;
};

// Checked downcast of a reference; empty when the target is of another type.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
