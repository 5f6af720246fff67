/*
 * Collects tasks from any thread under one mutex and runs them in drain(), which can first wait
 * for announced answers.
 */
#include "platform/services/main_thread.h"

#include <algorithm>

#include "platform/services/services_module.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::expect(std::chrono::steady_clock::duration bound) {
  std::lock_guard lock(mutex_);
  ++expected_;
  // Keeps the later deadline: a 1 s request announced right after a 3 s one still leaves about 3
  // s.
  waitUntil_ = std::max(waitUntil_, std::chrono::steady_clock::now() + bound);
}

void MainThreadQueue::postAnswer(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    --expected_;
  }
  answered_.notify_all();
}

void MainThreadQueue::drain(bool waitForAnswers) {
  std::deque<std::function<void()>> now;
  {
    std::unique_lock lock(mutex_);
    // Once waitUntil_ has passed this returns immediately, even with expected_ still above zero.
    if (waitForAnswers) answered_.wait_until(lock, waitUntil_, [this] { return expected_ <= 0; });
    // Taken out under the lock but run without it, so a task can call post() without deadlocking.
    now.swap(tasks_);
  }
  for (auto& task : now) task();
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::current() { return ServicesModule::current().queue(); }

}  // namespace engine
