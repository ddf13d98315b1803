#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/host/notifications.h"

namespace ilyra {

// Shows notifications through the desktop's service, from a thread of its own so that they come while the game is
// minimised. Those still pending when the game quits are lost, and without a service none is shown.
class DBusNotifications : public Notifications {
 public:
  // `icon` is the path of a picture file, or empty.
  explicit DBusNotifications(std::string icon) : icon(std::move(icon)) {}

  void Schedule(int64_t delaySeconds, std::string_view title, std::string_view text) override;
  void CancelAll() override;

 private:
  struct Message {
    std::string title;
    std::string text;
  };

  void DeliverWhenDue(const std::stop_token& stop);
  void Show(const Message& message, const std::stop_token& stop) const;

  const std::string icon;
  std::mutex mutex;
  std::condition_variable_any changed;
  bool hasChanged = false;
  // By the calendar clock, which unlike the steady one runs on while the computer sleeps.
  std::multimap<std::chrono::system_clock::time_point, Message> pending;
  std::jthread thread;
};

}  // namespace ilyra
