#pragma once
// The two singleton bases of the game.
//
// SceneSingleton<T>::Instance() finds the one T of the loaded scenes on first use.
// PersistentSingleton<T> keeps the first T created for the whole process: a later copy
// destroys its own object as soon as it is created.
#include <string>

#include "platform/engine.h"

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (!_instance) {
      std::vector<T*> found = engine::findObjectsOfType<T>();
      if (!found.empty()) {
        _instance = found.front();
        if (found.size() > 1) {
          engine::log::error("There is more than one " + engine::typeOf<T>().name + " in the scene.");
        }
      }
    }
    return _instance.get();
  }

 protected:
  static inline engine::Ref<T> _instance;
};

template <class T>
class PersistentSingleton : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

  // Derived types that override Awake call this first and stop when it returns false.
  bool claimInstance() {
    if (instance_ && instance_.get() != this) {
      engine::destroy(gameObject());
      return false;
    }
    instance_ = static_cast<T*>(this);
    engine::dontDestroyOnLoad(gameObject());
    return true;
  }
  void Awake() override { claimInstance(); }

 private:
  static inline engine::Ref<T> instance_;
};
