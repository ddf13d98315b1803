/*
 * Checks which home looks are locked, given the owned cards and a bit mask of cleared maps.
 */
#include "game/home/top/home_look.h"

#include <gtest/gtest.h>

namespace ilyra {
namespace {

IndexSetData Look(IndexSetType type, IndexSetReqType reqType, int reqId) {
  IndexSetData look;
  look.type = type;
  look.reqType = reqType;
  look.reqId = reqId;
  return look;
}

TEST(HomeLook, PortraitsWaitForPartnersOrMapsAndBackgroundsOnlyForMaps) {
  using enum IndexSetType;
  using enum IndexSetReqType;
  // Bit n of clearMap stands for map n, so only map 2 is cleared here. The cases with a reqId of
  // -1 are open. Map 66 lies past the 64 bits yet is expected open: 66 modulo 64 is 2, the cleared
  // bit.
  const LookProgress progress{.ownedCardIds = {701}, .clearMap = int64_t{1} << 2};
  const struct {
    IndexSetData look;
    bool locked;
  } cases[] = {
      {Look(chara, partnerId, -1), false},  {Look(chara, partnerId, 701), false},
      {Look(chara, partnerId, 702), true},  {Look(chara, mapId, 2), false},
      {Look(chara, mapId, 3), true},        {Look(background, partnerId, 702), false},
      {Look(background, mapId, 66), false}, {Look(background, mapId, 1), true},
      {Look(defaultBg, mapId, -1), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLookLocked(c.look, progress), c.locked) << c.look.reqId << " " << static_cast<int>(c.look.type);
  }
}

}  // namespace
}  // namespace ilyra
