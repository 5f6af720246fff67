#pragma once
// MainThreadQueue: how the service clients' background threads hand their results back. Tasks
// posted from any thread run on the main thread at the start of the next frame, in the order
// they were posted, so game callbacks never run anywhere else.
//
// Headless runs keep their virtual clock deterministic: there, each frame first waits for the
// answers it is expecting, so an answer arrives on the frame after its request, however long the
// request took in real time. Each wait is bounded by what its request may take: an answer later
// than that arrives on whichever frame follows it, and no frame waits for it again.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  // Thread-safe.
  void post(std::function<void()> task);
  // Main thread, before starting background work whose answer will come through postAnswer()
  // within `bound`.
  void expect(std::chrono::steady_clock::duration bound);
  // Any thread: posts the answer that expect() announced.
  void postAnswer(std::function<void()> task);
  // Main thread: runs every task posted before the call; tasks they post wait for the next
  // drain. With `waitForAnswers`, first waits until every expected answer has been posted.
  void drain(bool waitForAnswers = false);

  // The queue of the running Runtime (main thread only). Keep the pointer to post from elsewhere.
  static std::shared_ptr<MainThreadQueue> current();

 private:
  std::mutex mutex_;
  std::condition_variable answered_;
  int expected_ = 0;
  std::chrono::steady_clock::time_point waitUntil_{};  // the latest bound of the expected answers
  std::deque<std::function<void()>> tasks_;
};

}  // namespace engine
