#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace ilyra {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// The values that travel with an event, read by position. They are good only during the send.
class EventArgs {
 public:
  EventArgs() = default;
  explicit EventArgs(std::span<const std::any> values) : values(values) {}

  size_t size() const { return values.size(); }

  // Throws if the sender put nothing there, or something else. Texts are read as `std::string`, rows as `const Row*`,
  // components as pointers, and a `std::optional` is empty when the sender left that position out.
  template <class T>
  T Get(size_t index) const {
    if constexpr (kIsOptional<T>) {
      return index < size() ? T(Get<typename T::value_type>(index)) : T();
    } else if constexpr (std::is_convertible_v<T, const Tracked*>) {
      return dynamic_cast<T>(Exactly<Tracked*>(index));
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return index < size() && values[index].type() == typeid(int) ? Exactly<int>(index) : Exactly<int64_t>(index);
    } else {
      return Exactly<std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>(index);
    }
  }

  // Gives each kind of value the one type under which `Get` looks for it.
  template <class T>
  static std::any Box(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, Tracked*>) {
      return static_cast<Tracked*>(value);
    } else if constexpr (std::is_pointer_v<T>) {
      return static_cast<const std::remove_pointer_t<T>*>(value);
    } else {
      return value;
    }
  }

 private:
  template <class T>
  const T& Exactly(size_t index) const {
    const T* value = index < size() ? std::any_cast<T>(&values[index]) : nullptr;
    if (!value) ThrowMismatch(index);
    return *value;
  }
  [[noreturn]] void ThrowMismatch(size_t index) const;

  std::span<const std::any> values;
};

}  // namespace ilyra
