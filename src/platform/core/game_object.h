#pragma once
// GameObject: a named, tagged node of a scene's hierarchy holding an ordered list of
// components, the first of which is its Transform.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;
struct TypeInfo;
class GameObject;

namespace detail {
// Hierarchy edits on detached trees (loading and cloning), which must not run lifecycle calls.
struct Hierarchy {
  static void appendChild(GameObject& parent, std::unique_ptr<GameObject> child);
  static void setActiveFlag(GameObject& g, bool active);
};
}  // namespace detail

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating calls OnDisable on the subtree's enabled components and stops their routines;
  // activating calls Awake (the first time), then OnEnable, and queues Start.
  void setActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a component of a registered type; on an active object it is awoken and enabled at once.
  template <class T>
  T& addComponent();
  Component& addComponent(const TypeInfo& type);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  Component* getComponent(const std::string& typeName) const;

  // Visits this object and its descendants depth first, in child order.
  template <class F>
  void visit(F&& f);

 private:
  friend class Transform;
  friend class Runtime;
  friend class SceneLoader;
  friend class Scene;
  friend struct detail::Hierarchy;

  Component& attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void refreshActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> detachChild(GameObject& child);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the object joins a scene
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// --- template implementations -------------------------------------------------------------

namespace detail {
// `c` as a T, or null. A final type is that type exactly, which a type comparison tells more
// cheaply than dynamic_cast; scenes look components up by type many times a step.
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_final_v<T>) {
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
}  // namespace detail

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = detail::componentAs<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->visit([&](GameObject& g) {
    if (!includeInactive && !g.activeInHierarchy_ && g.scene_) return false;
    for (const auto& c : g.components_) {
      if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
    }
    return true;
  });
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (T* t = g->getComponent<T>()) return t;
  }
  return nullptr;
}

// f returns void, or bool: false skips the object's descendants.
template <class F>
void GameObject::visit(F&& f) {
  if constexpr (std::is_same_v<decltype(f(*this)), bool>) {
    if (!f(*this)) return;
  } else {
    f(*this);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f);
}

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return owner_->getComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return owner_->getComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
