#pragma once

#include "engine/render/text.h"

namespace ilyra {

// One row of a list of rewards.
class RankingRewardUnit : public Component {
  ILYRA_COMPONENT(RankingRewardUnit, Component);

 public:
  Ref<Text> textItemName;
  Ref<Text> textItemCount;
  // Where the icon goes.
  Ref<Object> itemPos;
};

}  // namespace ilyra
