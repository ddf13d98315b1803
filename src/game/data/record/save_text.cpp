/*
 * Turns a `PlayerRecord` into compact JSON and back, with the same field lists serving both
 * directions. `WriteSaveText` hands the record to a `Writer`, which walks the lists, picks an
 * overload by each field's type and appends to one string. `ParseSaveText` lets a `Reader` walk
 * the same lists over a record that starts as a new game, so what the text lacks keeps its
 * starting value. The reader settles types and number ranges; whether the values make sense in
 * play is left to `MendRecord`.
 */
#include "game/data/record/save_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/saturate.h"
#include "engine/core/strings.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;

// Lets one field list accept a const record, for writing, and a mutable one, for reading.
template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

// Each `ForEachField` lists the saved fields of one kind of record, in the order of the text, for writing and reading.

// What reading puts in place of a field that is written but never read back.
struct Unread {};

void ForEachField(MaybeConst<IlyraEquipData> auto& weapon, auto field) {
  field("uid", weapon.uid);
  field("id", weapon.id);
  field("level", weapon.level);
  field("exp", weapon.exp);
}

void ForEachField(MaybeConst<IlyraPartnerData> auto& partner, auto field) {
  field("id", partner.id);
  field("rank", partner.rank);
}

void ForEachField(MaybeConst<ChestCountData> auto& counter, auto field) {
  field("group", counter.group);
  field("count", counter.count);
}

void ForEachField(MaybeConst<IlyraCharacterData> auto& character, auto field) {
  field("Level", character.Level);
  field("Exp", character.Exp);
  field("CurrentEquipListIndex", character.CurrentEquipListIndex);
  field("equipListSet", character.equipListSet);
  field("CurrentSkillRuneList", character.CurrentSkillRuneList);
  field("CurrentSkillRuneUnlockList", character.CurrentSkillRuneUnlockList);
  // Written, but never read back.
  if constexpr (std::is_const_v<std::remove_reference_t<decltype(character)>>) {
    field("CurrentEquipList", character.CurrentEquipList());
  } else {
    // The key still has to be listed when reading, or `Reader` would take it for an unknown one
    // and mark every save as mended.
    Unread unread;
    field("CurrentEquipList", unread);
  }
}

// The strings are the keys in the player's file. After a rename, the old key counts as unknown and
// the field falls back to its new-game value.
void ForEachField(MaybeConst<PlayerRecord> auto& record, auto field) {
  field("version", record.version);
  field("PlayerID", record.PlayerID);
  field("SP", record.SP);
  field("BP", record.BP);
  field("BP_MAX", record.BP_MAX);
  field("BpRecoverTime", record.BpRecoverTime);
  field("Violet", record.Violet);
  field("isClearPrologue", record.isClearPrologue);
  field("DicCharacterData", record.DicCharacterData);
  field("CurrentCharacterID", record.CurrentCharacterID);
  field("ListReadedStoryID", record.ListReadedStoryID);
  field("CurrentAreaID", record.CurrentAreaID);
  field("LastAreaID", record.LastAreaID);
  field("LastAreaProgress", record.LastAreaProgress);
  field("SelectRealmIdx", record.SelectRealmIdx);
  field("CanJumpToBossArea", record.CanJumpToBossArea);
  field("ListEquipData", record.ListEquipData);
  field("DicItemData", record.DicItemData);
  field("ClearMap", record.ClearMap);
  field("ClearGodRealm", record.ClearGodRealm);
  field("SelectGodRealmIdx", record.SelectGodRealmIdx);
  field("ClearAreaMaxId", record.ClearAreaMaxId);
  field("LastOfflineRewardTime", record.LastOfflineRewardTime);
  field("TotalOfflineRewardSP", record.TotalOfflineRewardSP);
  field("LastAdsRewardTime", record.LastAdsRewardTime);
  field("LastAdsRewardBPTime", record.LastAdsRewardBPTime);
  field("LastAdsRewardBattleBPTime", record.LastAdsRewardBattleBPTime);
  field("IsRewardFBLike", record.IsRewardFBLike);
  field("IsRewardFBLogin", record.IsRewardFBLogin);
  field("CurrentPartnerID", record.CurrentPartnerID);
  field("ListPartnerData", record.ListPartnerData);
  field("ListNoFirstDropMobID", record.ListNoFirstDropMobID);
  field("ListRealmId", record.ListRealmId);
  field("ListRealmRemainTime", record.ListRealmRemainTime);
  field("CurrentPartnerCollectID", record.CurrentPartnerCollectID);
  field("CurrentIntervalInfo", record.CurrentIntervalInfo);
  field("characterAutoRevertTp", record.characterAutoRevertTp);
  field("fairyHideTimeFactor", record.fairyHideTimeFactor);
  field("fairySkillCriMultiplier", record.fairySkillCriMultiplier);
  field("chestCount", record.chestCount);
  field("chestCountList", record.chestCountList);
  field("ListTutorialFlag", record.ListTutorialFlag);
  field("bagSpace", record.bagSpace);
  field("leaveUnixTime", record.leaveUnixTime);
  field("LastLoadTime", record.LastLoadTime);
  field("RankId", record.RankId);
  field("RankFlag", record.RankFlag);
  field("AlreadyOpenTodayTreasure", record.AlreadyOpenTodayTreasure);
  field("RankingScores", record.RankingScores);
  field("RankUid", record.RankUid);
  field("CompensationReward_20181122", record.CompensationReward_20181122);
  field("AlreadyUseAdsResurrection", record.AlreadyUseAdsResurrection);
  field("score", record.score);
}

template <class T>
concept Record = requires(T& value, void (*field)()) { ForEachField(value, field); };

// Vectors and deques match. `std::array` has no `emplace_back`, so it goes to the reader's
// fixed-size overload instead.
template <class T>
concept List = requires(T& list) { list.emplace_back(); };

class Writer {
 public:
  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(std::signed_integral auto value) { text += std::to_string(value); }
  void Write(CharacterID value) { Write(static_cast<int>(value)); }

  // The shortest digits that read back as the same float, and always as a decimal: 1.0.
  void Write(float value) {
    const std::string digits = fmt::format("{}", value);
    text += digits;
    if (digits.find_first_of(".e") == std::string::npos) text += ".0";
  }

  // The dump adds the quotes and escapes. Bytes that are not valid UTF-8 become the replacement
  // character, where the default handler would throw and stop the save.
  void Write(const std::string& value) { text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

  void Write(const std::ranges::range auto& list) {
    text += '[';
    for (const auto& entry : list) {
      Separate();
      Write(entry);
    }
    text += ']';
  }

  // A JSON key must be a string, so item ids are written as quoted digits and characters by their
  // enum name. The map is sorted, which gives equal records equal text.
  template <class Key, class Value>
  void Write(const std::map<Key, Value>& dictionary) {
    text += '{';
    for (const auto& [key, value] : dictionary) WriteMember(KeyText(key), value);
    text += '}';
  }

  void Write(const Record auto& record) {
    text += '{';
    ForEachField(record, [this](std::string_view key, const auto& value) { this->WriteMember(key, value); });
    text += '}';
  }

  std::string text;

 private:
  static std::string KeyText(int id) { return std::to_string(id); }
  static std::string KeyText(CharacterID id) { return EnumName(id); }

  void Separate() {
    // An opening bracket at the end means that nothing has been written inside it yet. No finished
    // value ends in one, since strings end in a quote. Callers append the bracket first, so `text`
    // is never empty here.
    if (text.back() != '[' && text.back() != '{') text += ',';
  }

  void WriteMember(std::string_view key, const auto& value) {
    Separate();
    // The key is not escaped, so it has to be a plain name or number, as field names and the
    // results of `KeyText` are.
    text.append("\"").append(key).append("\":");
    Write(value);
  }
};

// `Read` is the way in for each value, and `Take` does the work for one type, calling `Read` again
// for nested values. A `Take` that returns false has rejected the whole value; one that returns
// true may still have set `wasMended` for something inside it.
class Reader {
 public:
  // Tells whether the field got a value; otherwise it is left as it was, which counts as mended. The game never writes
  // null, so a null is replaced as any other value of the wrong type is.
  bool Read(const Json& value, auto& field) {
    const bool isTaken = Take(value, field);
    wasMended |= !isTaken;
    return isTaken;
  }

  bool wasMended = false;
  std::vector<std::string> unknownKeys;

 private:
  static constexpr size_t kMostNamedKeys = 8;

  // Where the game writes a fixed set of keys, one it doesn't know is most likely one of them damaged, and its value
  // lost with it; that counts as mended, so that the file is kept.
  void NoteUnknown(const std::string& key) {
    wasMended = true;
    // The limit only shortens the list of names for the log; `wasMended` is set for each unknown
    // key. Characters beyond ASCII are escaped.
    if (unknownKeys.size() < kMostNamedKeys) unknownKeys.push_back(Json(key).dump(-1, ' ', true));
  }

  static bool Take(const Json& /*value*/, Unread& /*field*/) { return true; }

  static bool Take(const Json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
    return value.is_boolean();
  }

  static bool Take(const Json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
    return value.is_string();
  }

  static bool Take(const Json& value, float& field) {
    // The range is checked as a double, before narrowing: 1e39 doesn't fit a float and leaves the
    // field as it was. Whole numbers such as 1 are accepted.
    if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max()) return false;
    field = value.get<float>();
    return true;
  }

  // A number beyond the field's range stops at its end, and a fraction is cut off; either counts as mended.
  template <std::signed_integral T>
  bool Take(const Json& value, T& field) {
    // This test comes first because `is_number_integer` is also true for unsigned numbers, and one
    // above the `int64_t` range would be misread there. For an `int` field, 3000000000 becomes
    // 2147483647 and counts as mended.
    if (value.is_number_unsigned()) {
      const auto number = value.get<uint64_t>();
      field = Saturate<T>(number);
      wasMended |= !std::in_range<T>(number);
    } else if (value.is_number_integer()) {
      const auto number = value.get<int64_t>();
      field = Saturate<T>(number);
      wasMended |= !std::in_range<T>(number);
    } else if (value.is_number_float()) {
      const auto number = value.get<double>();
      field = Saturate<T>(number);
      // The least value of a signed type is a power of two, so both ends are exact as doubles.
      constexpr auto kLeast = static_cast<double>(std::numeric_limits<T>::min());
      // 2.0 is taken as 2 without a mark, while 2.5 is cut to 2 and marked. The upper end is
      // exclusive: for an `int`, `-kLeast` is 2147483648, one more than fits.
      wasMended |= !(number >= kLeast && number < -kLeast && std::trunc(number) == number);
    }
    return value.is_number();
  }

  bool Take(const Json& value, CharacterID& field) {
    int number = 0;
    if (!Take(value, number)) return false;
    // Any number passes here; `MendRecord` later replaces a character that is not playable.
    field = static_cast<CharacterID>(number);
    return true;
  }

  template <class T, size_t Count>
  bool Take(const Json& value, std::array<T, Count>& field) {
    if (!value.is_array()) return false;
    // A shorter array leaves the remaining entries as they were, and surplus entries are ignored;
    // neither counts as mended. With three `RankingScores`, the last two stay 0.
    for (size_t i = 0; i < std::min(Count, value.size()); ++i) Read(value[i], field[i]);
    return true;
  }

  bool Take(const Json& value, List auto& field) {
    if (!value.is_array()) return false;
    for (const Json& entry : value) {
      // The entry is read in place and removed again if its type is wrong, so [1, "x", 3] gives 1
      // and 3. Later entries then move up, which matters for lists matched by index, such as
      // `ListRealmId` and `ListRealmRemainTime`.
      if (!Read(entry, field.emplace_back())) field.pop_back();
    }
    return true;
  }

  bool Take(const Json& value, std::map<int, int>& counts) {
    if (!value.is_object()) return false;
    for (const auto& [key, count] : value.get_ref<const Json::object_t&>()) {
      const auto id = ParseNumber<int>(key);
      // The lookup creates the item with a count of 0 before it is read. If the count has the
      // wrong type, that 0 stays until `RepairBalances` erases it.
      if (id) Read(count, counts[*id]);
      wasMended |= !id;
    }
    return true;
  }

  bool Take(const Json& value, std::map<CharacterID, IlyraCharacterData>& characters) {
    if (!value.is_object()) return false;
    // Goes through the characters already in the map, not the keys of the text. A save can thus
    // neither add a character nor remove one, and one that it lacks keeps its new-game data.
    for (auto& [id, character] : characters) ReadMember(value, EnumName(id), character);
    for (const auto& [key, character] : value.get_ref<const Json::object_t&>()) {
      if (std::ranges::none_of(characters, [&](const auto& known) { return EnumName(known.first) == key; })) {
        NoteUnknown(key);
      }
    }
    return true;
  }

  bool Take(const Json& value, Record auto& record) {
    if (!value.is_object()) return false;
    std::vector<std::string_view> known;
    ForEachField(record, [&](std::string_view key, auto& field) {
      // Collected from the same list that is read, so the check for unknown keys below can't fall
      // out of step with the fields.
      known.push_back(key);
      ReadMember(value, key, field);
    });
    for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
      if (std::ranges::find(known, key) == known.end()) NoteUnknown(key);
    }
    return true;
  }

  void ReadMember(const Json& object, std::string_view key, auto& field) {
    // A missing key is no fault and doesn't count as mended, so a save written before a field was
    // added still loads unmarked.
    if (const auto member = object.find(key); member != object.end()) Read(*member, field);
  }
};

}  // namespace

std::string WriteSaveText(const PlayerRecord& record) {
  Writer writer;
  writer.Write(record);
  return std::move(writer.text);
}

std::optional<ParsedSave> ParseSaveText(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse gives a discarded value, which is no object. A save without a version
  // passes and keeps the default, `SAVEDATA_VERSION`.
  if (!json.is_object() || (json.contains("version") && !json["version"].is_number())) return std::nullopt;

  ParsedSave save;
  Reader reader;
  reader.Read(json, save.record);
  // Needs the record already read, since the current character's number has to be turned into the
  // name that serves as its key.
  const Json::json_pointer character("/DicCharacterData/" + EnumName(save.record.CurrentCharacterID));
  // Asks the text, because the record holds an entry for each playable character whether or not
  // the save had one.
  save.hadCurrentCharacter = json.contains(character) && json[character].is_object();
  // Covers only what reading changed; `MendRecord` reports its own changes separately.
  save.wasMended = reader.wasMended;
  save.unknownKeys = std::move(reader.unknownKeys);
  return save;
}

}  // namespace ilyra
