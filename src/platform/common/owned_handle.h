#pragma once

#include <memory>

namespace ilyra {

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

// A handle of a C library that is given back with `Free`.
template <class Handle, auto Free>
using OwnedHandle = std::unique_ptr<Handle, FreeWith<Free>>;

}  // namespace ilyra
