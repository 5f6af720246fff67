#include "platform/services/main_thread.h"

#include "platform/services/services_module.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    now.swap(tasks_);
  }
  for (auto& task : now) task();
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::current() { return ServicesModule::current().queue(); }

}  // namespace engine
