/*
 * Drives a liquid material's surface plane, waves and foam from the motion of its object.
 * FixedUpdate turns position changes into a velocity and a smoothed change of velocity; Update
 * combines these with the rotation since the last frame and writes the result to the material. The
 * slosh is carried between frames in wobbleAmt, which decays, shapes the surface and then takes in
 * new motion. Start has to run first, as it records the starting pose and measures the volume that
 * sets the wave rate.
 */
#include "toys/liquid.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_filter.h"

namespace {

const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// A near-zero vector gives zero here, where glm::normalize would give NaN. Update relies on this
// for frames without rotation.
engine::Vector3 normalized(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

}  // namespace

std::shared_ptr<engine::Mesh> Liquid::ownMesh() const {
  const auto* filter = getComponent<engine::MeshFilter>();
  return filter ? filter->mesh() : nullptr;
}

void Liquid::Start() {
  meshRenderer = getComponent<engine::MeshRenderer>();
  material = meshRenderer ? &meshRenderer->material() : nullptr;
  if (!volumeMesh) volumeMesh = ownMesh();
  wobbleAmt = engine::Vector3(0.0f);
  wobbleOffset = 3.14159265f;
  // Starting from the present pose keeps the first step from taking the distance from the origin
  // as motion.
  prevPos = transform().position();
  prevRot = transform().rotation();
  wavesMult = 1.0f;
  volume = volumeMesh ? VolumeOfMesh(*volumeMesh) : 0.0f;
  // Written as a negation so that a NaN volume is reported too.
  if (meshRenderer && volumeMesh && !(volume > 0.0f)) {
    engine::log::warning("Liquid " + gameObject().name() + " has a mesh with no volume: its surface will not wave");
  }
}

// Measures the object's own mesh even when volumeMesh is another one. The volume is otherwise
// taken only at Start, so call this after a change of scale.
void Liquid::RecalculateVolume() {
  const std::shared_ptr<engine::Mesh> mesh = ownMesh();
  volume = mesh ? VolumeOfMesh(*mesh) : 0.0f;
}

void Liquid::FixedUpdate() {
  const engine::Vector3 position = transform().position();
  // The factor assumes 50 physics steps a second, whatever the step really is.
  velocity = (position - prevPos) * 50.0f;
  // The difference is old minus new, the reverse of the acceleration; Update negates it again.
  // With a 0.02 second step, 2 percent of the gap closes each time.
  velocityVelocity = glm::mix(velocityVelocity, prevVelocity - velocity, clamp01(engine::Time::fixedDeltaTime()));
  prevPos = position;
  prevVelocity = velocity;
}

void Liquid::Update() {
  if (!meshRenderer || !volumeMesh) return;
  material = &meshRenderer->material();
  const float dt = engine::Time::deltaTime();
  const float time = static_cast<float>(engine::Time::time());
  wobbleOffset = 0.5f * time;
  const engine::MeshBounds box = meshRenderer->bounds();
  const engine::Vector3 c = box.center();
  const engine::Vector3 e = box.size() * 0.5f;

  // The clamp prevents overshoot on slow frames: from 0.05 seconds up the weight is 1 and the
  // target is taken outright.
  lerpedVelocity = glm::mix(lerpedVelocity, -velocityVelocity, clamp01(20.0f * dt));
  const engine::Vector3 R(lerpedVelocity.x / 2.0f, (1.0f - lerpedVelocity.y) / 2.0f, lerpedVelocity.z / 2.0f);

  const engine::Quaternion rotation = transform().rotation();
  // The turn from last frame's rotation to this one, about world axes.
  engine::Quaternion delta = glm::normalize(rotation * glm::inverse(prevRot));
  prevRot = rotation;
  // Rounding can push w just past 1, where acos gives NaN, hence the clamp. Below, a turn of 350
  // degrees becomes -10, the shorter way round.
  float theta = glm::degrees(2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f)));
  if (theta > 180.0f) theta -= 360.0f;
  angVelocity = normalized(engine::Vector3(delta.x, delta.y, delta.z)) * theta * 0.015707962f;

  const engine::Vector3 A = glm::mix(lerpedAngVelocity, angVelocity, clamp01(5.0f * dt));
  lerpedAngVelocity = engine::Vector3(-A.x / 2.0f, (A.y - 1.0f) / 2.0f, -A.z / 2.0f);

  wobbleAmt = glm::mix(wobbleAmt, engine::Vector3(0.0f), clamp01(0.8f * dt));

  // A mesh without volume would divide the phase by zero: its surface tilts but does not wave.
  const float s = std::pow(std::max(volume, 0.0f) * 0.001f, 0.25f);
  // A volume of 1000 gives s = 1 and 16000 gives s = 2; time is divided by s, so the larger liquid
  // waves at half the rate.
  const bool waves = s > 0.0f && std::isfinite(s);
  // The offset is half the time, so the x wave runs at 1.5 times the rate of the z wave.
  const float waveX = waves ? std::sin((time + wobbleOffset) / s) : 0.0f;
  const float waveZ = waves ? std::sin(time / s) : 0.0f;
  // The constant 1 keeps the normal pointing upwards and never zero; the x and z parts only tilt
  // it.
  wobble = engine::Vector3(wobbleAmt.x * waveX + 0.25f * R.x, 1.0f, wobbleAmt.z * waveZ + 0.25f * R.z);
  const engine::Vector3 n = normalized(wobble);

  const float vv = glm::length(velocityVelocity);
  foam = clamp01(glm::mix(foam, vv * vv, clamp01(foamSettleSpeed * dt)));

  // For bounds from 0 to 2 in height, planePosition.y of 0.5 gives 1 + 2 * 1 * 0.5 = 2, the top.
  const engine::Vector3 P(c.x + planePosition.x, c.y + 2.0f * e.y * planePosition.y, c.z + planePosition.z);
  // Plane form: the dot product of n with a point, plus the fourth component, is 0 on the surface
  // and positive above it.
  material->setVector("_Plane", engine::Vector4(n, -glm::dot(n, P)));
  material->setVector("_PlanePos", engine::Vector4(planePosition, 0.0f));
  material->setFloat("_BoundsL", c.y - e.y);
  material->setFloat("_BoundsH", c.y + e.y);
  material->setFloat("_BoundsX", box.max.x - box.min.x);
  material->setFloat("_BoundsZ", box.max.z - box.min.z);

  const float amount = glm::length(wobbleAmt);
  // A still liquid settles at 1; a wobble of length 0.8 aims at 1.5 to the power 3.5, about 4.13.
  wavesMult = glm::mix(wavesMult, std::pow(std::sqrt(amount * 1.25f) * 0.5f + 1.0f, 3.5f), clamp01(2.0f * dt));
  material->setFloat("_WavesMult", wavesMult);
  material->setFloat("_MeshScale", 3.0f * s);
  material->setFloat("_Foam", foam);

  const float vy = velocity.y;
  const float limit = waveIntensity;
  // Added after the material is written, so this slosh shows from the next frame. Rotation crosses
  // over: a turn about z feeds x, and one about x feeds z. waveIntensity must not be negative,
  // since std::clamp needs its lower bound no higher than its upper.
  wobbleAmt.x = std::clamp(wobbleAmt.x + 0.5f * R.x + 0.0005f * vy + 10.0f * lerpedAngVelocity.z, -limit, limit);
  wobbleAmt.y = std::clamp(wobbleAmt.y + 0.02f * vy, -limit, limit);
  wobbleAmt.z = std::clamp(wobbleAmt.z + 0.5f * R.z + 0.0005f * vy + 10.0f * lerpedAngVelocity.x, -limit, limit);
}

engine::Matrix4 Liquid::GetRootTransformationMatrix(const engine::Transform& trans) {
  engine::Matrix4 m = glm::translate(engine::Matrix4(1.0f), trans.position()) * glm::mat4_cast(trans.rotation()) *
                      glm::scale(engine::Matrix4(1.0f), trans.localScale());
  // Parents contribute only their scales. Each m[i] is a column, so this stretches the object's
  // own axes: scale 2 under a parent of 3 gives 6.
  for (const engine::Transform* up = trans.parent(); up; up = up->parent()) {
    const engine::Vector3 scale = up->localScale();
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
  }
  return m;
}

float Liquid::SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
  // A sixth of the triple product is the volume of the tetrahedron between the origin and the
  // triangle, signed by winding. Over a closed mesh the parts outside cancel.
  return glm::dot(p1, glm::cross(p2, p3)) * 0.16666667f;
}

float Liquid::VolumeOfMesh(const engine::Mesh& mesh) const {
  const engine::Matrix4 m = GetRootTransformationMatrix(transform());
  std::vector<engine::Vector3> points;
  points.reserve(mesh.positions.size());
  for (const engine::Vector3& p : mesh.positions) points.emplace_back(m * engine::Vector4(p, 1.0f));
  float sum = 0.0f;
  // Rounded down to whole triangles, so 10 indices are read as 9 and i + 2 stays in range.
  const std::size_t count = mesh.indices.size() - mesh.indices.size() % 3;
  for (std::size_t i = 0; i < count; i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // A triangle naming a vertex the mesh does not have encloses nothing.
    if (a >= points.size() || b >= points.size() || c >= points.size()) continue;
    sum += SignedVolumeOfTriangle(points[a], points[b], points[c]);
  }
  // The sign depends only on which way the triangles wind, so it is dropped.
  return std::abs(sum);
}

void Liquid::Register(engine::TypeBuilder<Liquid>& t) {
  t.field("planePosition", &Liquid::planePosition,
          "fill point: x and z offsets from the bounds' centre, metres; y a share of the full height above it (0 half "
          "full, 0.5 brim)");
  t.field("waveIntensity", &Liquid::waveIntensity, "limit of each component of the wobble, either way");
  t.field("foamSettleSpeed", &Liquid::foamSettleSpeed, "rate at which the foam follows the motion, per second");
  t.field("debugMode", &Liquid::debugMode, "draw debug lines");
  t.field("dynamicReflections", &Liquid::dynamicReflections, "kept for the material's set-up; not read");
  t.field("probeMask", &Liquid::probeMask, "kept for the material's set-up; not read");
  t.method("RecalculateVolume", &Liquid::RecalculateVolume);
}

ENGINE_COMPONENT(Liquid)
