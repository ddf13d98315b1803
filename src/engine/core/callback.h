#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace ilyra {

// Identifies a member function, so that handlers of different types can be compared.
class MethodId {
 public:
  MethodId() = default;
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  explicit MethodId(Method method) {
    static_assert(sizeof(method) == sizeof(bytes));
    std::memcpy(bytes.data(), &method, sizeof(method));
  }

  bool operator==(const MethodId&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

// A function with an owner, written `{this, &Screen::OnLoaded}` or `{this, [this] { ... }}`. Calling one that is empty
// or whose owner is gone does nothing, which is what makes capturing `this` safe.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Tracked> Owner, class Result, class Class, class... Params>
  Callback(Owner* owner, Result (Class::*method)(Params...))
      : ownerLife(owner->lifetime()),
        method(method),
        function([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  template <std::invocable<Args...> Function>
  Callback(const Tracked* owner, Function function) : ownerLife(owner->lifetime()), function(std::move(function)) {}

  // Whether a call would do anything.
  explicit operator bool() const { return ownerLife.IsAlive(); }
  bool IsOrphaned() const { return ownerLife.HasEnded(); }

  void operator()(Args... args) const {
    if (!ownerLife.IsAlive()) return;
    // A copy runs, since a handler may well replace or drop the callback that called it.
    const auto running = function;
    running(std::forward<Args>(args)...);
  }

  // Callbacks are equal when they name the same method of the same owner; closures of one owner count as equal.
  bool operator==(const Callback& other) const { return ownerLife == other.ownerLife && method == other.method; }

 private:
  Lifetime ownerLife;
  MethodId method;
  std::function<void(Args...)> function;
};

}  // namespace ilyra
