/*
 * Turns an enumeration's declaration text into names and values; the names are views into that
 * text, which must outlive them.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace ilyra {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    if (Trim(entry).empty()) continue;
    const auto sides = Split(entry, '=');
    // "none = -1, fire, ice" gives -1, 0 and 1.
    if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
    members.push_back({Trim(sides[0]), next++});
  }
  return members;
}

}  // namespace ilyra
