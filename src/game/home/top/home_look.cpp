/*
 * Tests a look's requirement against a snapshot of the cleared maps and partner ids, which
 * CurrentLookProgress copies from the player data.
 */
#include "game/home/top/home_look.h"

#include <algorithm>

#include "game/data/record/ilyra_player_data.h"

namespace ilyra {
namespace {

constexpr int kAlwaysOpen = -1;
constexpr int kMapBits = 64;

// The double remainder brings any id into 0 to 63, so the shift stays defined: 70 tests bit 6, -1
// bit 63.
bool IsMapBitSet(int64_t mask, int mapId) { return (mask >> (((mapId % kMapBits) + kMapBits) % kMapBits) & 1) != 0; }

}  // namespace

bool IsLookLocked(const IndexSetData& look, const LookProgress& progress) {
  if (look.reqId == kAlwaysOpen) return false;
  if (look.reqType == IndexSetReqType::mapId) return !IsMapBitSet(progress.clearMap, look.reqId);
  // Without a map requirement, a background is never locked.
  if (!look.IsPortrait()) return false;
  return std::ranges::find(progress.ownedCardIds, look.reqId) == progress.ownedCardIds.end();
}

LookProgress CurrentLookProgress() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  LookProgress progress{.clearMap = player.ClearMap};
  for (const IlyraPartnerData& partner : player.ListPartnerData) progress.ownedCardIds.push_back(partner.id);
  return progress;
}

}  // namespace ilyra
