// Checking what a request holds. A handler that throws changes nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/common/untrusted_json.h"

namespace ilyra::stand_in {

using Json = nlohmann::json;

enum class Status { BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Conflict = 409 };

// Becomes the answer {"error": code}.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& code) : std::runtime_error(code), status(status) {}
  Status status;
};

// All of these throw a `Refusal`.
void Require(bool condition, Status status, const std::string& code);
Json RequireObject(std::string_view text);
std::string RequireText(const Json& object, const char* name, size_t maxBytes = 256);
int RequireInt(const Json& value, const char* name);

}  // namespace ilyra::stand_in
