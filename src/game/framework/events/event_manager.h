// The event bus.
//
// A send calls the event's handlers at once, oldest first. A handler is a method of an owner and takes the event's
// values as ordinary parameters: as many of the leading ones as it cares for, with `std::optional` for those that some
// senders leave out, or one `const EventArgs&` where the forms differ too much. One that throws, or doesn't match what
// was sent, is logged and the send goes on.
//
// A handler may unregister itself or others during a send. One that registers for the same event during a send is
// called later in that send, in place of the one that was next. A handler whose owner is gone is dropped with an error
// line, so owners keep theirs in an `EventSubscriptions`, which unregisters them in time.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/service.h"
#include "game/framework/events/event_args.h"
#include "game/framework/events/event_id.h"

namespace ilyra {

using EventCallBack = Callback<const EventArgs&>;

template <class Owner, class Class, class... Params>
EventCallBack EventHandler(Owner* owner, void (Class::*method)(Params...)) {
  if constexpr ((std::is_same_v<Params, const EventArgs&> || ...)) {
    return {owner, method};
  } else {
    const auto unpacking = [owner, method]<size_t... I>(std::index_sequence<I...>) {
      return [owner, method]([[maybe_unused]] const EventArgs& args) {
        (owner->*method)(args.Get<std::remove_cvref_t<Params>>(I)...);
      };
    };
    return {owner, unpacking(std::index_sequence_for<Params...>()), MethodId(method)};
  }
}

class EventManager : public Service<EventManager> {
 public:
  // A handler that is registered twice is called twice.
  void RegisterEvent(EventID eventID, EventCallBack eventCB);
  // Removes every equal handler.
  void UnRegisterEvent(EventID eventID, const EventCallBack& eventCB);
  void SendEvent(EventID eventID, const EventArgs& param);
  void ClearAllEvent();

 private:
  struct Send {
    EventID eventID;
    std::ptrdiff_t index;
  };

  void Remove(EventID eventID, std::ptrdiff_t index);

  // Newest first; a send walks a list from its end.
  std::map<EventID, std::vector<EventCallBack>> m_dicEvent;
  // The sends in progress, outermost first.
  std::vector<Send> sends;
};

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses track of what std::any frees
template <class... Values>
void SendEvent(EventID eventID, const Values&... values) {
  const std::array<std::any, sizeof...(Values)> boxed{EventArgs::Box(values)...};
  EventManager::instance().SendEvent(eventID, EventArgs(boxed));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

// An owner's registrations. They end with `Clear` or, at the latest, with the owner.
class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  EventSubscriptions(const EventSubscriptions&) = delete;
  EventSubscriptions& operator=(const EventSubscriptions&) = delete;
  ~EventSubscriptions() { Clear(); }

  template <class Owner, class Method>
  void Add(EventID eventID, Owner* owner, Method method) {
    Add(eventID, EventHandler(owner, method));
  }
  void Add(EventID eventID, EventCallBack handler);
  void Remove(EventID eventID);
  void Clear();

 private:
  Ref<EventManager> bus;
  std::vector<std::pair<EventID, EventCallBack>> entries;
};

}  // namespace ilyra
