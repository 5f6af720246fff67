#pragma once
// SoftBodyParticlePicker: lets the finger take hold of a soft body. On pointer down it casts a
// ray from the main camera through the pointer and takes the particle of its solver nearest to
// that ray within `radius` of it (world space); while the pointer is held the particle is pulled
// towards the point under the finger at the depth it was taken, and on release it is let go.
// Listeners and the scene's call lists hear of every pick and release
// ("onParticlePicked": [{"target": "@drag", "method": "PickUpObi"}]).
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"

namespace engine {

class SoftBodySolver;

class SoftBodyParticlePicker : public Component {
 public:
  Ref<SoftBodySolver> solver;  // empty: the solver on this object
  float radius = 0.3f;         // metres from the ray
  std::vector<ButtonCall> onParticlePicked;
  std::vector<ButtonCall> onParticleReleased;

  // Squared distance from the last touch-down's ray to the particle it found, the largest
  // float when no particle lay within `radius`.
  float closestDistance = std::numeric_limits<float>::max();
  int pickedParticle() const { return picked_; }

  // The particle nearest the ray within `radius`, or -1; sets closestDistance. Particles behind
  // the ray's origin do not count.
  int pick(const Ray& ray);

  using Listener = std::function<void(int particle)>;
  int addPickListener(Listener fn);
  int addReleaseListener(Listener fn);
  void removeListener(int id);

  void Update() override;
  void OnDisable() override;
  static void Register(TypeBuilder<SoftBodyParticlePicker>& t);

 private:
  SoftBodySolver* target() const;
  void release();
  void notify(bool pick, int particle);
  struct Entry {
    int id;
    bool pick;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextListener_ = 1;
  int picked_ = -1;
  float depth_ = 0.0f;  // along the ray, where the particle was taken
};

}  // namespace engine
