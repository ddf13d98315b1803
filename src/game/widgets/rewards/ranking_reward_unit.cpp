/*
 * Declares the fields through which a reward list fills a row.
 */
#include "game/widgets/rewards/ranking_reward_unit.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(RankingRewardUnit) {
  FIELD(textItemName);
  FIELD(textItemCount);
  FIELD(itemPos);
}

}  // namespace ilyra
