#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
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
      : Callback(
            owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, MethodId(method)) {
  }

  // `method` is for a closure that only adapts a method of the owner.
  template <std::invocable<Args...> Closure>
  Callback(const Tracked* owner, Closure closure, MethodId method = {})
      : ownerLife(owner->lifetime()), method(method), function(std::make_shared<const Function>(std::move(closure))) {}

  // Whether a call would do anything.
  explicit operator bool() const { return ownerLife.IsAlive(); }
  // Whether it was given one, even if that is gone by now.
  bool HasOwner() const { return function != nullptr; }

  void operator()(Args... args) const {
    if (!ownerLife.IsAlive()) return;
    // Held for the call, since a handler may well replace or drop the callback that called it.
    const auto running = function;
    (*running)(std::forward<Args>(args)...);
  }

  // Callbacks are equal when they name the same method of the same owner; closures of one owner count as equal.
  bool operator==(const Callback& other) const { return ownerLife == other.ownerLife && method == other.method; }

 private:
  using Function = std::function<void(Args...)>;

  Lifetime ownerLife;
  MethodId method;
  std::shared_ptr<const Function> function;
};

}  // namespace ilyra
