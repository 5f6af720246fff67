/*
 * Breaks the object's mesh into pieces that fly apart, tumble, fall and fade. explode() copies or
 * bakes the mesh, disables the renderer that drew it and lets split() sort the triangles into
 * pieces in world space. Update() then moves the pieces, and submit() joins them into one mesh for
 * each draw. exploding_ makes further calls to explode() return at once, and finished_ ends the
 * motion when duration has passed.
 */
#include "platform/render/mesh_explosion.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine {

namespace {
// Each component takes the next seed, so two explosions of the same mesh scatter differently.
std::uint32_t g_seed = 7;
}

MeshExplosion::MeshExplosion() : rng_(g_seed++) {}

void MeshExplosion::Start() {
  if (explodeOnStart) explode();
}

void MeshExplosion::explode() {
  if (exploding_) return;
  Mesh source;
  Renderer* hidden = nullptr;
  if (auto* skinned = getComponent<SkinnedMeshRenderer>()) {
    skinned->bakeMesh(source);
    hidden = skinned;
  } else if (const MeshFilter* filter = getComponent<MeshFilter>(); filter && filter->mesh()) {
    source = *filter->mesh();
    hidden = getComponent<MeshRenderer>();
  }
  // Nothing has been hidden or marked yet, so an object without triangles stays as it was and
  // explode() can be tried again.
  if (source.indices.empty()) return;
  if (hidden) {
    if (sharedMaterials().empty() && hidden->sharedMaterial()) {
      // The pieces keep the look of the whole; they are drawn blended so that they can fade.
      auto look = std::make_shared<Material>(*hidden->sharedMaterial());
      // The change is made on the copy, because the original material may be shared with other
      // objects.
      if (look->shader == "liquid") look->shader = "lit";
      setSharedMaterial(look);
    }
    hidden->setEnabled(false);
  }
  if (sharedMaterials().empty()) setSharedMaterial(std::make_shared<Material>("lit"));
  split(source, transform().localToWorldMatrix());
  exploding_ = true;
  age_ = 0.0f;
}

// Triangles go to the cell of a coarse grid over the mesh bounds that holds their centre;
// each occupied cell becomes one piece.
void MeshExplosion::split(const Mesh& mesh, const Matrix4& toWorld) {
  pieces_.clear();
  // The cube root gives cells per axis: 20 pieces give 2.71, rounded to 3, so a grid of 27 cells.
  // Cells that hold no triangle centre make no piece, so the count is only approximate.
  const int cells = std::max(1, static_cast<int>(std::lround(std::cbrt(static_cast<float>(std::max(1, pieces))))));
  std::vector<Vector3> world(mesh.positions.size());
  for (size_t i = 0; i < world.size(); ++i) world[i] = Vector3(toWorld * Vector4(mesh.positions[i], 1.0f));
  Vector3 mn(1e30f), mx(-1e30f);
  for (const Vector3& p : world) mn = glm::min(mn, p), mx = glm::max(mx, p);
  // A flat mesh has no extent along one axis; the small minimum keeps the division by size finite.
  const Vector3 size = glm::max(mx - mn, Vector3(1e-4f));
  const Vector3 middle = (mn + mx) * 0.5f;
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  std::map<std::tuple<int, int, int>, size_t> byCell;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vector3 c = (world[mesh.indices[t]] + world[mesh.indices[t + 1]] + world[mesh.indices[t + 2]]) / 3.0f;
    const Vector3 f = (c - mn) / size * static_cast<float>(cells);
    // A centre on the far side of the bounds gives a value equal to cells, one past the last
    // index, hence the min.
    const auto cell =
        std::make_tuple(std::min(cells - 1, static_cast<int>(f.x)), std::min(cells - 1, static_cast<int>(f.y)),
                        std::min(cells - 1, static_cast<int>(f.z)));
    auto [it, fresh] = byCell.try_emplace(cell, pieces_.size());
    if (fresh) pieces_.emplace_back();
    // Taken only after emplace_back, which may move the pieces in memory.
    Piece& p = pieces_[it->second];
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t v = mesh.indices[t + static_cast<size_t>(k)];
      // Corners are not shared: each triangle brings three vertices of its own, so pieces can
      // separate along any edge.
      p.indices.push_back(static_cast<std::uint32_t>(p.positions.size()));
      p.positions.push_back(world[v]);
      p.normals.push_back(glm::normalize(normalToWorld * (v < mesh.normals.size() ? mesh.normals[v] : kUp)));
    }
  }
  for (Piece& p : pieces_) {
    Vector3 c(0.0f);
    for (const Vector3& v : p.positions) c += v;
    p.centre = c / static_cast<float>(p.positions.size());
    // Positions become relative to the centre, so Update() moves only the centre and submit()
    // turns the piece about its own middle.
    for (Vector3& v : p.positions) v -= p.centre;
    const Vector3 out = glm::length(p.centre - middle) > 1e-4f ? glm::normalize(p.centre - middle) : kUp;
    const Vector3 jitter(unit(rng_), unit(rng_), unit(rng_));
    // Without jitter, a piece straight to the right with force 4 starts at (4, 1.2, 0).
    p.velocity = (out + jitter * 0.35f + kUp * 0.3f) * force;
    p.axis = glm::length(jitter) > 1e-4f ? glm::normalize(jitter) : kRight;
  }
}

void MeshExplosion::Update() {
  if (!exploding_ || finished_) return;
  const float dt = Time::deltaTime();
  age_ += dt;
  for (Piece& p : pieces_) {
    p.velocity.y -= 9.81f * gravityModifier * dt;
    p.centre += p.velocity * dt;
    p.angle += spin * dt;
  }
  if (age_ >= duration) {
    // If the object is kept, this flag stops Update() from ageing and finishing the explosion
    // again.
    finished_ = true;
    pieces_.clear();
    if (destroyWhenDone) destroy(gameObject());
  }
}

void MeshExplosion::submit(DrawList& list) {
  if (!exploding_ || pieces_.empty()) return;
  // With duration 2 and age 0.5 alpha is 0.75; the lower limit avoids dividing by a zero duration.
  const float alpha = 1.0f - clamp01(age_ / std::max(duration, 1e-3f));
  Mesh& m = *shards_;
  m.positions.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  for (const Piece& p : pieces_) {
    const Quaternion q = glm::angleAxis(glm::radians(p.angle), p.axis);
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (size_t i = 0; i < p.positions.size(); ++i) {
      m.positions.push_back(p.centre + q * p.positions[i]);
      m.normals.push_back(q * p.normals[i]);
      m.colors.push_back(Color(1, 1, 1, alpha));
    }
    // Each piece numbers its vertices from 0, so they are shifted by what earlier pieces have
    // added.
    for (std::uint32_t i : p.indices) m.indices.push_back(base + i);
  }
  // No UVs were added above, so changed() gives each vertex (0, 0).
  m.changed();
  submitMesh(list, m, Matrix4(1.0f), Color(), true, true);  // open shells: both faces show
}

void MeshExplosion::Register(TypeBuilder<MeshExplosion>& t) {
  t.inherit<Renderer>();
  t.field("pieces", &MeshExplosion::pieces, "about how many pieces the mesh breaks into");
  t.field("force", &MeshExplosion::force, "outward speed of the pieces, metres per second");
  t.field("spin", &MeshExplosion::spin, "tumbling of the pieces, degrees per second");
  t.field("gravityModifier", &MeshExplosion::gravityModifier,
          "share of gravity that pulls the pieces (0: none, 1: full)");
  t.field("duration", &MeshExplosion::duration, "time until the pieces have faded, seconds");
  t.field("destroyWhenDone", &MeshExplosion::destroyWhenDone, "destroy the object once the pieces have faded");
  t.field("explodeOnStart", &MeshExplosion::explodeOnStart, "explode as soon as the component starts");
  t.method("Explode", &MeshExplosion::explode);
}

ENGINE_COMPONENT(MeshExplosion)

}  // namespace engine
