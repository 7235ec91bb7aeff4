#include "network/NetLog.h"

#include <cstdio>
#include <mutex>

namespace game::netlog {

// Stands in for the game logger until core's Log is in place; socket threads
// write here too, so lines are serialised.
namespace {
std::mutex& LineLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

void Debug(std::string_view tag, std::string_view text) {
  std::lock_guard guard(LineLock());
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

void Error(std::string_view text) {
  std::lock_guard guard(LineLock());
  std::fprintf(stderr, "[Error] %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace game::netlog
