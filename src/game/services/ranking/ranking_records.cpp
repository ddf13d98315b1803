/*
 * Converts the ranking records to and from JSON, and fills the player's own entry from the saved
 * record. Reading goes through the overloads of `Read`, which throw on a wrong kind of value; the
 * two parse functions turn that into an empty result. Writing uses ordered JSON, so members come
 * out in the order they were put in.
 */
#include "game/services/ranking/ranking_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/saturate.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra::ranking {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// These throw `Json::exception` for a value of the wrong kind.
void Read(const Json& json, bool& value) { json.get_to(value); }
// Read as a double first, so that a number beyond int, such as 3000000000, reaches Saturate whole
// and is not narrowed by the JSON library.
void Read(const Json& json, int& value) { value = Saturate<int>(json.get<double>()); }
// A number is accepted as its own text: 1700000000 becomes "1700000000". Other kinds that are not
// strings throw.
void Read(const Json& json, std::string& value) { value = json.is_number() ? json.dump() : json.get<std::string>(); }
// Declared ahead of the templates because the vector one calls it for its elements and would not
// find a later declaration in this unnamed namespace.
void Read(const Json& json, RankingUserData& entry);

template <class T>
void Read(const Json& json, std::vector<T>& values) {
  // A null element is not skipped as a null member is: in a list of entries it throws, and the
  // whole answer fails to parse.
  for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, values.emplace_back());
}

// Has to follow the vector overload, which it calls for the optional list of RankingData.
template <class T>
void Read(const Json& json, std::optional<T>& value) {
  Read(json, value.emplace());
}

void ReadMember(const Json& json, const char* name, auto& value) {
  // Throws unless the JSON is an object, so texts such as "[]" or "5" fail and do not pass as
  // records full of defaults.
  const auto& members = json.get_ref<const Json::object_t&>();
  if (const auto member = members.find(name); member != members.end() && !member->second.is_null()) {
    Read(member->second, value);
  }
}

// The one list of names for both reading and writing, so the two can't drift apart. Its order is
// also the order of the written members.
void ForEachMember(auto& entry, auto visit) {
  visit("userId", entry.userId);
  visit("name", entry.name);
  visit("flagId", entry.flagId);
  visit("power", entry.power);
  visit("score", entry.score);
  visit("cheater", entry.cheater);
  visit("playerId", entry.playerId);
  visit("violet", entry.violet);
  visit("lv", entry.lv);
  visit("RankingScores", entry.RankingScores);
}

void Read(const Json& json, RankingUserData& entry) {
  ForEachMember(entry, [&](const char* name, auto& value) { ReadMember(json, name, value); });
}

OrderedJson Write(const RankingUserData& entry) {
  OrderedJson json;
  ForEachMember(entry, [&](const char* name, const auto& value) { json[name] = value; });
  return json;
}

// The indent of -1 keeps the text on one line. With `replace`, invalid UTF-8, say in a player's
// name, becomes the replacement character; the default handler would throw.
std::string Dump(const OrderedJson& json) { return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace

RankingUserData RankingUserData::OfPlayer() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // May be null, in which case the level is sent as 0. `cheater` is not set below and stays false.
  const IlyraCharacterData* character = player.GetCurrentCharacterData();
  return {.userId = IlyraPlayerData::GetRankingUniqueID(),
          .name = player.RankId,
          .flagId = player.RankFlag,
          .power = player.GetPlayerPower(),
          .score = player.score,
          .playerId = player.PlayerID,
          .violet = static_cast<int>(player.Violet),
          .lv = character ? character->Level : 0,
          .RankingScores = {player.RankingScores.begin(), player.RankingScores.end()}};
}

std::string ToJson(const CheckDateChangeData& data) {
  return Dump({{"isChange", data.isChange}, {"timestamp", data.timestamp}});
}

std::string ToJson(const Block& block) { return Dump({{"block", block.block}}); }

std::string ToJson(const RankingUserData& entry) { return Dump(Write(entry)); }

std::string ToJson(const RankingData& data) {
  // The list starts as an empty array, so an absent list is written just like an empty one.
  OrderedJson json{{"rankGroup", data.rankGroup}, {"list", OrderedJson::array()}};
  if (data.list) {
    for (const RankingUserData& entry : *data.list) json["list"].push_back(Write(entry));
  }
  return Dump(json);
}

// The try covers the whole body, so bad syntax and a wrong kind of member both end in the same
// empty result.
std::optional<CheckDateChangeData> ParseDateChange(std::string_view text) try {
  const Json json = Json::parse(text);
  CheckDateChangeData data;
  ReadMember(json, "isChange", data.isChange);
  ReadMember(json, "timestamp", data.timestamp);
  return data;
} catch (const Json::exception&) {
  return std::nullopt;
}

std::optional<std::variant<RankingData, Block>> ParseRanking(std::string_view text) try {
  const Json json = Json::parse(text);
  // Being optional, it tells a missing or null block from an empty one: {"block": ""} still gives
  // a Block. It is looked at first, so a list beside it is ignored.
  std::optional<std::string> reason;
  ReadMember(json, "block", reason);
  if (reason) return Block{*reason};
  RankingData data;
  ReadMember(json, "rankGroup", data.rankGroup);
  ReadMember(json, "list", data.list);
  return data;
} catch (const Json::exception&) {
  return std::nullopt;
}

}  // namespace ilyra::ranking
