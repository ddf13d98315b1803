// Routines: sequences that span frames, written as coroutines.
//
// `StartRoutine` runs the first step inside the call; later steps run once a frame, in the order the routines were
// started. `co_await` on another routine runs it in place and goes on in the frame in which it ends.
//
// A routine that is a method belongs to its object and never takes a step after that object is gone; being inactive
// does not stop it. If a routine that is being awaited loses its object, the waiting one goes on with a default
// result. A routine may kill itself or destroy its owner mid-step: it ends at its next wait. Its locals are then
// destroyed, possibly after the owner, so their destructors must not touch it. An exception that escapes is logged
// and ends that routine alone.
//
// The frame outlives the call that made it, so parameters go by value and a lambda is never a routine. The compiler
// holds us to both.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/callback.h"

namespace ilyra {

class Fiber;

namespace detail {

struct PromiseBase {
  PromiseBase() = default;
  explicit PromiseBase(const Tracked& object) : owner(object.lifetime()) {}

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }

  Lifetime owner;
  std::coroutine_handle<> handle;
  std::exception_ptr exception;
};

// A result that can't be made fails the coroutine's creation, which is the caller's to handle.
template <class T>
struct ResultHolder : PromiseBase {  // NOLINT(bugprone-exception-escape)
  using PromiseBase::PromiseBase;
  void return_value(T value) { result = std::move(value); }
  T TakeResult() { return std::move(result); }
  T result{};
};

template <>
struct ResultHolder<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
  void TakeResult() {}
};

// These act on the fiber that is taking its step.
void EnterRoutine(PromiseBase& routine);
void SleepUntil(std::function<bool()> isReady);
std::weak_ptr<Fiber> SleepUntilWoken();
void Wake(const std::weak_ptr<Fiber>& fiber);

}  // namespace detail

// A routine with a result. It does nothing until it is awaited or started.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::ResultHolder<T> {
    promise_type() = default;  // NOLINT(bugprone-exception-escape): see ResultHolder
    template <std::derived_from<Tracked> Owner, class... Parameters>
    promise_type(const Owner& owner, const Parameters&...) : detail::ResultHolder<T>(owner) {}

    Task get_return_object() {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
  ~Task() {
    if (promise) promise->handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>) { detail::EnterRoutine(*promise); }
  T await_resume() {
    if (promise->exception) std::rethrow_exception(promise->exception);
    return promise->TakeResult();
  }

 private:
  friend class Fiber;
  explicit Task(promise_type* promise) : promise(promise) {}
  promise_type* promise;
};

using Routine = Task<void>;

// What `Seconds`, `Until` and the others give to `co_await`.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> isReady, bool isOver) : isReady(std::move(isReady)), isOver(isOver) {}

  bool await_ready() const { return isOver; }
  void await_suspend(std::coroutine_handle<>) { detail::SleepUntil(std::move(isReady)); }
  void await_resume() const {}

 private:
  std::function<bool()> isReady;
  bool isOver;
};

// These last at least until the next frame, even for a length of 0.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

// Tests the condition now and then once a frame; does not wait if it already holds.
Wait Until(std::function<bool()> condition);
// The same for at most `seconds` of scaled time. Tells whether the condition came true.
Task<bool> UntilOrTimeout(std::function<bool()> condition, float seconds);

// Names a started routine. Dropping the handle lets the routine run on; awaiting it waits for the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

  bool IsRunning() const;
  // Does nothing if the routine has ended.
  void Kill();
  Wait operator co_await() const;

 private:
  std::weak_ptr<Fiber> fiber;
};

RoutineHandle StartRoutine(Routine routine);
// Also ends the routine with `owner`, for one that is not a method of it.
RoutineHandle StartRoutine(const Tracked& owner, Routine routine);

RoutineHandle CallAfter(float seconds, Callback<> callback);
RoutineHandle CallRepeating(float firstDelay, float interval, Callback<> callback);

// Lets a routine wait for an operation that answers through a callback. The routine goes on inside that callback.
//   Pending<bool> answer;
//   Ask(answer.Setter());
//   const bool yes = co_await answer;
template <class T = std::monostate>
class Pending : public Tracked {
 public:
  void Set(T newValue = {}) {
    value = std::move(newValue);
    detail::Wake(std::exchange(waiter, {}));
  }

  // Converts to any callback whose arguments make a T.
  auto Setter() { return SetterSource{this}; }
  auto operator co_await() { return Awaiter{*this}; }

 private:
  struct SetterSource {
    Pending* pending;
    template <class... Args>
    operator Callback<Args...>() const {
      return {pending, [target = pending](Args... args) { target->Set(T(args...)); }};
    }
  };
  struct Awaiter {
    Pending& pending;
    bool await_ready() const { return pending.value.has_value(); }
    void await_suspend(std::coroutine_handle<>) { pending.waiter = detail::SleepUntilWoken(); }
    T await_resume() { return *pending.value; }
  };

  std::optional<T> value;
  std::weak_ptr<Fiber> waiter;
};

namespace detail {
template <class P>
inline constexpr bool kIsByValue = !std::is_reference_v<P> && !std::is_same_v<P, std::string_view>;
}

}  // namespace ilyra

template <class T, class First, class... Rest>
struct std::coroutine_traits<ilyra::Task<T>, First, Rest...> {
  static_assert(ilyra::detail::kIsByValue<First> || std::derived_from<std::remove_cvref_t<First>, ilyra::Tracked>,
                "a routine is a free function or a method of a Tracked class, and takes its parameters by value");
  static_assert((ilyra::detail::kIsByValue<Rest> && ...), "a routine takes its parameters by value, and no views");
  using promise_type = typename ilyra::Task<T>::promise_type;
};
