#pragma once
// Liquid: the liquid in a container (a glass, a tank, a bath). It does not simulate fluid: it
// follows how its object moves and turns, makes a sloshing surface plane of that and hands the
// plane, the waves and the foam to its "liquid" material every frame. Motion is sampled on
// physics steps; the rest runs every frame.
#include <memory>

#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

class Liquid : public engine::Component {
 public:
  // Fill point: x and z are offsets from the bounds' centre in world units, y a fraction of the
  // bounds' full height above the centre (0 half full, 0.5 the brim).
  engine::Vector3 planePosition{0.0f};
  float waveIntensity = 0.85f;
  float foamSettleSpeed = 0.5f;
  std::shared_ptr<engine::Mesh> volumeMesh;  // empty: the object's own mesh
  bool debugMode = false;
  bool dynamicReflections = false;
  int probeMask = -1;

  engine::Material* material = nullptr;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float volume = 0.0f;
  engine::Vector3 prevPos{0.0f};
  engine::Quaternion prevRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 velocity{0.0f};
  engine::Vector3 prevVelocity{0.0f};
  engine::Vector3 velocityVelocity{0.0f};
  engine::Vector3 lerpedVelocity{0.0f};
  engine::Vector3 angVelocity{0.0f};
  engine::Vector3 lerpedAngVelocity{0.0f};
  engine::Vector3 wobbleAmt{0.0f};
  engine::Vector3 wobble{0.0f, 1.0f, 0.0f};
  float wobbleOffset = 3.14159265f;
  float foam = 0.0f;
  float wavesMult = 1.0f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Recomputes the volume from the object's own mesh (not from volumeMesh), for a mesh that
  // changed.
  void RecalculateVolume();
  // The mesh's enclosed volume in world units cubed, as placed by this object.
  float VolumeOfMesh(const engine::Mesh& mesh) const;
  // The object's world position and rotation with the scales of its whole parent chain.
  static engine::Matrix4 GetRootTransformationMatrix(const engine::Transform& trans);
  static float SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);

  static void Register(engine::TypeBuilder<Liquid>& t);

 private:
  std::shared_ptr<engine::Mesh> ownMesh() const;
};
