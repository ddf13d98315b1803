/*
 * Keeps an element's attributes as a list in which `Set` leaves one entry per name, and formats
 * error locations. Names are compared exactly.
 */
#include "engine/scene/content_node.h"

#include <algorithm>

#include "engine/core/log.h"

namespace ilyra {

void SourceLocation::Report(std::string_view message) const {
  Log::Error("{}:{}: {}", file ? *file : "", line, message);
}

const ContentAttribute* ContentNode::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &ContentAttribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view ContentNode::Get(std::string_view attribute, std::string_view fallback) const {
  const ContentAttribute* found = Find(attribute);
  // The view points into the node, so it mustn't outlive a change to that attribute.
  return found ? found->value : fallback;
}

void ContentNode::Set(const ContentAttribute& attribute) {
  // A replaced attribute moves to the end of the list.
  Erase(attribute.name);
  attributes.push_back(attribute);
}

void ContentNode::Erase(std::string_view attribute) {
  std::erase_if(attributes, [&](const ContentAttribute& a) { return a.name == attribute; });
}

}  // namespace ilyra
