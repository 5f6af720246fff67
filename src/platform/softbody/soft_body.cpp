/*
 * Turns a mesh into a soft body: build() welds vertices into particles and checks the triangles,
 * join() hands the result to a solver, and LateUpdate() writes the solver's positions back into
 * the mesh. Two index steps link them: vertexParticle leads from a mesh vertex to a particle,
 * solverIndices_ from a particle to the solver's index. solver_ is set only while the body is
 * joined, and the other methods branch on it. Joining happens on enabling, leaving on disabling or
 * destruction.
 */
#include "platform/softbody/soft_body.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/softbody/soft_body_solver.h"

namespace engine {

namespace {

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Vertices closer than this fraction of the mesh's size are one particle.
constexpr float kWeldFraction = 1.0e-4f;
// A triangle whose area is below this fraction of the mesh's size squared lies on a line.
constexpr float kFlatFraction = 1.0e-9f;

}  // namespace

// On false, out may be half filled, so the caller has to discard it, as join() does; why then
// holds the reason.
bool SoftBodyShape::build(const Mesh& mesh, SoftBodyKind kind, SoftBodyShape& out, std::string& why) {
  out = {};
  const std::vector<Vector3>& p = mesh.positions;
  if (mesh.indices.size() < 3 || mesh.indices.size() % 3 != 0) {
    why = "the mesh has no triangles";
    return false;
  }
  if (p.size() > static_cast<std::size_t>(SoftBody::kMaxParticles) * 16) {
    why = "the mesh has " + std::to_string(p.size()) + " vertices, far more than a soft body can take";
    return false;
  }
  Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vector3& v : p) {
    if (!finite(v)) {
      why = "the mesh has a non-finite vertex";
      return false;
    }
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  for (std::uint32_t i : mesh.indices) {
    if (i >= p.size()) {
      why = "a triangle names vertex " + std::to_string(i) + " of " + std::to_string(p.size());
      return false;
    }
  }
  const float size = p.empty() ? 0.0f : glm::length(hi - lo);
  if (!(size > 0.0f)) {
    why = "the mesh has no extent";
    return false;
  }

  // Weld along a sweep in x: only vertices within the weld distance in x can coincide.
  const float weld = size * kWeldFraction;
  std::vector<int> order(p.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps vertices with equal x in mesh order, so the same mesh gives the same
  // welding.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return p[a].x < p[b].x; });
  out.vertexParticle.assign(p.size(), -1);
  std::vector<int> representative(p.size(), -1);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int v = order[k];
    for (std::size_t j = k; j-- > 0;) {
      const int u = order[j];
      if (p[v].x - p[u].x > weld) break;
      if (glm::length(p[v] - p[u]) <= weld) {
        // Pointing at u's own representative keeps every link one step long. It also lets chains
        // join: for size 2 the distance is 0.0002, and vertices at x = 0, 0.00015 and 0.0003 all
        // become the first one's particle, though the ends are 0.0003 apart.
        representative[v] = representative[u] >= 0 ? representative[u] : u;
        break;
      }
    }
  }
  // Particles numbered by first vertex, so that the numbering follows the mesh.
  for (std::size_t v = 0; v < p.size(); ++v) {
    // The representative may come later in the mesh than v, so its entry is filled here and reused
    // when the loop reaches it. With vertex 2 of four welded to vertex 0, vertexParticle becomes
    // {0, 1, 0, 2}. The particle takes the representative's position, not an average.
    const int r = representative[v] >= 0 ? representative[v] : static_cast<int>(v);
    if (out.vertexParticle[r] < 0) {
      out.vertexParticle[r] = static_cast<int>(out.particles.size());
      out.particles.push_back(p[r]);
    }
    out.vertexParticle[v] = out.vertexParticle[r];
  }

  const int minParticles = kind == SoftBodyKind::Volume ? SoftBody::kMinVolumeParticles : 3;
  const int count = static_cast<int>(out.particles.size());
  if (count < minParticles || count > SoftBody::kMaxParticles) {
    why = "the mesh makes " + std::to_string(count) + " particles (a soft body takes " + std::to_string(minParticles) +
          " to " + std::to_string(SoftBody::kMaxParticles) + ")";
    return false;
  }

  double volume = 0.0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // A repeated index refuses the mesh, while a triangle whose corners were merged by welding is
    // just dropped below.
    if (a == b || b == c || a == c) {
      why = "triangle " + std::to_string(t / 3) + " uses one vertex twice";
      return false;
    }
    const int pa = out.vertexParticle[a], pb = out.vertexParticle[b], pc = out.vertexParticle[c];
    if (pa == pb || pb == pc || pa == pc) continue;
    const Vector3 &x = out.particles[pa], &y = out.particles[pb], &z = out.particles[pc];
    // Measured against the size squared, so the test does not depend on the mesh's units: for size
    // 2 the least area is 4e-9.
    if (0.5f * glm::length(glm::cross(y - x, z - x)) < kFlatFraction * size * size) {
      why = "triangle " + std::to_string(t / 3) + " has no area";
      return false;
    }
    // Adds the signed volume of the tetrahedron from the origin to this triangle: (1,0,0),
    // (0,1,0), (0,0,1) gives 1/6. Over a closed, consistently wound surface the parts outside
    // cancel, leaving the enclosed volume.
    volume += glm::dot(x, glm::cross(y, z)) / 6.0;
    out.triangles.insert(out.triangles.end(), {pa, pb, pc});
  }
  if (out.triangles.empty()) {
    why = "every triangle of the mesh collapses";
    return false;
  }
  // A vertex that no triangle names, or whose triangles were all dropped, would otherwise become a
  // particle with no triangle around it.
  std::vector<bool> used(out.particles.size(), false);
  for (int i : out.triangles) used[i] = true;
  if (auto loose = std::find(used.begin(), used.end(), false); loose != used.end()) {
    why = "particle " + std::to_string(loose - used.begin()) + " belongs to no triangle";
    return false;
  }
  // The sign tells only the winding direction, so inward-facing triangles count the same. The
  // limit below scales with the size cubed: 8e-6 for size 2.
  out.volume = static_cast<float>(std::abs(volume));
  if (kind == SoftBodyKind::Volume && out.volume < 1.0e-6f * size * size * size) {
    why = "the mesh encloses no volume (use a cloth for an open or flat mesh)";
    return false;
  }
  return true;
}

// Returns the first problem, or empty text when there is none. It has to run after the shape is
// built, since pinned indices are checked against the particle count. The finite tests matter
// because NaN fails every ordered comparison and would slip past mass <= 0.
std::string SoftBody::checkSettings() const {
  auto unit = [](float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; };
  if (!std::isfinite(mass) || mass <= 0.0f) return "mass must be positive";
  if (!unit(stiffness) || !unit(shapeMatching) || !unit(damping) || !unit(friction))
    return "stiffness, shapeMatching, damping and friction must lie in 0..1";
  if (!std::isfinite(pressure) || !std::isfinite(volumeStiffness) || volumeStiffness < 0.0f)
    return "pressure and volumeStiffness must be finite, volumeStiffness not negative";
  if (iterations < 1 || iterations > 64) return "iterations must lie in 1..64";
  for (int i : pinnedParticles) {
    if (i < 0 || i >= particleCount())
      return "pinned particle " + std::to_string(i) + " is not one of its " + std::to_string(particleCount());
  }
  return {};
}

void SoftBody::refuse(const std::string& why) {
  refusal_ = why;
  log::error("soft body '" + gameObject().name() + "' is refused: " + why);
}

// Each failure returns before solver_ is assigned, so LateUpdate() ignores a refused body.
// refusal_ is cleared first and so describes the latest attempt only.
bool SoftBody::join() {
  refusal_.clear();
  auto* filter = getComponent<MeshFilter>();
  std::shared_ptr<Mesh> mesh = filter ? filter->mesh() : nullptr;
  if (!mesh) {
    refuse("it has no mesh");
    return false;
  }
  std::string why;
  if (!SoftBodyShape::build(*mesh, kind, shape_, why)) {
    shape_ = {};
    refuse(why);
    return false;
  }
  if (std::string bad = checkSettings(); !bad.empty()) {
    refuse(bad);
    return false;
  }
  SoftBodySolver* s = solver ? solver.get() : getComponentInParent<SoftBodySolver>();
  if (!s) {
    refuse("no soft-body solver on it or above it");
    return false;
  }
  if (!s->add(*this, why)) {
    refuse(why);
    return false;
  }
  solver_ = s;
  // The mesh is drawn from the particles from now on; the filter keeps a copy of its own.
  filter->ownMesh();
  return true;
}

// May run twice, from OnDisable() and then OnDestroy(): the second call finds no solver. shape_ is
// kept, so particlePosition() can still answer from the rest shape.
void SoftBody::leave() {
  if (solver_) solver_->remove(*this);
  solver_ = nullptr;
  solverIndices_.clear();
}

void SoftBody::OnEnable() { join(); }
void SoftBody::OnDisable() { leave(); }
void SoftBody::OnDestroy() { leave(); }

// While joined this is the solver's world position; otherwise it is the rest position moved by the
// current transform, or the origin for an index out of range.
Vector3 SoftBody::particlePosition(int particle) const {
  if (!solver_ || particle < 0 || particle >= static_cast<int>(solverIndices_.size()))
    return particle >= 0 && particle < particleCount() ? transform().transformPoint(shape_.particles[particle])
                                                       : Vector3(0.0f);
  return solver_->worldPosition(solverIndices_[particle]);
}

Vector3 SoftBody::particleVelocity(int particle) const {
  if (!solver_ || particle < 0 || particle >= static_cast<int>(solverIndices_.size())) return Vector3(0.0f);
  return solver_->worldVelocity(solverIndices_[particle]);
}

// The list is updated whether or not the body is joined, and pinning twice adds no second entry;
// the solver is told only while there is one.
void SoftBody::pin(int particle, bool pinned) {
  if (particle < 0 || particle >= particleCount()) {
    log::warning("soft body '" + gameObject().name() + "' has no particle " + std::to_string(particle) + " to pin");
    return;
  }
  auto it = std::find(pinnedParticles.begin(), pinnedParticles.end(), particle);
  if (pinned && it == pinnedParticles.end()) pinnedParticles.push_back(particle);
  if (!pinned && it != pinnedParticles.end()) pinnedParticles.erase(it);
  if (solver_) solver_->setPinned(*this, particle, pinned);
}

bool SoftBody::isPinned(int particle) const {
  return std::find(pinnedParticles.begin(), pinnedParticles.end(), particle) != pinnedParticles.end();
}

// The object stays where it was when the body joined; its mesh is redrawn around the particles.
void SoftBody::LateUpdate() {
  if (!solver_) return;
  auto* filter = getComponent<MeshFilter>();
  if (!filter) return;
  Mesh& mesh = *filter->mesh();
  // A mesh with another vertex count no longer matches the welding table, so it is left as it is
  // rather than indexed past the table's end.
  if (mesh.positions.size() != shape_.vertexParticle.size()) return;
  const Matrix4 toLocal = transform().worldToLocalMatrix();
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    // Vertices welded together read the same particle, so seams stay closed. The solver answers in
    // world space, hence the way back through toLocal.
    const Vector3 world = solver_->worldPosition(solverIndices_[shape_.vertexParticle[v]]);
    mesh.positions[v] = Vector3(toLocal * Vector4(world, 1.0f));
  }
  mesh.recalculateNormals();
  mesh.changed();
}

// The ranges named in these descriptions are enforced by checkSettings() when the body joins, so a
// limit changed there has to be changed here too.
void SoftBody::Register(TypeBuilder<SoftBody>& t) {
  t.field("kind", &SoftBody::kind, "Volume (a closed body kept round by pressure) or Cloth (a sheet)");
  t.field("solver", &SoftBody::solver,
          "the solver that steps it; empty: the nearest solver on this object or an ancestor");
  t.field("mass", &SoftBody::mass, "mass of the body, kilograms, spread evenly over the particles");
  t.field("stiffness", &SoftBody::stiffness, "stiffness of the springs, 0..1");
  t.field("shapeMatching", &SoftBody::shapeMatching,
          "pull back towards the rest shape, 0..1 (above 0 it trembles at rest)");
  t.field("pressure", &SoftBody::pressure, "inner over-pressure of a volume body: what keeps a ball round");
  t.field("volumeStiffness", &SoftBody::volumeStiffness, "how hard a volume body keeps its volume");
  t.field("damping", &SoftBody::damping, "damping of the particles' motion, 0..1");
  t.field("friction", &SoftBody::friction, "friction against rigid shapes, 0..1");
  t.field("iterations", &SoftBody::iterations, "spring passes per solver step, 1..64");
  t.field("pinnedParticles", &SoftBody::pinnedParticles,
          "indices of the particles held where they start until unpinned");
}

ENGINE_COMPONENT(SoftBody)

}  // namespace engine
