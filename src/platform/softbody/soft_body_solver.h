#pragma once
// SoftBodySolver: simulates the soft bodies that join it. Their particles are numbered in the
// order the bodies joined and stored in the solver's own space (its object's local space); they
// collide with every solid collider of the rigid world, the rag doll's included, and push the
// rigid bodies they touch. The solver moves only when a SoftBodyFixedUpdater steps it, and not
// while it is disabled.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class SoftBody;

class SoftBodySolver : public Component {
 public:
  SoftBodySolver();
  ~SoftBodySolver() override;

  int particleCount() const { return static_cast<int>(positions_.size()); }
  // Positions and velocities as the solver stores them, in its own space.
  const std::vector<Vector3>& positions() const { return positions_; }
  const std::vector<Vector3>& velocities() const { return velocities_; }
  Vector3 worldPosition(int particle) const;
  Vector3 worldVelocity(int particle) const;
  // The body owning a particle, or null for an index out of range.
  SoftBody* bodyOf(int particle) const;

  // Pulls one particle towards a world point with a critically damped spring until released
  // (one particle at a time; a new grab replaces the old).
  void grab(int particle, const Vector3& worldTarget);
  void moveGrab(const Vector3& worldTarget);
  void releaseGrab();
  int grabbedParticle() const { return grabbed_; }

  // Advances every body by dt in `substeps` equal steps (1 to kMaxSubsteps).
  static constexpr int kMaxSubsteps = 32;
  void step(float dt, int substeps);
  // Steps taken since the solver was made, substeps counted one by one.
  std::uint64_t stepCount() const { return stepCount_; }
  // Seconds every solver of the process has spent in Bullet's soft-body steps: with the rigid
  // world's step time, the physics share of a frame that the bench divides by.
  static double bulletSeconds();

  void OnDestroy() override;
  static void Register(TypeBuilder<SoftBodySolver>& t);

  struct Impl;

 private:
  friend class SoftBody;
  // Builds the body's simulation from its shape; false (with the reason) when the physics world
  // is missing or the simulation refuses it.
  bool add(SoftBody& body, std::string& why);
  void remove(SoftBody& body);
  void setPinned(SoftBody& body, int particle, bool pinned);
  void refresh();

  std::unique_ptr<Impl> impl_;
  std::vector<Vector3> positions_, velocities_;
  int grabbed_ = -1;
  Vector3 grabTarget_{0.0f};
  std::uint64_t stepCount_ = 0;
};

}  // namespace engine
