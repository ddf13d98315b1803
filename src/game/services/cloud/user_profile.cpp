/*
 * Compares optional cloud users by id, and turns a profile or a whole user into indented text
 * lines. A user is listed as a profile first, then its two flags, then each linked provider
 * through the same profile routine, one level deeper.
 */
#include "game/services/cloud/user_profile.h"

#include <fmt/core.h>

#include <algorithm>

namespace ilyra {

bool IsSameUser(const std::optional<CloudUser>& a, const std::optional<CloudUser>& b) {
  // With one present and one absent this is false. Two copies of one account with different names
  // or flags still count as the same.
  return a && b ? a->userId == b->userId : !a && !b;
}

std::vector<std::string> DescribeProfile(const CloudProfile& profile, int indentLevel) {
  const std::pair<std::string_view, std::string_view> facts[] = {{"Display Name", profile.displayName},
                                                                 {"Email", profile.email},
                                                                 {"Photo URL", profile.photoUrl},
                                                                 {"Provider ID", profile.providerId},
                                                                 {"User ID", profile.userId}};
  std::vector<std::string> lines;
  for (const auto& [label, value] : facts) {
    // The empty string padded to twice the level makes the indent, so level 2 gives four spaces.
    // Empty facts are left out, and a profile without facts gives no lines.
    if (!value.empty()) lines.push_back(fmt::format("{:{}}{}: {}", "", 2 * indentLevel, label, value));
  }
  return lines;
}

std::vector<std::string> DescribeUser(const CloudUser& user) {
  std::vector<std::string> lines = DescribeProfile(user, 1);
  lines.push_back(fmt::format("  Anonymous: {}", user.isAnonymous ? "True" : "False"));
  lines.push_back(fmt::format("  Email Verified: {}", user.isEmailVerified ? "True" : "False"));
  if (!user.providerData.empty()) lines.emplace_back("  Provider Data:");
  for (const CloudProfile& provider : user.providerData) {
    std::ranges::move(DescribeProfile(provider, 2), std::back_inserter(lines));
  }
  return lines;
}

}  // namespace ilyra
