// Contacts and triggers in the physics world: which pairs may touch (ignored pairs), the
// contacts found after each step, and their enter / stay / exit calls.
#include "platform/physics/physics_world_impl.h"

namespace engine {

// Decides which pairs Bullet may collide and turns the contacts of a step into calls on
// components. shouldPair rules pairs out before any contact is computed; collectContacts then
// reads the manifolds into one entry per collider pair, compares them with the pairs kept in
// touching, and queues Enter, Stay and Exit in events. deliver later empties that queue, tells
// both sides of each event, and then reports joint breaks and destroys those joints. Pairs are
// keyed by collider serials, smaller first, and touching stays sorted by that key, which the
// comparison depends on.
bool PhysicsWorld::Impl::shouldPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
  BodyNative* b0 = ownerBody(o0);
  BodyNative* b1 = ownerBody(o1);
  if (!b0 && !b1) return false;
  if (b0 == b1) return false;
  const bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
  const bool dynamic0 = o0->getUserIndex() == kBodyTag && !b0->rb->isKinematic();
  const bool dynamic1 = o1->getUserIndex() == kBodyTag && !b1->rb->isKinematic();
  if (!trigger && !dynamic0 && !dynamic1) return false;
  return ignored.empty() || !allIgnored(o0, o1);
}

// For an object tagged as a body the span views the body's own part list. Otherwise it views the
// caller's single, so that variable must outlive the span.
std::span<ColliderNative* const> PhysicsWorld::Impl::collidersOf(const btCollisionObject* o,
                                                                 ColliderNative*& single) const {
  if (o->getUserIndex() == kBodyTag) return static_cast<BodyNative*>(o->getUserPointer())->parts;
  single = static_cast<ColliderNative*>(o->getUserPointer());
  return {&single, 1};
}

// Asked by the broadphase of every pair of overlapping boxes: no copies of the part lists.
bool PhysicsWorld::Impl::allIgnored(const btCollisionObject* o0, const btCollisionObject* o1) const {
  ColliderNative *single0 = nullptr, *single1 = nullptr;
  const auto list0 = collidersOf(o0, single0);
  const auto list1 = collidersOf(o1, single1);
  // An empty list would run through the loops unchecked and count as fully ignored.
  if (list0.empty() || list1.empty()) return false;
  for (ColliderNative* a : list0) {
    for (ColliderNative* b : list1) {
      // One permitted pair keeps the whole object pair alive. If a body has two parts and only one
      // is ignored against the other object, this returns false and collectContacts drops the
      // ignored part's points one by one.
      if (!isIgnored(*a->collider, *b->collider)) return false;
    }
  }
  return true;
}

// Orders the ids so that both argument orders find the same entry: 9 and 4 give (4, 9), and so do
// 4 and 9.
std::pair<std::uint64_t, std::uint64_t> PhysicsWorld::Impl::idPair(const Collider& a, const Collider& b) {
  return std::minmax(a.instanceId(), b.instanceId());
}

bool PhysicsWorld::Impl::isIgnored(const Collider& a, const Collider& b) const {
  return ignored.count(idPair(a, b)) != 0;
}

void PhysicsWorld::Impl::collectContacts() {
  // In a pile nearly every manifold is a pair nobody listens to: those cost a key and two
  // pointers, and only pairs that make events gather their contacts (in `details`).
  std::vector<std::pair<PairKey, PairContact>>& now = found;
  now.clear();
  details.clear();
  const int count = dispatcher.getNumManifolds();
  now.reserve(static_cast<size_t>(count));
  for (int m = 0; m < count; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    // Bullet keeps a manifold while the boxes overlap, even when the shapes inside do not touch.
    if (points == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    const bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
    // A side that is not a compound names the same collider at every point.
    const bool whole0 = !o0->getCollisionShape()->isCompound();
    const bool whole1 = !o1->getCollisionShape()->isCompound();
    ColliderNative* const only0 = whole0 ? colliderOfShape(o0->getCollisionShape()) : nullptr;
    ColliderNative* const only1 = whole1 ? colliderOfShape(o1->getCollisionShape()) : nullptr;
    const size_t manifoldStart = now.size();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      const float limit = trigger ? 0.0f : kTouchDistance;
      // A trigger needs real overlap, while solid shapes also count within kTouchDistance. A point
      // with a wider gap still counts if the solver pushed on it during the step.
      if (pt.getDistance() > limit && pt.getAppliedImpulse() <= 0.0f) continue;
      ColliderNative* c0 = whole0 ? only0 : colliderOf(o0, pt.m_index0);
      ColliderNative* c1 = whole1 ? only1 : colliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (!ignored.empty() && isIgnored(*c0->collider, *c1->collider)) continue;
      // Which object is body 0 is up to Bullet, so the sides are ordered by serial. If c0 has
      // serial 7 and c1 has 3, the key is {3, 7} and swap is true, and every directed value below
      // must be negated.
      const bool swap = c1->serial < c0->serial;
      ColliderNative* a = swap ? c1 : c0;
      ColliderNative* b = swap ? c0 : c1;
      const PairKey key{a->serial, b->serial};
      // Consecutive points mostly share a pair, so the last entry is tried first. After this block
      // now.back() is the entry of the current point.
      if (now.empty() || now.back().first != key) {
        // A manifold holds one pair unless a side is a compound; look back only for those.
        auto seen = std::find_if(now.begin() + static_cast<std::ptrdiff_t>(manifoldStart), now.end(),
                                 [&](const auto& kv) { return kv.first == key; });
        if (seen == now.end()) {
          PairContact pair{a, b, trigger, listening(*a) || listening(*b), 0};
          if (pair.wanted) {
            details.emplace_back();
            details.back().relativeVelocity = velocityOf(a) - velocityOf(b);
            // The index is one-based because 0 means no details: the first record gives 1 and is
            // read back as details[0].
            pair.detail = static_cast<std::uint32_t>(details.size());
          }
          now.push_back({key, pair});
        } else {
          // Moves the found entry to the back, where the code below expects it: A B C with B found
          // becomes A C B. The order inside now is free until the sort.
          std::rotate(seen, seen + 1, now.end());
        }
      }
      const PairContact& pair = now.back().second;
      if (trigger || !pair.wanted) continue;
      PairDetail& detail = details[pair.detail - 1];
      // The normal points from body 1 to body 0; a is body 0 unless swapped.
      const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      // Normal and friction parts together give the impulse on body 0, hence the sign change when
      // a is body 1.
      btVector3 impulse = pt.m_normalWorldOnB * pt.getAppliedImpulse() +
                          pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                          pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
      if (swap) impulse = -impulse;
      detail.impulse += impulse;
      const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
      detail.contacts.push_back({glmv(point), glmv(normal), pt.getDistance(), a->collider, b->collider});
    }
  }
  // Two manifolds can hold the same pair (a trigger follower and its body's shape): merge them.
  // Whether a pair is listened to is found once a step, so both halves have details or neither.
  std::sort(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (size_t i = 1; i < now.size();) {
    if (now[i].first != now[i - 1].first) {
      ++i;
      continue;
    }
    const PairContact& keep = now[i - 1].second;
    const PairContact& more = now[i].second;
    if (keep.detail && more.detail) {
      PairDetail& into = details[keep.detail - 1];
      PairDetail& from = details[more.detail - 1];
      into.impulse += from.impulse;
      into.contacts.insert(into.contacts.end(), from.contacts.begin(), from.contacts.end());
    }
    // The index stays put after the erase, so a third entry with the same key is merged into the
    // same keeper. The relative velocity stays that of the keeper.
    now.erase(now.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::vector<std::pair<PairKey, PairState>>& next = nextTouching;
  next.clear();
  next.reserve(now.size());
  // Both lists are sorted, so one walk finds all changes. With 1, 3, 5 in touching and 3, 4 found
  // now, 1 exits, 3 stays, 4 enters, and the loop after this one lets 5 exit.
  auto prev = touching.begin();
  for (auto& [key, pair] : now) {
    for (; prev != touching.end() && prev->first < key; ++prev) exitEvent(prev->second);
    const bool stay = prev != touching.end() && prev->first == key;
    if (stay) ++prev;
    if (pair.wanted) {
      PairDetail& detail = details[pair.detail - 1];
      events.push_back({stay ? Phase::Stay : Phase::Enter, pair.trigger, pair.a->collider, pair.b->collider,
                        attachedOf(*pair.a), attachedOf(*pair.b), std::move(detail.contacts), glmv(detail.impulse),
                        glmv(detail.relativeVelocity)});
    }
    // Pairs nobody listens to are recorded too. A listener that appears while the colliders
    // already touch therefore gets Stay, not a late Enter.
    next.push_back({key, {pair.a, pair.b, pair.trigger}});
  }
  for (; prev != touching.end(); ++prev) exitEvent(prev->second);
  // Swapping keeps the memory of both lists for the next step.
  touching.swap(next);
}

// Reads both natives, so a collider's pairs must have left touching through forgetPairs before its
// native is freed. An exit carries no contacts, and its impulse and velocity are zero.
void PhysicsWorld::Impl::exitEvent(const PairState& s) {
  if (!listening(*s.a) && !listening(*s.b)) return;
  events.push_back({Phase::Exit,
                    s.trigger,
                    s.a->collider,
                    s.b->collider,
                    attachedOf(*s.a),
                    attachedOf(*s.b),
                    {},
                    Vector3(0.0f),
                    Vector3(0.0f)});
}

// The answer is cached at two levels: within one fixed step it is returned as it is, and in a
// later step the components are walked again only if the structure version or bodyLinks moved. A
// listener added in the middle of a step may thus be noticed only at the next one.
bool PhysicsWorld::Impl::listening(ColliderNative& c) const {
  const std::uint64_t stepNow = rt.clock().fixedStepCount;
  if (c.listenStep != stepNow) {
    c.listenStep = stepNow;
    // Walking both objects' components for every touching collider at every step was most of
    // the contact pass in a big pile; components come and go only with a structure change.
    const std::uint64_t structure = rt.structureVersion();
    if (c.listenStructure != structure || c.listenLinks != bodyLinks) {
      c.listenStructure = structure;
      c.listenLinks = bodyLinks;
      GameObject& own = c.collider->gameObject();
      GameObject* bodyObject = c.body ? &c.body->rb->gameObject() : nullptr;
      // The body's object also hears for colliders on other objects; when both are the same object
      // one walk is enough.
      c.listening = listens(own) || (bodyObject && bodyObject != &own && listens(*bodyObject));
    }
  }
  return c.listening;
}

Rigidbody* PhysicsWorld::Impl::attachedOf(const ColliderNative& c) { return c.body ? c.body->rb : nullptr; }

// A collider without a body counts as standing still.
btVector3 PhysicsWorld::Impl::velocityOf(const ColliderNative* c) const {
  return c->body ? c->body->preVelocity : btVector3(0, 0, 0);
}

void PhysicsWorld::Impl::forgetDestroyedIgnores() {
  std::erase_if(ignored, [](const auto& kv) { return !kv.second.a || !kv.second.b; });
}

// Pairs are matched by serial and queued events by collider. The pair vanishes silently: once it
// is out of touching, no Exit is made for it.
void PhysicsWorld::Impl::forgetPairs(const ColliderNative& c) {
  std::erase_if(touching, [&](const auto& kv) { return kv.first.first == c.serial || kv.first.second == c.serial; });
  std::erase_if(events, [&](const ContactEvent& e) { return e.a == c.collider || e.b == c.collider; });
}

void PhysicsWorld::Impl::deliver() {
  std::vector<ContactEvent> batch;
  // Callbacks may queue new events. Taking the list first keeps this loop's iterators valid and
  // leaves the new ones for the next call.
  batch.swap(events);
  for (ContactEvent& e : batch) {
    deliverSide(e, *e.a, e.bodyA, *e.b, e.bodyB, false);
    deliverSide(e, *e.b, e.bodyB, *e.a, e.bodyA, true);
  }
  std::vector<BreakEvent> broken;
  broken.swap(breaks);
  for (BreakEvent& br : broken) {
    Joint* joint = br.joint.get();
    // A callback run earlier in this delivery may already have destroyed the joint.
    if (!joint || joint->isBeingDestroyed()) continue;
    TraceEvent("joint_break")
        .str("object", joint->gameObject().name())
        .str("joint", joint->type().name)
        .num("force", br.force);
    const float force = br.force;
    callComponents(
        joint->gameObject(), [force](Component& c) { c.OnJointBreak(force); }, false);
    // The reference is resolved again because OnJointBreak may itself have destroyed the joint.
    if (Joint* still = br.joint.get()) engine::destroy(*still);
  }
}

void PhysicsWorld::Impl::deliverSide(const ContactEvent& e, Collider& self, Rigidbody* selfBody, Collider& other,
                                     Rigidbody* otherBody, bool mirrored) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  // The body's object is a second target only when it differs, or its components would be called
  // twice for one event.
  if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();
  if (ColliderNative* n = nativeOf(self); n && !listening(*n)) return;
  if (e.trigger) {
    for (GameObject* g : targets) {
      // Tested right before each call, since a callback on the first target can deactivate the
      // second.
      if (!g || !g->activeInHierarchy()) continue;
      callComponents(
          *g,
          [&](Component& c) {
            if (e.phase == Phase::Enter)
              c.OnTriggerEnter(other);
            else if (e.phase == Phase::Stay)
              c.OnTriggerStay(other);
            else
              c.OnTriggerExit(other);
          },
          false);
    }
    return;
  }
  Collision col;
  col.collider = &other;
  col.gameObject = &other.gameObject();
  col.rigidbody = otherBody;
  col.transform = col.rigidbody ? &col.rigidbody->transform() : &other.transform();
  // The event is stored as seen from its first collider. The other side gets the opposite: an
  // impulse of (0, 5, 0) becomes (0, -5, 0), and below the normals flip and the colliders trade
  // places.
  col.impulse = mirrored ? -e.impulse : e.impulse;
  col.relativeVelocity = mirrored ? -e.relativeVelocity : e.relativeVelocity;
  col.contacts = e.contacts;
  if (mirrored) {
    for (ContactPoint& p : col.contacts) {
      p.normal = -p.normal;
      std::swap(p.thisCollider, p.otherCollider);
    }
  }
  for (GameObject* g : targets) {
    if (!g || !g->activeInHierarchy()) continue;
    callComponents(
        *g,
        [&](Component& c) {
          if (e.phase == Phase::Enter)
            c.OnCollisionEnter(col);
          else if (e.phase == Phase::Stay)
            c.OnCollisionStay(col);
          else
            c.OnCollisionExit(col);
        },
        false);
  }
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  const auto key = Impl::idPair(a, b);
  if (ignore)
    impl_->ignored.insert({key, {Ref<Collider>(&a), Ref<Collider>(&b)}});
  else
    impl_->ignored.erase(key);
  impl_->sync();
  // Pairs already found must be looked at again under the new rule.
  for (Collider* c : {&a, &b}) {
    ColliderNative* n = nativeOf(*c);
    if (!n) continue;
    btCollisionObject* object = nullptr;
    btTransform pose;
    // Bullet drops the object's cached pairs and its proxy is made anew, so shouldPair is asked
    // again for whatever overlaps it.
    if (impl_->shapePose(*n, object, pose)) impl_->world->refreshBroadphaseProxy(object);
  }
}

bool PhysicsWorld::isIgnored(const Collider& a, const Collider& b) const { return impl_->isIgnored(a, b); }

}  // namespace engine
