#pragma once

#include "engine/core/enum_names.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The screen of the daily ranking.
class RankingTopUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingTopUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingTop";
  ILYRA_NESTED_ENUM(RankingCheckState, CreateID, SelectFlag, DayChangeCheck, RankingRegistered, GetRankData,
                    GetRankDataYesterday, Done);

  // Steps that have nothing to do pass by themselves, so `CreateID` is always right.
  void Setup(RankingCheckState state);
};

}  // namespace ilyra
