/*
 * Keeps messages sorted by due time and sends each over the session bus once its time has come.
 * `Schedule` fills `pending` and starts the thread on first use; `DeliverWhenDue` sleeps there
 * until the earliest message is due or a new one arrives. The mutex guards `pending` and
 * `hasChanged`, and is let go while `Show` waits for the bus.
 */
#include "platform/desktop/dbus_notifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "platform/common/owned_handle.h"
#include "platform/desktop/application.h"

namespace ilyra {
namespace {

constexpr int64_t kLongestDelaySeconds = int64_t{366} * 24 * 60 * 60;
constexpr int kCallTimeoutMilliseconds = 2000;
constexpr int kDefaultExpiry = -1;

// D-Bus takes valid UTF-8 only.
std::string Sanitised(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

}  // namespace

void DBusNotifications::Schedule(int64_t delaySeconds, std::string_view title, std::string_view text) {
  // A negative delay means at once, and the cap keeps the sum with the clock from overflowing.
  const std::chrono::seconds delay(std::clamp<int64_t>(delaySeconds, 0, kLongestDelaySeconds));
  const std::lock_guard lock(mutex);
  pending.emplace(std::chrono::system_clock::now() + delay, Message{Sanitised(title), Sanitised(text)});
  if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { DeliverWhenDue(stop); });
  hasChanged = true;
  changed.notify_one();
}

// The thread needs no waking: at the old time it finds nothing pending and waits on. A message
// already taken out is still shown.
void DBusNotifications::CancelAll() {
  const std::lock_guard lock(mutex);
  pending.clear();
}

void DBusNotifications::DeliverWhenDue(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // Resets the flag as it reports it. Asleep for a message due in 60 seconds, the thread wakes for
  // one due in 5 and looks at the first entry anew.
  const auto takeChange = [this] { return std::exchange(hasChanged, false); };
  while (!stop.stop_requested()) {
    if (pending.empty()) {
      changed.wait(lock, stop, takeChange);
    } else if (const auto due = pending.begin()->first; due > std::chrono::system_clock::now()) {
      changed.wait_until(lock, stop, due, takeChange);
    } else {
      const Message message = std::move(pending.extract(pending.begin()).mapped());
      lock.unlock();
      Show(message, stop);
      lock.lock();
    }
  }
}

void DBusNotifications::Show(const Message& message, const std::stop_token& stop) const {
  const OwnedHandle<GCancellable, g_object_unref> cancel(g_cancellable_new());
  // Quitting breaks off a call in progress rather than waiting out its timeout.
  const std::stop_callback cancelOnStop(stop, [&cancel] { g_cancellable_cancel(cancel.get()); });
  const OwnedHandle<GDBusConnection, g_object_unref> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, cancel.get(), nullptr));
  if (!bus) return;
  // Otherwise losing the bus would end the game.
  g_dbus_connection_set_exit_on_close(bus.get(), false);

  // The service may read the body as markup, but not the title.
  const OwnedHandle<char, g_free> body(g_markup_escape_text(message.text.c_str(), -1));
  // The nulls stand for empty arrays, of actions and of hints. The call below takes over the
  // floating reference, so nothing is released here.
  GVariant* arguments = g_variant_new("(susssasa{sv}i)", kApplicationName, 0u, Sanitised(icon).c_str(),
                                      message.title.c_str(), body.get(), nullptr, nullptr, kDefaultExpiry);
  const OwnedHandle<GVariant, g_variant_unref> reply(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
      "Notify", arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMilliseconds, cancel.get(), nullptr));
}

}  // namespace ilyra
