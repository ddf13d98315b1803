// Reading JSON that came over the network, without throwing.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "platform/common/secrets.h"

namespace ilyra {

// A discarded value for a text that is no JSON, or is nested so deeply that copying or writing it might overflow the
// stack.
template <class Json = nlohmann::json>
Json ParseUntrusted(std::string_view text) {
  constexpr int kMaxDepth = 32;
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, auto /*event*/, Json& /*value*/) {
    isTooDeep |= depth > kMaxDepth;
    return !isTooDeep;
  };
  Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  return isTooDeep ? Json(Json::value_t::discarded) : json;
}

// Null when there is no such member.
inline const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
  static const nlohmann::json null;
  const auto member = object.find(name);
  return member == object.end() ? null : *member;
}

// Empty when the member is missing or no text.
inline std::string TextMember(const nlohmann::json& object, const char* name) {
  const nlohmann::json& member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : "";
}

// What a JSON Web Token says, whoever may have signed it.
inline nlohmann::json UnverifiedClaims(std::string_view token) {
  const std::vector<std::string_view> pieces = Split(token, '.');
  return pieces.size() == 3 ? ParseUntrusted(DecodeBase64Url(pieces[1]).value_or("")) : nlohmann::json();
}

// Bytes that are no UTF-8 become U+FFFD.
inline std::string DumpJson(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ilyra
