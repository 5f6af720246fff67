#pragma once
// The engine module behind the service clients: it owns, per Runtime, the main-thread queue,
// the remote configuration clients and the analytics event log, and drains the queue at the
// start of every frame. Background threads end before the queue goes away.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/services/main_thread.h"

namespace engine {

class RemoteConfig;
class EventLog;

class ServicesModule final : public Module {
 public:
  explicit ServicesModule(bool headless);
  ~ServicesModule() override;

  void beginFrame() override { queue_->drain(headless_); }

  const std::shared_ptr<MainThreadQueue>& queue() const { return queue_; }
  // Created on first use, so that a settings file loaded after the Runtime still counts.
  RemoteConfig& remoteConfig();
  // Analytics service C's own remote values: the same served object, its own request.
  RemoteConfig& analyticsCConfig();
  EventLog& events();

  // The clients' state for this run.
  bool collectionA = true;
  std::vector<std::pair<const void*, std::function<void()>>> remoteConfigsUpdated;
  std::function<void()> attributionChanged;

  // The module of the running Runtime.
  static ServicesModule& current();

 private:
  bool headless_;
  std::shared_ptr<MainThreadQueue> queue_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<RemoteConfig> analyticsCConfig_;
  std::unique_ptr<EventLog> events_;
};

}  // namespace engine
