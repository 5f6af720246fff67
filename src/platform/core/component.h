#pragma once
// Component: the base of every behaviour. A component lives on one GameObject and receives
// the lifecycle calls listed in docs/engine.md, in the frame order documented there.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;
class Runtime;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(const std::string& t) const;

  // Behaviour switch. Disabled components get no frame, physics-step or drawing calls; their
  // routines keep running (only deactivating or destroying the object stops those).
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  const TypeInfo& type() const { return *type_; }

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

  // --- Timed routines -------------------------------------------------------------------------
  // Runs the routine at once up to its first wait; it then resumes in the frame phase of that
  // wait. Starting on an inactive object logs a warning and returns an empty handle.
  RoutineHandle startRoutine(Routine routine, std::string name = {});
  // Starts a routine registered on this component's type under `name`.
  RoutineHandle startRoutine(const std::string& name);
  void stopRoutine(const RoutineHandle& handle);
  void stopRoutine(const std::string& name);
  void stopAllRoutines();

  // --- Delayed calls --------------------------------------------------------------------------
  // Calls the registered method `method` after `delay` seconds of game time (and then every
  // `repeatRate` seconds when that is positive). Survives disabling; dropped on destroy.
  void invoke(const std::string& method, float delay, float repeatRate = 0.0f);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;

  // --- Lifecycle hooks ------------------------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnJointBreak(float /*breakForce*/) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnGUI() {}
  virtual void OnAnimatorIK(int /*layer*/) {}
  virtual void OnParticleCollision(GameObject&) {}

  // Engine components with state beyond their registered fields copy it here when their
  // object is instantiated from a template.
  virtual void copyStateFrom(const Component& /*original*/) {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class SceneLoader;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
