/*
 * Answers look-ups by name in a class description and in the registry. An unknown name gives null
 * or false, and the caller decides whether that is an error.
 */
#include "engine/scene/component_type.h"

#include <algorithm>

namespace ilyra {
namespace {

// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const { return FindByName(fields, fieldName); }

const HandlerInfo* ComponentType::FindHandler(std::string_view handlerName) const {
  return FindByName(handlers, handlerName);
}

bool ComponentType::IsA(std::string_view className) const {
  // Goes up the chain of bases until a name matches; a class with a null base ends the search with
  // false.
  return name == className || (base && base->IsA(className));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

}  // namespace ilyra
