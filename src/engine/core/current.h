#pragma once

#include <cassert>

namespace ilyra {

// The base of the engine's parts, which game code reaches without being handed them. One engine runs at a time.
template <class T>
class Current {
 public:
  static T& current() {
    assert(pointer && "no engine is running");
    return static_cast<T&>(*pointer);
  }

  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

 protected:
  Current() {
    assert(!pointer && "another engine is still running");
    pointer = this;
  }
  ~Current() { pointer = nullptr; }

 private:
  static inline Current* pointer = nullptr;
};

}  // namespace ilyra
