#pragma once
// Transform: an object's local pose relative to its parent and its place in the hierarchy.
// Every GameObject has exactly one, as its first component.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Transform final : public Component {
 public:
  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void setLocalPosition(const Vector3& p);
  void setLocalRotation(const Quaternion& q);
  void setLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
  void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(eulerDegrees(degrees)); }

  // World pose.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void setPosition(const Vector3& p);
  void setRotation(const Quaternion& q);
  void setPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return toEulerDegrees(rotation()); }
  void setEulerAngles(const Vector3& degrees) { setRotation(eulerDegrees(degrees)); }
  const Matrix4& localToWorldMatrix() const;
  const Matrix4& worldToLocalMatrix() const;

  Vector3 forward() const { return rotation() * kForward; }
  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }

  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;
  Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 inverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
  Vector3 transformVector(const Vector3& local) const;

  void translate(const Vector3& delta, bool worldSpace = false);
  void rotate(const Vector3& eulerDeg, bool worldSpace = false);
  void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void lookAt(const Vector3& worldTarget, const Vector3& worldUp = kUp);

  // Hierarchy.
  Transform* parent() const;
  Transform& root() const;
  int childCount() const;
  Transform* child(int index) const;
  // Child by name, or by a '/'-separated path of names below this transform.
  Transform* find(const std::string& path) const;
  // First descendant (depth first) with this name.
  Transform* findDeep(const std::string& name) const;
  bool isChildOf(const Transform& other) const;
  // Re-parents; worldPositionStays keeps the world pose, otherwise the local pose is kept.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

  // Bumped on every pose change of this transform or an ancestor; lets caches skip work.
  std::uint64_t poseVersion() const { return poseVersion_; }

 private:
  friend class GameObject;
  friend class Runtime;
  void markDirty();
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  mutable Matrix4 world_{1.0f};
  mutable Matrix4 inverseWorld_{1.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vector3 worldScale_{1.0f};
  mutable bool dirty_ = true;          // world_ is out of date
  mutable bool inverseDirty_ = true;   // inverseWorld_ is out of date
  mutable bool rotationDirty_ = true;  // worldRotation_ is out of date
  mutable bool scaleDirty_ = true;     // worldScale_ is out of date
  std::uint64_t poseVersion_ = 0;
};

}  // namespace engine
