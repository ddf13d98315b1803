/*
 * Builds the exception for going through an empty `Ref`, naming the pointer type readably.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace ilyra {

void ThrowNullReference(const std::type_info& pointerType) {
  // `__cxa_demangle` allocates with malloc, hence `free`, and returns null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("empty reference used as ") + (name ? name.get() : pointerType.name()));
}

}  // namespace ilyra
