#pragma once
// The enabled components an engine module advances each frame, kept in scene order. Components
// join in OnEnable and leave in OnDisable, so disabled ones cost nothing; the order is rebuilt
// only after the list changed.
#include <algorithm>
#include <map>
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
  void sortBySceneOrder() {
    std::map<const Component*, size_t> rank;
    size_t next = 0;
    Runtime::current().forEachObject(
        [&](GameObject& g) {
          for (const auto& c : g.components()) rank[c.get()] = next++;
          return true;
        },
        false);
    std::erase_if(entries_, [](const Entry& e) { return !e.ref; });
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
      auto ra = rank.find(a.raw), rb = rank.find(b.raw);
      const size_t x = ra == rank.end() ? next : ra->second, y = rb == rank.end() ? next : rb->second;
      return x < y;
    });
    sorted_ = true;
  }
  std::vector<Entry> entries_;
  std::vector<Entry> snapshot_;
  bool sorted_ = true;
};

}  // namespace engine
