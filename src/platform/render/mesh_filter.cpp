#include "platform/render/mesh_filter.h"

#include "platform/core/asset_problems.h"
#include "platform/core/data.h"
#include "platform/render/model.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() const {
  if (dirty_) build();
  return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> m) {
  mesh_ = std::move(m);
  dirty_ = false;
  standIn_ = false;
  modelMaterials_.clear();
}

// Goes through mesh() so that a pending build happens before the copy. A second call copies again,
// after which a reference kept from the first no longer leads to this filter's mesh.
Mesh& MeshFilter::ownMesh() {
  std::shared_ptr<Mesh> current = mesh();
  mesh_ = current ? std::make_shared<Mesh>(*current) : std::make_shared<Mesh>();
  return *mesh_;
}

void MeshFilter::setMeshName(const std::string& name) {
  std::string file, part;
  const bool fromModel = Model::splitReference(name, file, part);
  // Tested before a member changes, so a refused name leaves the filter as it was.
  if (!fromModel && !name.empty() && !Mesh::builtin(name)) {
    throw DataError("unknown mesh \"" + name +
                    "\" (builtins: cube, sphere, capsule, cylinder, cone, plane, quad, torus, or a model's "
                    "\"models/<file>.glb#<node>\")");
  }
  meshName_ = name;
  fromModel_ = fromModel;
  standIn_ = false;
  modelMaterials_.clear();
  if (!fromModel) {
    dirty_ = true;
    return;
  }
  dirty_ = false;
  try {
    const std::shared_ptr<const Model> model = Model::asset(file);
    mesh_ = model->mesh(part);
    if (!mesh_) throw DataError(file + ": no node or mesh '" + part + "'");
    modelMaterials_ = model->materials(part);
  } catch (const DataError& e) {
    reportAssetProblem(std::string("mesh \"") + name + "\": " + e.what());
    mesh_ = Mesh::builtin("cube");
    modelMaterials_ = {Material::standIn()};
    standIn_ = true;
  }
}

void MeshFilter::setSegments(int segments) {
  if (segments > kMaxSegments)
    throw DataError("segments must be at most " + std::to_string(kMaxSegments) + ", got " + std::to_string(segments));
  segments_ = segments;
  dirty_ = true;
}

void MeshFilter::build() const {
  dirty_ = false;
  // setSegments() marks a model's filter dirty too; its mesh_ is already in place and must not be
  // replaced by a builtin.
  if (fromModel_) return;
  auto pick = [](float v, float fallback) { return v > 0.0f ? v : fallback; };
  // With 24 segments the sphere's last argument is 24 * 2 / 3 = 16 and the torus gets 32 and 12.
  // The floor of 6 matters for small counts: 6 segments would give a sphere only 4.
  const int seg = segments_ > 2 ? segments_ : 24;
  const bool custom = radius_ > 0.0f || height_ > 0.0f || tube_ > 0.0f || size_.x > 0.0f || segments_ > 2;
  if (!custom) {
    mesh_ = Mesh::builtin(meshName_);
  } else if (meshName_ == "cube") {
    mesh_ = Mesh::cube(size_.x > 0.0f ? size_ : Vector3(1.0f));
  } else if (meshName_ == "sphere") {
    mesh_ = Mesh::sphere(pick(radius_, 0.5f), seg, std::max(6, seg * 2 / 3));
  } else if (meshName_ == "capsule") {
    mesh_ = Mesh::capsule(pick(radius_, 0.5f), pick(height_, 2.0f), seg);
  } else if (meshName_ == "cylinder") {
    mesh_ = Mesh::cylinder(pick(radius_, 0.5f), pick(height_, 2.0f), seg);
  } else if (meshName_ == "cone") {
    mesh_ = Mesh::cone(pick(radius_, 0.5f), pick(height_, 1.0f), seg);
  } else if (meshName_ == "plane") {
    mesh_ = Mesh::plane(size_.x > 0.0f ? size_.x : 10.0f, segments_ > 0 ? segments_ : 10);
  } else if (meshName_ == "quad") {
    mesh_ = Mesh::quad(size_.x > 0.0f ? size_.x : 1.0f);
  } else if (meshName_ == "torus") {
    mesh_ = Mesh::torus(pick(radius_, 0.5f), pick(tube_, 0.2f), seg * 4 / 3, std::max(6, seg / 2));
  } else {
    mesh_ = nullptr;
  }
}

void MeshFilter::copyStateFrom(const Component& original) {
  const auto& o = static_cast<const MeshFilter&>(original);
  // The pointer is shared, so both filters draw the same Mesh until one replaces its own, for
  // example through ownMesh(). A dirty original passes dirty_ on, and the copy then builds for
  // itself.
  mesh_ = o.mesh_;
  dirty_ = o.dirty_;
  fromModel_ = o.fromModel_;
  standIn_ = o.standIn_;
  modelMaterials_ = o.modelMaterials_;
}

void MeshFilter::Register(TypeBuilder<MeshFilter>& t) {
  t.property("mesh", &MeshFilter::meshName, &MeshFilter::setMeshName,
             "a builtin (cube, sphere, capsule, cylinder, cone, plane, quad, torus) or a model's node "
             "(\"models/furniture.glb#Crate\")");
  t.field("radius", &MeshFilter::radius_, "builtin's radius, metres; below 0: the builtin's own");
  t.field("height", &MeshFilter::height_, "builtin's height, metres; below 0: the builtin's own");
  t.field("tube", &MeshFilter::tube_, "a torus's tube radius, metres; below 0: the builtin's own");
  t.field("size", &MeshFilter::size_, "a box's edge lengths, metres; below 0: the builtin's own");
  t.property("segments", &MeshFilter::segments, &MeshFilter::setSegments,
             "builtin's segments round; below 1: its own count");
}

ENGINE_COMPONENT(MeshFilter)

}  // namespace engine
