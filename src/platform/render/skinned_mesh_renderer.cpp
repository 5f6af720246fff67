/*
 * Draws a mesh deformed on the CPU by blend shapes and bones. Setting the mesh name either loads a
 * model part with its materials or stores a builtin name to be looked up at first use. Awake()
 * settles the materials and binds bones by name; each submit() then bakes the deformed vertices
 * into a mesh of the renderer's own and queues that. The source mesh is only read, so other
 * renderers can share it.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "platform/core/asset_problems.h"
#include "platform/core/data.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/model.h"

namespace engine {

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  // Weights may be set before the mesh is known, so the list grows on demand with zeros in the
  // gap. bakeMesh() ignores entries beyond the mesh's shapes.
  if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
  weights_[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
  return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::setMeshName(const std::string& name) {
  meshName_ = name;
  builtin_.clear();
  modelMaterials_.clear();
  standIn_ = false;
  std::string file, part;
  if (!Model::splitReference(name, file, part)) {
    builtin_ = name;
    return;
  }
  try {
    const std::shared_ptr<const Model> model = Model::asset(file);
    sharedMesh = model->mesh(part);
    if (!sharedMesh) throw DataError(file + ": no node or mesh '" + part + "'");
    modelMaterials_ = model->materials(part);
  } catch (const DataError& e) {
    reportAssetProblem(std::string("mesh \"") + name + "\": " + e.what());
    sharedMesh = Mesh::builtin("cube");
    modelMaterials_ = {Material::standIn()};
    standIn_ = true;
  }
}

void SkinnedMeshRenderer::Awake() {
  adoptModelMaterials();
  if (standIn_) setSharedMaterials(modelMaterials_);
  // Bound as soon as the object and its bones are loaded, so that a game that never draws
  // (headless) has the same bones as one that does.
  bindBonesByName();
}

void SkinnedMeshRenderer::adoptModelMaterials() {
  if (sharedMaterials().empty() && !modelMaterials_.empty()) setSharedMaterials(modelMaterials_);
}

void SkinnedMeshRenderer::bindBonesByName() {
  // Bones already listed are left alone, which also makes repeated calls from bakeMesh() cheap
  // once names have been bound.
  if (!sharedMesh || sharedMesh->boneNames.empty() || !bones.empty()) return;
  Transform* root = rootBone ? rootBone.get() : transform().parent();
  if (!root) root = &transform();
  std::string missing;
  for (const std::string& boneName : sharedMesh->boneNames) {
    Transform* found = nullptr;
    root->gameObject().visit([&](GameObject& g) {
      // The visit is not stopped at a match, so the check on `found` makes the first object of
      // that name win.
      if (!found && g.name() == boneName) found = &g.transform();
    });
    if (!found) missing += (missing.empty() ? "'" : ", '") + boneName + "'";
    // A missing bone is still added, as null, because vertex weights refer to bones by index and a
    // gap would shift all those after it.
    bones.emplace_back(found);
  }
  if (!missing.empty()) {
    log::warning(name() + ": no bone " + missing + " under '" + root->gameObject().name() +
                 "'; those parts stay at their bind pose");
  }
}

void SkinnedMeshRenderer::bakeMesh(Mesh& out) {
  resolveBuiltin();
  bindBonesByName();
  if (!sharedMesh) {
    out = Mesh();
    return;
  }
  const Mesh& src = *sharedMesh;
  std::vector<Vector3> pos = src.positions, nrm = src.normals;
  // Vertices without a normal get the up direction, so both arrays have the same length in the
  // loops below.
  nrm.resize(pos.size(), kUp);
  for (size_t s = 0; s < src.blendShapes.size() && s < weights_.size(); ++s) {
    // Weights run from 0 to 100: at 50, a delta of 0.2 moves the vertex by 0.1. Shapes are applied
    // before the bones because the bone matrices expect positions in the mesh's bind space.
    const float w = weights_[s] / 100.0f;
    if (w == 0.0f) continue;
    const BlendShape& shape = src.blendShapes[s];
    for (size_t i = 0; i < pos.size() && i < shape.deltaPositions.size(); ++i) pos[i] += shape.deltaPositions[i] * w;
    for (size_t i = 0; i < nrm.size() && i < shape.deltaNormals.size(); ++i) nrm[i] += shape.deltaNormals[i] * w;
  }
  const bool skinned = !src.boneWeights.empty() && !bones.empty();
  if (skinned) {
    // Each bone carries a vertex from the mesh's bind space into the world; the renderer's
    // inverse brings the result back into its own space.
    const Matrix4 toLocal = transform().worldToLocalMatrix();
    std::vector<Matrix4> skin(bones.size(), Matrix4(1.0f));
    for (size_t b = 0; b < bones.size(); ++b) {
      const Matrix4 bind = b < src.bindPoses.size() ? src.bindPoses[b] : Matrix4(1.0f);
      // A null bone gets the identity, which leaves its vertices where the mesh has them.
      skin[b] = bones[b] ? toLocal * bones[b]->localToWorldMatrix() * bind : Matrix4(1.0f);
    }
    for (size_t i = 0; i < pos.size() && i < src.boneWeights.size(); ++i) {
      const BoneWeight& bw = src.boneWeights[i];
      Vector4 p(0.0f), n(0.0f);
      float total = 0.0f;
      for (int k = 0; k < 4; ++k) {
        const auto b = static_cast<size_t>(bw.index[static_cast<size_t>(k)]);
        const float w = bw.weight[static_cast<size_t>(k)];
        if (w <= 0.0f || b >= skin.size()) continue;
        p += skin[b] * Vector4(pos[i], 1.0f) * w;
        // The zero fourth component keeps the bone's translation out of the normal.
        n += skin[b] * Vector4(nrm[i], 0.0f) * w;
        total += w;
      }
      // With no usable bone the vertex keeps its blended position, and the division below never
      // meets zero.
      if (total <= 0.0f) continue;
      // Dividing by the sum makes up for skipped influences: if only 0.5 and 0.3 count, the result
      // is scaled by 1 / 0.8.
      pos[i] = Vector3(p) / total;
      nrm[i] = glm::length(Vector3(n)) > 1e-9f ? glm::normalize(Vector3(n)) : nrm[i];
    }
  }
  out.name = src.name;
  out.positions = std::move(pos);
  out.normals = std::move(nrm);
  out.uvs = src.uvs;
  out.colors = src.colors;
  out.indices = src.indices;
  out.submeshes = src.submeshes;
  out.changed();
}

void SkinnedMeshRenderer::submit(DrawList& list) {
  resolveBuiltin();
  if (!sharedMesh) return;
  adoptModelMaterials();
  bakeMesh(*baked_);
  // The baked vertices are in the renderer's own space, so its matrix is applied here. The list
  // keeps a pointer to the baked mesh, so it must not be rebaked or freed before the list is
  // drawn.
  submitMesh(list, *baked_, transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::copyStateFrom(const Component& original) {
  Renderer::copyStateFrom(original);
  const auto& o = static_cast<const SkinnedMeshRenderer&>(original);
  sharedMesh = o.sharedMesh;
  weights_ = o.weights_;
  meshName_ = o.meshName_;
  builtin_ = o.builtin_;
  modelMaterials_ = o.modelMaterials_;
  standIn_ = o.standIn_;
}

void SkinnedMeshRenderer::resolveBuiltin() {
  if (sharedMesh || builtin_.empty()) return;
  sharedMesh = Mesh::builtin(builtin_);
  if (!sharedMesh) log::error(name() + ": no builtin mesh \"" + builtin_ + "\"");
  // Cleared whether or not the lookup worked, so an unknown name is logged once and not on every
  // frame.
  builtin_.clear();
}

void SkinnedMeshRenderer::Register(TypeBuilder<SkinnedMeshRenderer>& t) {
  t.inherit<Renderer>();
  t.property("mesh", &SkinnedMeshRenderer::meshName, &SkinnedMeshRenderer::setMeshName,
             "the mesh: a builtin name or a model's skinned node (\"models/doll.glb#Doll\")");
  t.field("bones", &SkinnedMeshRenderer::bones,
          "the bone objects that move the mesh's vertices, in the mesh's joint order");
  t.field("rootBone", &SkinnedMeshRenderer::rootBone, "the bone the mesh's bounds follow");
}

ENGINE_COMPONENT(SkinnedMeshRenderer)

}  // namespace engine
