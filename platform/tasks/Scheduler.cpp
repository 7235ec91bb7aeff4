#include "platform/tasks/Scheduler.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tasks {
namespace {

struct State {
  std::mutex postMutex;
  std::vector<std::function<void()>> posted;
  std::vector<std::function<void()>> running;
  std::function<void(std::exception_ptr)> handler;
};

State& Instance() {
  static auto* state = new State;  // lives for the process; never destroyed at exit
  return *state;
}

}  // namespace

void BeginFrame(float, float) {}

void RunFrame(float, float) {
  State& s = Instance();
  {
    std::lock_guard lock(s.postMutex);
    std::swap(s.posted, s.running);
  }
  for (auto& work : s.running) work();
  s.running.clear();
}

void Post(std::function<void()> work) {
  State& s = Instance();
  std::lock_guard lock(s.postMutex);
  s.posted.push_back(std::move(work));
}

void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  Instance().handler = std::move(handler);
}

void ResetForTests() {
  State& s = Instance();
  std::lock_guard lock(s.postMutex);
  s.posted.clear();
  s.handler = nullptr;
}

}  // namespace tasks
