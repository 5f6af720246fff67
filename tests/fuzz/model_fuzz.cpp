// Model files: the input is a .glb or .gltf file's bytes, read as the engine reads a model. A
// model that is taken must hold only what can be drawn and played without reading out of bounds.
#include <cmath>
#include <cstdio>

#include "fuzz_support.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/data.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"

namespace {

// The default argument is evaluated where check is called, so the message gives the line of the
// broken check, not of this function. The abort is what makes the fuzzer record the input as a
// crash.
void check(bool promise, int line = __builtin_LINE()) {
  if (promise) return;
  std::fprintf(stderr, "model_fuzz.cpp:%d: a promise of the model reader is broken\n", line);
  std::abort();
}

void checkMesh(const engine::Mesh& m) {
  const std::size_t vertices = m.positions.size();
  check(m.normals.size() == vertices && m.uvs.size() == vertices);
  check(m.colors.empty() || m.colors.size() == vertices);
  check(m.boneWeights.empty() || m.boneWeights.size() == vertices);
  check(m.boneNames.size() == m.bindPoses.size());
  check(m.indices.size() % 3 == 0);
  // This also means that a mesh without vertices must have no indices.
  for (std::uint32_t i : m.indices) check(i < vertices);
  for (int s = 0; s < m.submeshCount(); ++s) {
    const engine::Mesh::SubMesh sub = m.submesh(s);
    // The first test guards the subtraction, which therefore cannot wrap below zero. With 12
    // indices, first 9 and count 3 pass, while count 6 fails against the 3 that are left.
    check(sub.first <= m.indices.size() && sub.count <= m.indices.size() - sub.first);
  }
  for (const engine::BoneWeight& w : m.boneWeights) {
    // A slot with no weight may hold any index. In a weighted slot a negative index becomes huge
    // in the cast and fails as well.
    for (int k = 0; k < 4; ++k) check(w.weight[k] <= 0.0f || static_cast<std::size_t>(w.index[k]) < m.bindPoses.size());
  }
  for (const engine::Vector3& p : m.positions) check(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<const engine::Model> model;
  try {
    model = engine::Model::parse(fuzz::text(data, size), "fuzzed.glb");
  } catch (const engine::DataError&) {
    return 0;
  }
  for (const auto& mesh : model->meshes()) checkMesh(*mesh);
  for (const engine::ModelNode& node : model->nodes()) {
    // The sizes are cast to int so that the comparison stays signed: a negative mesh means the
    // node has none, and must pass.
    check(node.mesh < static_cast<int>(model->meshes().size()));
    check(node.parent < static_cast<int>(model->nodes().size()));
    if (node.mesh >= 0) {
      const auto mesh = model->mesh(node.name);
      check(mesh && model->materials(node.name).size() == static_cast<std::size_t>(mesh->submeshCount()));
    }
  }
  for (const auto& material : model->allMaterials()) {
    if (const auto& t = material->mainTexture) {
      // Four bytes a pixel, so 2 by 3 pixels need 24. Both sides are widened before multiplying,
      // so a large texture cannot overflow int.
      check(t->pixels().size() == static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4);
      (void)t->pixel(t->width() - 1, t->height() - 1);
    }
  }
  for (const auto& clip : model->clips()) {
    for (const engine::BoneTrack& track : clip->bones()) {
      // Start, middle and end of the clip. The results are dropped, since the reads themselves are
      // the test.
      for (float t : {0.0f, clip->length() * 0.5f, clip->length()}) {
        if (track.hasRotation) (void)clip->sampleRotation(track, t);
        if (track.hasPosition) (void)track.position.evaluate(t);
        if (track.hasScale) (void)track.scale.evaluate(t);
      }
    }
  }
  return 0;
}
