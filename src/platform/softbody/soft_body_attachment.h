#pragma once
// SoftBodyAttachment: ties a rigid body to the particles of a soft body nearest to this object,
// `delay` seconds of game time after it starts (a doll's hand to the end of a rope once the doll
// has taken its pose, a sign to a cloth's corner). "Cut" lets them go; so does disabling it.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody.h"

namespace engine {

class SoftBody;

class SoftBodyAttachment : public Component {
 public:
  Ref<SoftBody> softBody;
  Ref<Rigidbody> body;    // empty: the nearest rigid body on this object or an ancestor
  int particles = 3;      // how many of the soft body's particles, the nearest to this object
  float delay = 0.0f;     // seconds after the start
  bool atCentre = false;  // to the body's centre of mass (a small body such as a hand is held far
                          // better there) instead of where the particles are

  const std::vector<int>& attached() const { return attached_; }
  bool tied() const { return tied_; }
  void tie();
  void cut();

  void Start() override;
  void Update() override;
  void OnDisable() override { cut(); }
  static void Register(TypeBuilder<SoftBodyAttachment>& t);

 private:
  std::vector<int> attached_;
  bool tied_ = false;
  float waited_ = 0.0f;
};

}  // namespace engine
