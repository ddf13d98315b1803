// What the game and the ranking service tell each other, and its form as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ilyra::ranking {

struct CheckDateChangeData {
  // A new ranking day has begun for this ranking id.
  bool isChange = false;
  // The service's time in decimal unix seconds, unchecked.
  std::string timestamp;
};

// The answer to a player who is barred from the ranking.
struct Block {
  // The reason, for the player to read.
  std::string block;
};

struct RankingUserData {
  // The entry of this installation, from the player's record.
  static RankingUserData OfPlayer();

  std::string userId;  // The ranking id.
  std::string name;
  std::string flagId;
  int power = 0;
  int score = 0;
  bool cheater = false;
  std::string playerId;  // The cloud user's id.
  int violet = 0;
  int lv = 0;
  std::vector<int> RankingScores;
};

struct RankingData {
  std::string rankGroup;
  // Best first. Nothing when the answer had no list.
  std::optional<std::vector<RankingUserData>> list;
};

// Compact, with the members in the order of their declaration.
std::string ToJson(const CheckDateChangeData& data);
std::string ToJson(const Block& block);
std::string ToJson(const RankingUserData& entry);
std::string ToJson(const RankingData& data);

// Unknown members are ignored, and missing or null ones keep their defaults. Nothing when the text is no JSON object
// or a member is of the wrong kind.
std::optional<CheckDateChangeData> ParseDateChange(std::string_view text);
std::optional<std::variant<RankingData, Block>> ParseRanking(std::string_view text);

}  // namespace ilyra::ranking
