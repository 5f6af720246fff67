/*
 * Stores each object's local pose and derives its world pose on demand by walking up the parents.
 * World matrix, inverse, rotation and scale are cached separately, each with its own flag.
 * Changing a pose only marks the caches of the object and its whole subtree as out of date; the
 * next read recomputes what it needs and refreshes the parents' caches on the way. World setters
 * convert into the parent's space and store a local pose. Hierarchy changes move the owning
 * pointer between child lists and scene roots, and report the change to the runtime.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace engine {

ENGINE_COMPONENT(Transform)

void Transform::markDirty() {
  ++poseVersion_;
  // These flags are set even if dirty_ already is, because rotation() and lossyScale() can clear
  // theirs while the matrix stays out of date.
  rotationDirty_ = true;
  scaleDirty_ = true;
  inverseDirty_ = true;
  if (dirty_) {
    // Descendants are already dirty, but their versions must still move on.
    for (const auto& c : gameObject().children()) c->transform().markDirty();
    return;
  }
  dirty_ = true;
  for (const auto& c : gameObject().children()) c->transform().markDirty();
}

void Transform::setLocalPosition(const Vector3& p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(const Quaternion& q) {
  // Normalised on storing, so that products of many rotations do not drift from unit length and
  // the matrix built from it carries no extra scale.
  localRotation_ = glm::normalize(q);
  markDirty();
}
void Transform::setLocalScale(const Vector3& s) {
  localScale_ = s;
  markDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // translate * rotate * scale, written out: the rotation's columns scaled, the position as the
    // last column. The same values as the three full products (which only add and multiply
    // zeros and ones), a third of the work; the position gets the products' + 0, which makes a
    // negative zero positive.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    Matrix4 local;
    local[0] = Vector4(r[0] * localScale_.x, 0.0f);
    local[1] = Vector4(r[1] * localScale_.y, 0.0f);
    local[2] = Vector4(r[2] * localScale_.z, 0.0f);
    local[3] = Vector4(localPosition_.x + 0.0f, localPosition_.y + 0.0f, localPosition_.z + 0.0f, 1.0f);
    const Transform* p = parent();
    // The recursion brings every out-of-date ancestor up to date first, and stops at the first one
    // whose matrix is current.
    world_ = p ? p->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Kept too: every child that physics or the rig places asks its parent for it, and siblings
// (the legs and the spine under the hips) ask for the same one.
const Matrix4& Transform::worldToLocalMatrix() const {
  // Must come before the flag test: it refreshes world_, which the inverse is computed from.
  const Matrix4& world = localToWorldMatrix();
  if (inverseDirty_) {
    inverseWorld_ = glm::inverse(world);
    inverseDirty_ = false;
  }
  return inverseWorld_;
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

// Kept like the matrix: physics and the rig read the world rotations of deep hierarchies every
// step, and each read used to walk up to the root.
Quaternion Transform::rotation() const {
  if (rotationDirty_) {
    const Transform* p = parent();
    // Parent on the left: the local rotation applies first, then the parent's.
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  if (scaleDirty_) {
    const Transform* p = parent();
    // A plain product per axis: (1, 2, 1) under (2, 2, 2) gives (2, 4, 2). Rotations between the
    // levels do not enter, so under a rotated, unevenly scaled parent this is not the exact world
    // scale.
    worldScale_ = p ? p->lossyScale() * localScale_ : localScale_;
    scaleDirty_ = false;
  }
  return worldScale_;
}

void Transform::setPosition(const Vector3& p) {
  const Transform* parentT = parent();
  // Undoes the parent's whole transform: under an unrotated parent at (10, 0, 0) with scale 2,
  // world x = 12 is stored as (12 - 10) / 2 = 1.
  setLocalPosition(parentT ? Vector3(parentT->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

void Transform::setRotation(const Quaternion& q) {
  const Transform* parentT = parent();
  // Solves parent * local = q for the local rotation.
  setLocalRotation(parentT ? glm::inverse(parentT->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // One pose change, so one pass over the descendants (physics moves whole rigs every step).
  const Transform* parentT = parent();
  // Both conversions use only the parent's caches, which this object's own change leaves valid, so
  // they need no marking in between.
  localPosition_ = parentT ? Vector3(parentT->worldToLocalMatrix() * Vector4(p, 1.0f)) : p;
  localRotation_ = glm::normalize(parentT ? glm::inverse(parentT->rotation()) * q : q);
  markDirty();
}

Vector3 Transform::transformPoint(const Vector3& local) const {
  // With w = 1 the translation applies; transformVector uses w = 0, so it takes rotation and scale
  // but no translation.
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}
Vector3 Transform::transformVector(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 0.0f));
}

void Transform::translate(const Vector3& delta, bool worldSpace) {
  // A local delta is turned by the rotation but not scaled, so its length is in world units.
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vector3& eulerDeg, bool worldSpace) {
  const Quaternion q = eulerDegrees(eulerDeg);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace)
    setRotation(q * rotation());
  else
    setLocalRotation(localRotation_ * q);
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the point, then turns the object by the same amount. With the point at
  // the origin, 90 degrees about +Y takes (1, 0, 0) to (0, 0, -1).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target at practically the same position gives no direction to normalise, so the rotation is
  // left as it was.
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAt looks down -Z; our forward is +Z.
  setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform&>(*t);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::child(int index) const {
  const auto& c = gameObject().children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return &c[static_cast<size_t>(index)]->transform();
}

Transform* Transform::find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  // Takes one name per round: "a/b" looks for a child "a" and then for "b" below it. An empty
  // part, as after a trailing slash, is looked up as an empty name. Among children of equal name
  // the first one wins.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    Transform* next = nullptr;
    for (const auto& c : at->gameObject().children()) {
      if (c->name() == part) {
        next = &c->transform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::findDeep(const std::string& name) const {
  for (const auto& c : gameObject().children()) {
    if (c->name() == name) return &c->transform();
    // A child's whole subtree is searched before its next sibling, so a deeper match can win over
    // a later direct child.
    if (Transform* t = c->transform().findDeep(name)) return t;
  }
  return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
  // Starts at this transform, so an object counts as a child of itself; setParent() relies on that
  // to refuse an object as its own parent.
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &other) return true;
  }
  return false;
}

namespace {
// The list that owns the object: its parent's children, or the scene's roots. The object must have
// a parent or a scene, which callers check first.
std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& g) {
  if (g.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(g.parent()->children());
  return const_cast<std::vector<std::unique_ptr<GameObject>>&>(g.scene()->rootObjects());
}
}  // namespace

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (newParent == parent()) return;
  if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
  // Read before the move, while the old parent still defines the world pose.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned;
  if (self.parent()) {
    owned = self.parent()->detachChild(self);
  } else if (self.scene()) {
    auto& roots = siblingsOf(self);
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &self; });
    owned = std::move(*it);
    roots.erase(it);
  } else {
    return;  // a detached object has no owner to move it from
  }
  Runtime::current().structureChanged();
  Scene* targetScene = newParent ? newParent->gameObject().scene() : self.scene();
  if (newParent) {
    // The parent link is set before the push, which empties `owned`.
    owned->parent_ = &newParent->gameObject();
    newParent->gameObject().children_.push_back(std::move(owned));
  } else {
    targetScene->roots_.push_back(std::move(owned));
  }
  // The scene pointer is held by every object, so the whole subtree has to be switched.
  if (targetScene != self.scene()) self.visit([&](GameObject& g) { g.scene_ = targetScene; });
  if (worldPositionStays) {
    // Needs the new parent already linked, since the setters convert through parent().
    setPosition(worldPos);
    setRotation(worldRot);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
    // Divides by the parent's scale with its sign put back: world scale 2 under -4 gives 2 / 4 *
    // -1 = -0.5. On an axis where the parent's scale is 0 the floor avoids dividing by zero and
    // the sign makes the result 0.
    setLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-9f)) * glm::sign(parentScale));
  } else {
    // The local pose is unchanged, but the world pose now follows another parent, so the subtree's
    // caches are stale.
    markDirty();
  }
  // A root has no parent that could switch it off, so it is refreshed as if under an active one.
  self.refreshActiveInHierarchy(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

int Transform::siblingIndex() const {
  GameObject& self = gameObject();
  if (!self.parent() && !self.scene()) return 0;
  const auto& sib = siblingsOf(self);
  for (size_t i = 0; i < sib.size(); ++i) {
    if (sib[i].get() == &self) return static_cast<int>(i);
  }
  return 0;
}

void Transform::setSiblingIndex(int index) {
  GameObject& self = gameObject();
  if (!self.parent() && !self.scene()) return;
  auto& sib = siblingsOf(self);
  const int from = siblingIndex();
  // Out-of-range indices go to the nearest end, so a large value means last.
  index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> moving = std::move(sib[static_cast<size_t>(from)]);
  sib.erase(sib.begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in A B C D first
  // leaves B C D, then gives B C A D.
  sib.insert(sib.begin() + index, std::move(moving));
  Runtime::current().structureChanged();
}

void Transform::setAsLastSibling() {
  GameObject& self = gameObject();
  if (!self.parent() && !self.scene()) return;
  setSiblingIndex(static_cast<int>(siblingsOf(self).size()) - 1);
}

}  // namespace engine
