/*
 * Instantiates copies of an object and remembers them per original, by instance id, so that their
 * number can be capped. Both functions first prune the list, so copies destroyed elsewhere do not
 * count.
 */
#include <deque>
#include <unordered_map>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace engine {

namespace {

// Copies per original, oldest first. Entries of destroyed copies drop out as they are met.
std::unordered_map<std::uint64_t, std::deque<Ref<GameObject>>>& liveCopies() {
  static std::unordered_map<std::uint64_t, std::deque<Ref<GameObject>>> copies;
  return copies;
}

std::deque<Ref<GameObject>>& pruned(const GameObject& original) {
  std::deque<Ref<GameObject>>& list = liveCopies()[original.instanceId()];
  // A copy already marked for destruction counts as gone, even while its reference still resolves.
  std::erase_if(list, [](const Ref<GameObject>& g) { return !g || g->isBeingDestroyed(); });
  return list;
}

}  // namespace

GameObject& spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation, float lifetime,
                  int maxAlive) {
  std::deque<Ref<GameObject>>& list = pruned(original);
  // Makes room before the new copy is added: with a cap of 3 and 3 alive, the oldest goes and the
  // count returns to 3. A cap of 0 or less means no limit.
  while (maxAlive > 0 && static_cast<int>(list.size()) >= maxAlive) {
    if (GameObject* oldest = list.front().get()) destroy(*oldest);
    list.pop_front();
  }
  GameObject& copy = instantiate(original, position, rotation);
  if (lifetime > 0.0f) destroy(copy, lifetime);
  list.emplace_back(copy);
  return copy;
}

int spawnedCount(const GameObject& original) { return static_cast<int>(pruned(original).size()); }

}  // namespace engine
