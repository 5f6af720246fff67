#pragma once
// SoftBody: its object's mesh as a deformable body. Each distinct vertex position becomes one
// particle; the triangle edges become springs. A volume body keeps its enclosed volume, a cloth
// only its surface. The body joins the SoftBodySolver named in `solver` (or the nearest one on
// its object or an ancestor) when enabled, and draws itself by writing its particles into its
// MeshFilter's own mesh every frame. Settings are read when it joins; a bad mesh or setting is
// refused with a logged error naming the object, and the body then stays out of the solver.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody.h"

namespace engine {

class Mesh;
class SoftBodySolver;

enum class SoftBodyKind { Volume, Cloth };

// A mesh welded into particles: what a soft body is built from, in the mesh's own space.
struct SoftBodyShape {
  std::vector<Vector3> particles;
  std::vector<int> triangles;       // three particle indices each
  std::vector<int> vertexParticle;  // the particle of each mesh vertex, to draw the mesh back
  float volume = 0.0f;              // enclosed, in the mesh's units cubed

  // Welds coinciding vertices and checks the result. Triangles whose corners weld together
  // (the seams and poles of a closed mesh) are dropped; a triangle on a line, an index out of
  // range, a non-finite position, too few or too many particles, and a volume body enclosing no
  // volume are refused: false, with the reason in `why`.
  static bool build(const Mesh& mesh, SoftBodyKind kind, SoftBodyShape& out, std::string& why);
};

class SoftBody : public Component {
 public:
  static constexpr int kMinVolumeParticles = 4;
  static constexpr int kMaxParticles = 4096;

  SoftBodyKind kind = SoftBodyKind::Volume;
  Ref<SoftBodySolver> solver;        // empty: the nearest solver on this object or an ancestor
  float mass = 1.0f;                 // kilograms, spread evenly over the particles
  float stiffness = 0.9f;            // of the springs, 0..1
  float shapeMatching = 0.0f;        // pull back towards the rest shape, 0..1 (above 0 it trembles at rest)
  float pressure = 20.0f;            // inner over-pressure of a volume body: what keeps a ball round
  float volumeStiffness = 20.0f;     // how hard a volume body keeps its volume
  float damping = 0.1f;              // 0..1
  float friction = 0.5f;             // against rigid shapes, 0..1
  int iterations = 8;                // spring passes per solver step, 1..64
  std::vector<int> pinnedParticles;  // held where they start until unpinned

  // True while the body is in a solver.
  bool simulated() const { return solver_ != nullptr; }
  // Why the body was last refused; empty when it was not.
  const std::string& refusal() const { return refusal_; }
  SoftBodySolver* joinedSolver() const { return solver_; }
  int particleCount() const { return static_cast<int>(shape_.particles.size()); }
  // The solver index of each of this body's particles.
  const std::vector<int>& solverIndices() const { return solverIndices_; }
  Vector3 particlePosition(int particle) const;  // world space
  Vector3 particleVelocity(int particle) const;
  void pin(int particle, bool pinned = true);
  bool isPinned(int particle) const;

  // Ties a particle to a rigid body at the body's point where the particle is when they are
  // first stepped together, or at its centre of mass: each pulls the other, so a body hangs from
  // a rope or a cloth and drags it along. An attachment off the centre also turns the body, and
  // a light body with a small inertia is held far more weakly there. An attachment whose body
  // goes away or leaves the world holds nothing.
  void attach(int particle, Rigidbody& body, bool atCentre = false);
  void detach(int particle);  // every attachment of that particle
  void detachAll();
  int attachmentCount() const { return static_cast<int>(attachments_.size()); }
  bool isAttached(int particle) const;
  // The `count` particles nearest a world point, nearest first (ties: the lower index first).
  std::vector<int> nearestParticles(const Vector3& world, int count) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  static void Register(TypeBuilder<SoftBody>& t);

 private:
  friend class SoftBodySolver;
  bool join();
  void leave();
  void refuse(const std::string& why);
  std::string checkSettings() const;

  struct Attachment {
    int particle = -1;
    Ref<Rigidbody> body;
    Vector3 pivot{0.0f};  // in the body's own simulation frame, once placed
    bool placed = false;
  };

  SoftBodyShape shape_;
  std::vector<Attachment> attachments_;
  SoftBodySolver* solver_ = nullptr;
  std::vector<int> solverIndices_;
  std::string refusal_;
};

}  // namespace engine

ENGINE_ENUM(engine::SoftBodyKind, {"Volume", engine::SoftBodyKind::Volume}, {"Cloth", engine::SoftBodyKind::Cloth})
