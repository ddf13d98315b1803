#include "engine/core/log.h"

#include <vector>

namespace ilyra {
namespace {

std::vector<LogListener*>& Listeners() {
  static std::vector<LogListener*> listeners;
  return listeners;
}

}  // namespace

LogListener::LogListener(Handler handler) : handler(std::move(handler)) { Listeners().push_back(this); }

LogListener::~LogListener() { std::erase(Listeners(), this); }

void Log::Write(LogKind kind, std::string_view message) {
  // By index, since a listener may add or remove another.
  for (size_t i = 0; i < Listeners().size(); ++i) Listeners()[i]->handler(kind, message);
}

}  // namespace ilyra
