/*
 * Turns one JSON asset into the tuning constants. The first call of `instance()` constructs
 * `LoadedConstants`, which hands the asset's text to `Parse`. `Parse` starts from an object full
 * of defaults and lets a `FieldReader` overwrite it field by field, so a bad entry costs that one
 * field its override while the rest still load.
 */
#include "game/data/ilyra_define_asset.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/host/host.h"
#include "engine/scene/service.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kResourcePath = "IlyraDefineAsset";

// Each `Read` leaves its field untouched unless the entry passes the checks. A missing name
// returns silently, since content need not set everything; a wrong value is logged.
class FieldReader {
 public:
  explicit FieldReader(const Json& fields) : fields(fields) {}

  void Read(const char* name, int& field, int least = std::numeric_limits<int>::min()) const {
    const auto value = fields.find(name);
    if (value == fields.end()) return;
    if (!value->is_number()) return Reject(name, "an integer");
    // Goes through double so that a number too large for an int is brought into range before the
    // check against `least`.
    const int number = Saturate<int>(value->get<double>());
    // With `least` 1, a `bpMax` of 0 is logged and the field stays 10.
    if (number < least) return Reject(name, fmt::format("at least {}", least));
    field = number;
  }

  void Read(const char* name, float& field) const {
    const auto value = fields.find(name);
    if (value == fields.end()) return;
    if (!IsFloat(*value)) return Reject(name, "a number");
    field = value->get<float>();
  }

  template <int Count>
  void Read(const char* name, glm::vec<Count, float>& field) const {
    const auto value = fields.find(name);
    if (value == fields.end()) return;
    // The whole array is checked before the first component is written, so a vector is never half
    // replaced. For example, [2, 1] given for a Vec3 has size 2, not 3, and the three defaults
    // stay.
    if (!value->is_array() || value->size() != Count || !std::all_of(value->begin(), value->end(), IsFloat)) {
      return Reject(name, fmt::format("an array of {} numbers", Count));
    }
    for (int i = 0; i < Count; ++i) field[i] = value->at(i).template get<float>();
  }

 private:
  // The range is tested as a double, because converting a double beyond the largest float to float
  // is undefined.
  static bool IsFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
  }

  static void Reject(std::string_view name, std::string_view expected) {
    Log::Error("{}: \"{}\" should be {}", kResourcePath, name, expected);
  }

  // Held by reference: the JSON must outlive the reader, as the local in `Parse` does.
  const Json& fields;
};

struct LoadedConstants : Service<LoadedConstants> {
  LoadedConstants() {
    // If the asset can't be read, `values` keeps the defaults from the struct.
    if (const auto file = host().assets.Read(kResourcePath)) values = IlyraDefineAsset::Parse(*file->bytes);
  }

  IlyraDefineAsset values;
};

}  // namespace

const IlyraDefineAsset& IlyraDefineAsset::instance() { return LoadedConstants::instance().values; }

IlyraDefineAsset IlyraDefineAsset::Parse(std::string_view text) {
  IlyraDefineAsset asset;
  // With exceptions off, a syntax error gives a discarded value. That is no object, so the check
  // below catches broken text as well as a bare array or number.
  const Json fields = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!fields.is_object()) {
    Log::Error("{}: the text is no JSON object", kResourcePath);
    return asset;
  }

  const FieldReader reader(fields);
  reader.Read("battleCharacterAtkTime", asset.battleCharacterAtkTime);
  reader.Read("battleShakeCameraParamLow", asset.battleShakeCameraParamLow);
  reader.Read("battleShakeCameraParamMedium", asset.battleShakeCameraParamMedium);
  reader.Read("battleShakeCameraParamHigh", asset.battleShakeCameraParamHigh);
  reader.Read("damageRandomRange", asset.damageRandomRange);
  reader.Read("battleAtkTp", asset.battleAtkTp);
  reader.Read("battleCriTp", asset.battleCriTp);
  reader.Read("battleSkillTp", asset.battleSkillTp);
  reader.Read("AdsRewardTime", asset.AdsRewardTime);
  reader.Read("QuestClearPauseTime", asset.QuestClearPauseTime);
  reader.Read("fairyRandomHideTime", asset.fairyRandomHideTime);
  reader.Read("fairyRandomAppearTime", asset.fairyRandomAppearTime);
  reader.Read("fairyAtkMultiplier", asset.fairyAtkMultiplier);
  reader.Read("fairyDropSpMultiplier", asset.fairyDropSpMultiplier);
  reader.Read("bagSpaceMAX", asset.bagSpaceMAX);
  reader.Read("chestCountProtect", asset.chestCountProtect);
  reader.Read("continueCost", asset.continueCost);
  reader.Read("gachaCost", asset.gachaCost);
  reader.Read("bpRecovberCost", asset.bpRecovberCost);
  reader.Read("bagSpaceCost", asset.bagSpaceCost);
  reader.Read("rankChangeNameCost", asset.rankChangeNameCost);
  reader.Read("rankChangeFlagCost", asset.rankChangeFlagCost);
  reader.Read("rankChallengeCost", asset.rankChallengeCost);
  reader.Read("Tutiroal_Attack_AreaID", asset.Tutiroal_Attack_AreaID);
  reader.Read("Tutiroal_Realm_AreaID", asset.Tutiroal_Realm_AreaID);
  reader.Read("Tutiroal_FreeSkolm_AreaID", asset.Tutiroal_FreeSkolm_AreaID);
  // A coin rule below 1 chimes for every coin (the coin reads it as 1).
  reader.Read("spSoundCounterMod", asset.spSoundCounterMod);
  // The game divides by these.
  reader.Read("fairyDropSpNum", asset.fairyDropSpNum, /*least=*/1);
  reader.Read("bpMax", asset.bpMax, /*least=*/1);
  reader.Read("bpRecoverTime", asset.bpRecoverTime, /*least=*/1);
  return asset;
}

}  // namespace ilyra
