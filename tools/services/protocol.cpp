/*
 * Checks untrusted input step by step and turns the first mistake into a `Refusal` with a status
 * and a short code.
 */
#include "tools/services/protocol.h"

#include <limits>

namespace ilyra::stand_in {

void Require(bool condition, Status status, const std::string& code) {
  if (!condition) throw Refusal(status, code);
}

Json RequireObject(std::string_view text) {
  Json json = ParseUntrusted(text);
  Require(json.is_object(), Status::BadRequest, "no JSON object");
  return json;
}

std::string RequireText(const Json& object, const char* name, size_t maxBytes) {
  std::string text = TextMember(object, name);
  // Counts bytes, not characters. An empty string passes, so a caller that needs more checks that
  // itself.
  Require(Member(object, name).is_string() && text.size() <= maxBytes, Status::BadRequest, std::string("bad ") + name);
  return text;
}

int RequireInt(const Json& value, const char* name) {
  using Limits = std::numeric_limits<int>;
  // Compared as a double because `get<int>` would narrow silently: 2147483648 is refused, and so
  // is 1.0, which isn't an integer.
  const bool fits =
      value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
  Require(fits, Status::BadRequest, std::string("bad ") + name);
  return value.get<int>();
}

}  // namespace ilyra::stand_in
