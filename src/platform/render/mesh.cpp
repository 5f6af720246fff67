/*
 * Builds the primitive shapes and keeps a mesh's derived data in step with its arrays. A shape
 * describes its surface as a function over a unit grid; addGrid and addDisc append the vertices
 * and triangles, and finish corrects the winding and calls changed(). changed() fills in missing
 * normals and UVs, recomputes the bounds and takes a new version, so it must follow every edit of
 * the arrays. GPU handles go back through the function given to setGpuRelease when a mesh is
 * destroyed.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>

namespace engine {

namespace {
// While this is null, releaseGpu does nothing, so meshes can be destroyed with no renderer set up.
GpuReleaseFn g_release = nullptr;
constexpr float kPi = 3.14159265358979f;

struct Vertex {
  Vector3 p, n;
  Vector2 uv;
};

void addVertex(Mesh& m, const Vertex& v) {
  m.positions.push_back(v.p);
  m.normals.push_back(v.n);
  m.uvs.push_back(v.uv);
}

// A (cols+1) x (rows+1) vertex grid over u, v in 0..1.
void addGrid(Mesh& m, int cols, int rows, const std::function<Vertex(float, float)>& at) {
  // Offsetting by the vertices already present lets several grids and discs share one mesh, as the
  // six faces of the cube do.
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (int r = 0; r <= rows; ++r) {
    // On closed shapes the last column lies on the first but keeps its own vertices, so the
    // texture ends at u = 1 instead of running back to 0.
    for (int c = 0; c <= cols; ++c) addVertex(m, at(static_cast<float>(c) / cols, static_cast<float>(r) / rows));
  }
  const auto stride = static_cast<std::uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
      // With cols = 2 the stride is 3, and the first cell gives the triangles 0, 1, 3 and 1, 4, 3.
      m.indices.insert(m.indices.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
    }
  }
}

// A flat disc at height y facing `up` (+1 or -1).
void addDisc(Mesh& m, float radius, float y, float up, int segments) {
  const auto centre = static_cast<std::uint32_t>(m.positions.size());
  addVertex(m, {{0, y, 0}, {0, up, 0}, {0.5f, 0.5f}});
  // The last rim vertex repeats the first, so the fan below needs no wrap-around.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / segments;
    addVertex(m, {{radius * std::cos(a), y, radius * std::sin(a)},
                  {0, up, 0},
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  for (int s = 0; s < segments; ++s) {
    const auto i = centre + 1 + static_cast<std::uint32_t>(s);
    m.indices.insert(m.indices.end(), {centre, i, i + 1});
  }
}

// Every triangle winds so that its face normal points the way of its vertex normals; the
// renderer treats that winding as the front.
std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m, const char* name) {
  for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
    const Vector3& a = m->positions[m->indices[t]];
    const Vector3& b = m->positions[m->indices[t + 1]];
    const Vector3& c = m->positions[m->indices[t + 2]];
    // Needs a normal for each position, since it runs before changed(). The summed normals tell
    // which side is out, and a face pointing against them has two corners swapped. Triangles
    // collapsed at a sphere's pole cover no area, so their order does not matter.
    const Vector3 n = m->normals[m->indices[t]] + m->normals[m->indices[t + 1]] + m->normals[m->indices[t + 2]];
    if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f) std::swap(m->indices[t + 1], m->indices[t + 2]);
  }
  m->name = name;
  m->changed();
  return m;
}
}  // namespace

void setGpuRelease(GpuReleaseFn fn) { g_release = fn; }
void releaseGpu(std::uint64_t context, unsigned vao, unsigned vbo, unsigned ibo, unsigned texture) {
  // Zero names no object in OpenGL, so a mesh that was never uploaded makes no call.
  if (g_release && (vao || vbo || ibo || texture)) g_release(context, vao, vbo, ibo, texture);
}

std::uint64_t Mesh::nextVersion() {
  // One counter serves all meshes and is atomic, so two threads cannot draw the same number. It
  // starts at 1, so the 0 in a new Gpu record matches no mesh.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

Mesh::Mesh() = default;
Mesh::~Mesh() { releaseGpu(gpu.context, gpu.vao, gpu.vbo, gpu.ibo, 0); }
// gpu is not copied: two meshes holding the same handles would release them twice. The copy draws
// its own version from the member initializer, and the bounds carry over because the positions are
// equal.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      positions(o.positions),
      normals(o.normals),
      uvs(o.uvs),
      colors(o.colors),
      indices(o.indices),
      boneWeights(o.boneWeights),
      bindPoses(o.bindPoses),
      boneNames(o.boneNames),
      blendShapes(o.blendShapes),
      submeshes(o.submeshes),
      bounds_(o.bounds_) {}
Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name = o.name;
  positions = o.positions;
  normals = o.normals;
  uvs = o.uvs;
  colors = o.colors;
  indices = o.indices;
  boneWeights = o.boneWeights;
  bindPoses = o.bindPoses;
  boneNames = o.boneNames;
  blendShapes = o.blendShapes;
  submeshes = o.submeshes;
  // This mesh keeps its own GPU handles; the new version marks what they hold as out of date.
  changed();
  return *this;
}

Mesh::SubMesh Mesh::submesh(int index) const {
  if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  // Out-of-range indices are clamped: with two sub-meshes, 5 gives the second and -1 the first.
  return submeshes[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(submeshes.size()) - 1))];
}

void Mesh::changed() {
  // Only the counts are compared. After moving points without adding any, the old normals stay
  // until recalculateNormals is called.
  if (normals.size() != positions.size()) recalculateNormals();
  if (uvs.size() != positions.size()) uvs.resize(positions.size(), Vector2(0.0f));
  bounds_ = {};
  if (!positions.empty()) {
    // Starting from the first point keeps the origin out of the box unless the mesh reaches it; an
    // empty mesh gets a zero box.
    bounds_.min = bounds_.max = positions[0];
    for (const Vector3& p : positions) {
      bounds_.min = glm::min(bounds_.min, p);
      bounds_.max = glm::max(bounds_.max, p);
    }
  }
  version_ = nextVersion();
}

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vector3(0.0f));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    // A triangle naming a vertex the mesh does not have is left out rather than read past the end.
    if (std::max({indices[t], indices[t + 1], indices[t + 2]}) >= positions.size()) continue;
    const Vector3& a = positions[indices[t]];
    // Left unnormalized, the cross product is as long as twice the triangle's area, so larger
    // triangles weigh more in a shared normal.
    const Vector3 n = glm::cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a);
    for (int k = 0; k < 3; ++k) normals[indices[t + static_cast<size_t>(k)]] += n;
  }
  // Vertices without a triangle, or whose normals cancel out, get kUp instead of a division by
  // zero.
  for (Vector3& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : kUp;
}

std::shared_ptr<Mesh> Mesh::cube(Vector3 size) {
  auto m = std::make_shared<Mesh>();
  const Vector3 h = size * 0.5f;
  const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : axes) {
    // kUp crossed with a vertical normal is zero, so the top and bottom faces use the x axis
    // instead.
    const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : glm::cross(kUp, n);
    const Vector3 v = glm::cross(n, u);
    addGrid(*m, 1, 1, [&](float a, float b) { return Vertex{(n + u * (a * 2 - 1) + v * (b * 2 - 1)) * h, n, {a, b}}; });
  }
  return finish(m, "cube");
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  addGrid(*m, segments, rings, [&](float u, float v) {
    // phi climbs from the bottom pole: v = 0 is y = -radius, 0.5 the equator and 1 the top.
    const float theta = u * 2 * kPi, phi = v * kPi;
    const Vector3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
    return Vertex{n * radius, n, {u, v}};
  });
  return finish(m, "sphere");
}

std::shared_ptr<Mesh> Mesh::capsule(float radius, float height, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  const float half = std::max(0.0f, height * 0.5f - radius);
  // Both caps have a row at the equator, and the band between those rows is the straight side.
  // With rings = 8, rows 0 to 8 form the lower cap and 9 to 17 the upper, and rows 8 and 9 both
  // get phi = pi / 2.
  const int total = rings * 2 + 1;
  addGrid(*m, segments, total, [&](float u, float v) {
    // v is row / total, so rounding recovers the row, where truncation could land one too low.
    const int r = static_cast<int>(std::lround(v * total));
    const bool top = r > rings;
    const float phi = (top ? r - 1 : r) / static_cast<float>(rings * 2) * kPi;
    const float theta = u * 2 * kPi;
    const Vector3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
    return Vertex{n * radius + Vector3(0, top ? half : -half, 0), n, {u, v}};
  });
  return finish(m, "capsule");
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  const float h = height * 0.5f;
  addGrid(*m, segments, 1, [&](float u, float v) {
    const float a = u * 2 * kPi;
    const Vector3 n(std::cos(a), 0, std::sin(a));
    return Vertex{n * radius + Vector3(0, -h + v * height, 0), n, {u, v}};
  });
  addDisc(*m, radius, h, 1.0f, segments);
  addDisc(*m, radius, -h, -1.0f, segments);
  return finish(m, "cylinder");
}

std::shared_ptr<Mesh> Mesh::cone(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  const float h = height * 0.5f;
  // Leans the normals to stand square on the side: radius 0.5 and height 1 give (1, 0.5, 0) at
  // angle 0, perpendicular to the side's direction (-0.5, 1, 0).
  const float slope = radius / height;
  addGrid(*m, segments, 1, [&](float u, float v) {
    const float a = u * 2 * kPi;
    const Vector3 n = glm::normalize(Vector3(std::cos(a), slope, std::sin(a)));
    return Vertex{Vector3(std::cos(a), 0, std::sin(a)) * radius * (1 - v) + Vector3(0, -h + v * height, 0), n, {u, v}};
  });
  addDisc(*m, radius, -h, -1.0f, segments);
  return finish(m, "cone");
}

std::shared_ptr<Mesh> Mesh::plane(float size, int subdivisions) {
  auto m = std::make_shared<Mesh>();
  const int n = std::max(1, subdivisions);
  addGrid(*m, n, n, [&](float u, float v) { return Vertex{{(u - 0.5f) * size, 0, (v - 0.5f) * size}, kUp, {u, v}}; });
  return finish(m, "plane");
}

std::shared_ptr<Mesh> Mesh::quad(float size) {
  auto m = std::make_shared<Mesh>();
  addGrid(*m, 1, 1, [&](float u, float v) {
    return Vertex{{(u - 0.5f) * size, (v - 0.5f) * size, 0}, -kForward, {u, v}};
  });
  return finish(m, "quad");
}

std::shared_ptr<Mesh> Mesh::torus(float radius, float tube, int segments, int sides) {
  auto m = std::make_shared<Mesh>();
  addGrid(*m, segments, sides, [&](float u, float v) {
    const float a = u * 2 * kPi, b = v * 2 * kPi;
    const Vector3 ring(std::cos(a), 0, std::sin(a));
    const Vector3 n = ring * std::cos(b) + kUp * std::sin(b);
    return Vertex{ring * radius + n * tube, n, {u, v}};
  });
  return finish(m, "torus");
}

std::shared_ptr<Mesh> Mesh::builtin(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> m;
  if (name == "cube")
    m = cube();
  else if (name == "sphere")
    m = sphere();
  else if (name == "capsule")
    m = capsule();
  else if (name == "cylinder")
    m = cylinder();
  else if (name == "cone")
    m = cone();
  else if (name == "plane")
    m = plane();
  else if (name == "quad")
    m = quad();
  else if (name == "torus")
    m = torus();
  // Unknown names are not stored. Known ones hand out the same mesh each time, so editing it
  // changes it for all users.
  if (m) cache[name] = m;
  return m;
}

}  // namespace engine
