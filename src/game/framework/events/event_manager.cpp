/*
 * Keeps one list of handlers per event and walks it from the back during a send. Registration
 * inserts at the front, so the walk meets the oldest handler first. Sends can nest, so each walk
 * has its position on a shared stack, which lets a removal made by a handler correct every walk
 * over the same list.
 */
#include "game/framework/events/event_manager.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace ilyra {

void EventArgs::ThrowMismatch(size_t index) const {
  throw std::logic_error(fmt::format("argument {} of {} is missing or of another type", index, size()));
}

void EventManager::RegisterEvent(EventID eventID, EventCallBack eventCB) {
  auto& handlers = m_dicEvent[eventID];
  handlers.insert(handlers.begin(), std::move(eventCB));
}

void EventManager::UnRegisterEvent(EventID eventID, const EventCallBack& eventCB) {
  const auto& handlers = m_dicEvent[eventID];
  // Going backwards, an erase moves only places that were already compared, so equal neighbours
  // are both found.
  for (auto index = std::ssize(handlers) - 1; index >= 0; --index) {
    if (handlers[index] == eventCB) Remove(eventID, index);
  }
}

void EventManager::Remove(EventID eventID, std::ptrdiff_t index) {
  auto& handlers = m_dicEvent[eventID];
  handlers.erase(handlers.begin() + index);
  // Otherwise the running handler would slide down into the walk's next place and be called again.
  for (Send& send : sends) {
    // With the walk at 2, removing 0 moves the running handler to 1; the position follows, and the
    // loop goes on to 0. Removing 2 itself needs no shift, since the next step down is 1 either
    // way.
    if (send.eventID == eventID && index < send.index) --send.index;
  }
}

void EventManager::SendEvent(EventID eventID, const EventArgs& param) {
  const auto& handlers = m_dicEvent[eventID];
  for (sends.push_back({eventID, std::ssize(handlers) - 1}); sends.back().index >= 0; --sends.back().index) {
    const auto index = sends.back().index;
    // A handler may have emptied the list, which leaves the position past its end; the walk then
    // just counts down.
    if (index >= std::ssize(handlers)) continue;
    if (!handlers[index]) {
      Log::Error("SendEvent: target is null, eventID={}", EnumName(eventID));
      Remove(eventID, index);
      continue;
    }
    try {
      handlers[index](param);
    } catch (const std::exception& exception) {
      Log::Error("Exception in a handler of {}: {}", EnumName(eventID), exception.what());
    }
  }
  sends.pop_back();
}

void EventManager::ClearAllEvent() {
  Log::Info("ClearAllEvent");
  // The lists themselves stay, since a send may be walking one.
  for (auto& [eventID, handlers] : m_dicEvent) handlers.clear();
}

void EventSubscriptions::Add(EventID eventID, EventCallBack handler) {
  bus = &EventManager::instance();
  bus->RegisterEvent(eventID, handler);
  entries.emplace_back(eventID, std::move(handler));
}

void EventSubscriptions::Remove(EventID eventID) {
  std::erase_if(entries, [&](const auto& entry) {
    if (entry.first == eventID && bus) bus->UnRegisterEvent(eventID, entry.second);
    return entry.first == eventID;
  });
}

// Each pass drops all entries of the last one's event, so the list shrinks until it is empty.
void EventSubscriptions::Clear() {
  while (!entries.empty()) Remove(entries.back().first);
}

}  // namespace ilyra
