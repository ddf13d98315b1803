#pragma once

#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/ref.h"

namespace ilyra {

// Holds the running game's services, so that dropping the game drops them all.
class Services : public Current<Services> {
 public:
  ~Services() { Clear(); }

  template <class T>
  T& Get() {
    static const size_t slot = slotCount++;
    if (slot >= bySlot.size() || !bySlot[slot]) Add(slot, std::make_unique<T>());
    return static_cast<T&>(*bySlot[slot]);
  }

  // Newest first, since a service may use those that it found when it was made.
  void Clear() {
    while (!creationOrder.empty()) {
      const size_t slot = creationOrder.back();
      creationOrder.pop_back();
      std::exchange(bySlot[slot], nullptr).reset();
    }
  }

 private:
  void Add(size_t slot, std::unique_ptr<Tracked> service) {
    if (slot >= bySlot.size()) bySlot.resize(slot + 1);
    bySlot[slot] = std::move(service);
    creationOrder.push_back(slot);
  }

  static inline size_t slotCount = 0;
  std::vector<std::unique_ptr<Tracked>> bySlot;
  std::vector<size_t> creationOrder;
};

// The base of a plain singleton: one per running game, made on first use. Its constructor must not ask for itself.
// A singleton that is a component derives from `Manager` instead.
template <class T>
class Service : public Tracked {
 public:
  static T& instance() { return Services::current().Get<T>(); }
};

}  // namespace ilyra
