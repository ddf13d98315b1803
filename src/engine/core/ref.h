// Weak references.
//
// The scene tree owns its objects and frees them at the end of a frame, so a raw pointer is good until the current
// call returns. Whatever is kept longer (in a field, in a capture, across a co_await) is a `Ref`, which reads as null
// once its target is gone. Going through a null `Ref` throws instead of crashing; the engine logs the exception where
// it called into the game, and play goes on. References belong to the main loop and are not thread-safe.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace ilyra {

// Tells whether something still exists. A default one watches nothing and is never alive.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : state(other.state) {
    if (state) ++state->watchers;
  }
  Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Lifetime() {
    if (state && --state->watchers == 0) delete state;
  }

  bool IsAlive() const { return state && state->alive; }
  bool HasEnded() const { return state && !state->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  struct State {
    int watchers = 1;
    bool alive = true;
  };
  State* state = nullptr;
};

// The base of whatever can be the target of a `Ref` and the owner of routines, tweens and callbacks.
class Tracked {
 public:
  Tracked() { life.state = new Lifetime::State; }
  virtual ~Tracked() { Expire(); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifetime& lifetime() const { return life; }

 protected:
  void Expire() { life.state->alive = false; }

 private:
  Lifetime life;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(LifetimeOf(target)) {}
  template <class Other>
    requires std::convertible_to<Other*, T*>
  Ref(const Ref<Other>& other) : Ref(other.get()) {}

  T* get() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) ThrowNullReference(typeid(T*));
    return *target;
  }

 private:
  static Lifetime LifetimeOf(const T* target) {
    if (!target) return {};
    return target->lifetime();
  }

  T* target = nullptr;
  Lifetime life;
};

}  // namespace ilyra
