#include "host/platform/thread_pool.h"

#include <utility>

namespace Host {

ThreadPool::~ThreadPool() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wakeUp_.notify_all();
  // The last tasks may post more, and so add threads.
  while (!threads_.empty()) {
    std::thread thread = std::move(threads_.back());
    threads_.pop_back();
    lock.unlock();
    thread.join();
    lock.lock();
  }
}

void ThreadPool::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  if (idleThreads_ == tasks_.size()) {
    threads_.emplace_back([this] { Serve(); });
    ++idleThreads_;
  }
  tasks_.push_back(std::move(task));
  wakeUp_.notify_one();
}

void ThreadPool::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wakeUp_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --idleThreads_;
    if (tasks_.empty()) {
      return;
    }
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    task = nullptr;
    lock.lock();
    ++idleThreads_;
  }
}

}  // namespace Host
