#include "framework/utils/DoOnMainThread.h"

#include <deque>
#include <mutex>

namespace Quendral::Utils {
namespace {

std::mutex tasksMutex;
std::deque<std::function<void()>> tasks;

std::function<void()> TakeNextTask() {
  const std::scoped_lock lock(tasksMutex);
  if (tasks.empty()) return nullptr;
  auto task = std::move(tasks.front());
  tasks.pop_front();
  return task;
}

}  // namespace

void DoOnMainThread::QueueOnMainThread(std::function<void()> task) {
  if (!task) return;
  const std::scoped_lock lock(tasksMutex);
  tasks.push_back(std::move(task));
}

void DoOnMainThread::HandleTasks() {
  while (const auto task = TakeNextTask()) task();
}

void DoOnMainThread::OnDestroy() {
  if (!singletons::IsApplicationQuitting()) return;
  // What is left belongs to the run that ends, and must not reach a later one in this process.
  while (TakeNextTask()) {
  }
}

}  // namespace Quendral::Utils

REGISTER_COMPONENT(Quendral::Utils::DoOnMainThread);
