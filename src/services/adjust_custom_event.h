#pragma once
// AdjustCustomEvent: the sender of the attribution service's events, and the relay of its
// attribution reports to whoever listens on OnAttributionSuccess.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/services/analytics.h"
#include "services/ad_impression.h"

// A class-wide list of callbacks taking an attribution record, each kept under its owner.
class AttributionCallbacks {
 public:
  using Fn = std::function<void(const engine::AttributionRecord&)>;
  void add(const void* owner, Fn fn) { entries_.push_back({owner, std::move(fn)}); }
  void remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  bool empty() const { return entries_.empty(); }
  void invoke(const engine::AttributionRecord& record) const {
    const std::vector<Entry> now = entries_;  // a callback may remove itself
    for (const Entry& e : now) e.fn(record);
  }

 private:
  struct Entry {
    const void* owner;
    Fn fn;
  };
  std::vector<Entry> entries_;
};

class AdjustCustomEvent : public engine::Component {
 public:
  static inline engine::Ref<AdjustCustomEvent> Instance;
  static inline AttributionCallbacks OnAttributionSuccess;

  void Awake() override;
  // The attribution service's start-up: its attribution reports reach UpdateAttributes.
  void Start() override;

  void SendLevelStarted(int num);
  void SendLevelFinished(int num);
  void SendAdsCountEvent(int num);
  // An ad-revenue record of one paid impression.
  void SendMaxRevEvent(const std::string& adUnitId, const AdImpression& impressionData);
  // Hands the service's current attribution to the listeners, if there are any.
  void UpdateAttributes();

  static void Register(engine::TypeBuilder<AdjustCustomEvent>& t);
};
