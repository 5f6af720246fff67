/*
 * Builds and tears down the nodes of the object tree and carries activation changes down it.
 * Components enter through attach, which the constructor uses to put the Transform first and
 * addComponent uses for later ones. Without a scene, addComponent and setActive change only the
 * object's own state; once scene_ is set, they also involve the current Runtime, which activates
 * or deactivates the components.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  attach(std::move(t), typeOf<Transform>());
}

GameObject::~GameObject() {
  // Children first, then components in reverse order, so that no component outlives the
  // objects it sits above.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Component& GameObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  c->owner_ = this;
  c->type_ = &type;
  components_.push_back(std::move(c));
  return *components_.back();
}

Component& GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) throw std::logic_error("type " + type.name + " cannot be added as a component");
  Component& c = attach(type.create(), type);
  if (scene_) {
    Runtime& rt = Runtime::current();
    rt.structureChanged();
    // The reference survives hooks that add components: the vector may move its pointers, but not
    // the components they own.
    if (activeInHierarchy_) rt.activate(c);
  }
  return c;
}

Component* GameObject::getComponent(const std::string& typeName) const {
  for (const auto& c : components_) {
    if (c->type_->name == typeName) return c.get();
  }
  return nullptr;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  TraceEvent("object_active").str("name", name_).flag("active", active);
  if (!scene_) return;
  // A root counts as having an active parent. Switching on a child of an inactive parent gives
  // false && true, still false, so its flag changes but nothing is activated.
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Set before the calls below, so that a hook calling setActive compares against the new state.
  activeInHierarchy_ = now;
  Runtime& rt = Runtime::current();
  // Indices, not iterators: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != now) return;  // a hook switched the object back
    if (now)
      rt.activate(*components_[i]);
    else
      rt.deactivate(*components_[i]);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy_ != now) return;
    children_[i]->refreshActiveInHierarchy(now);
  }
}

void detail::Hierarchy::appendChild(GameObject& parent, std::unique_ptr<GameObject> child) {
  child->parent_ = &parent;
  parent.children_.push_back(std::move(child));
}

void detail::Hierarchy::setActiveFlag(GameObject& g, bool active) { g.activeSelf_ = active; }

// Hands ownership to the caller, so dropping the result destroys the subtree. The child must be
// directly in children_, because the search result is used unchecked. Its scene_ and active flags
// stay as they were.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
  std::unique_ptr<GameObject> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

}  // namespace engine
