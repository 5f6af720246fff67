#pragma once
// MainThreadQueue: how the service clients' background threads hand their results back. Tasks
// posted from any thread run on the main thread at the start of the next frame, in the order
// they were posted, so game callbacks never run anywhere else.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  // Thread-safe.
  void post(std::function<void()> task);
  // Main thread: runs every task posted before the call; tasks they post wait for the next drain.
  void drain();

  // The queue of the running Runtime (main thread only). Keep the pointer to post from elsewhere.
  static std::shared_ptr<MainThreadQueue> current();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace engine
