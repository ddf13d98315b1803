#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/cloud.h"

namespace ilyra {

// Two absent users are the same too.
bool IsSameUser(const std::optional<CloudUser>& a, const std::optional<CloudUser>& b);

// Lines for a developer's log: what is known of a profile, and of a user with all its linked providers.
std::vector<std::string> DescribeProfile(const CloudProfile& profile, int indentLevel);
std::vector<std::string> DescribeUser(const CloudUser& user);

}  // namespace ilyra
