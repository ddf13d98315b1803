#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace ilyra {

// While a subtree is copied: which object or component became which.
class CopyMap {
 public:
  void Add(const Tracked& source, Tracked& copy) { copies.emplace(&source, &copy); }

  // What lies outside the subtree stays itself.
  template <class T>
  T* operator()(T* source) const {
    const auto found = copies.find(source);
    return found == copies.end() ? source : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies;
};

}  // namespace ilyra
