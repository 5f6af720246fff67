#pragma once
// The enabled components an engine module advances each frame, kept in scene order. Components
// join in OnEnable and leave in OnDisable, so disabled ones cost nothing; the order is rebuilt
// only after the list changed.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace engine {

template <class T>
class DriverList {
 public:
  void add(T& c) {
    entries_.push_back({Ref<T>(c), &c});
    sorted_ = false;
  }
  void remove(T& c) {
    std::erase_if(entries_, [&](const Entry& e) { return e.raw == &c; });
  }

  // Calls f on each live, active and enabled member in scene order. Members added while it
  // runs wait for the next frame.
  template <class F>
  void forEach(F&& f) {
    if (!sorted_) sortBySceneOrder();
    snapshot_ = entries_;
    for (Entry& e : snapshot_) {
      T* c = e.ref.get();
      if (c && c->isActiveAndEnabled() && !c->isBeingDestroyed()) f(*c);
    }
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<T> ref;
    T* raw;
  };
  // Ranks the members by where their components come in a walk of the scenes (a member that is
  // not found goes last), looking only for the members and stopping the walk once all are found.
  void sortBySceneOrder() {
    std::erase_if(entries_, [](const Entry& e) { return !e.ref; });
    std::vector<std::pair<const Component*, size_t>> rank;  // member, its place in the walk
    rank.reserve(entries_.size());
    for (const Entry& e : entries_) rank.emplace_back(e.raw, SIZE_MAX);
    std::sort(rank.begin(), rank.end());
    rank.erase(std::unique(rank.begin(), rank.end()), rank.end());
    size_t next = 0, found = 0;
    Runtime::current().forEachObject(
        [&](GameObject& g) {
          if (found == rank.size()) return false;
          for (const auto& c : g.components()) {
            auto it = std::lower_bound(rank.begin(), rank.end(), std::pair<const Component*, size_t>(c.get(), 0));
            if (it != rank.end() && it->first == c.get() && it->second == SIZE_MAX) {
              it->second = next;
              ++found;
            }
            ++next;
          }
          return true;
        },
        false);
    const auto placeOf = [&](const Component* c) {
      auto it = std::lower_bound(rank.begin(), rank.end(), std::pair<const Component*, size_t>(c, 0));
      return it->second;  // every member is in `rank`
    };
    std::stable_sort(entries_.begin(), entries_.end(),
                     [&](const Entry& a, const Entry& b) { return placeOf(a.raw) < placeOf(b.raw); });
    sorted_ = true;
  }
  std::vector<Entry> entries_;
  std::vector<Entry> snapshot_;
  bool sorted_ = true;
};

}  // namespace engine
