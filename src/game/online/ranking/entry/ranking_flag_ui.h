#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/tables/flag_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// One cell of the flag pages.
class RankingFlagUnit : public Component {
  ILYRA_COMPONENT(RankingFlagUnit, Component);

 public:
  using ClickFlagCallback = Callback<const FlagData*, Vec2>;

  // Without a flag the cell is empty and takes no taps.
  void Setup(int index, PictureRef picture, const FlagData* flag, ClickFlagCallback callback);
  void OnClickFlagBtn();

  int idx = -1;
  const FlagData* flagData = nullptr;

 private:
  Ref<Button> btn;
  Ref<Image> imgFlag;
  Ref<Image> imgFrame;
  ClickFlagCallback m_cb;
};

// The flag of the player's ranking entry, chosen on pages of twelve that wrap round. The first one is free and can't
// be skipped; a change costs Violet, unless the flag is still the one of entries without a flag.
class RankingFlagUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingFlagUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingFlag";
  static constexpr std::string_view UI_RANKING_FLAG_CONFIRM = "UI_RANKING_FLAG_CONFIRM";
  static constexpr std::string_view UI_RANKING_FLAG_COST_CONFIRM = "UI_RANKING_FLAG_COST_CONFIRM";
  static constexpr int UNIT_COUNT_MAX = 12;
  static constexpr std::string_view PAGE_STR = "Page {0}/{1}";
  static constexpr std::string_view FLAG_TITLE = "Flag/";

  void Setup(Callback<bool> callback);
  void OnClickConfirmBtn();
  void OnClickBeforeBtn();
  void OnClickNextBtn();
  void OnClickFlagCB(const FlagData* flag, Vec2 position);
  void ClearSelectFlag();

  int nowPage = -1;
  int maxPage = 0;
  bool isFirstCreate = false;
  const FlagData* selectFlagData = nullptr;

 private:
  void OnDisable() override;
  Routine StartSetup();
  Routine SetUnit(int page);
  void Confirm(const FlagData& flag, int cost);

  Callback<bool> m_cb;
  Ref<Text> textPage;
  Ref<Object> btnClose;
  Ref<Object> selectImg;
  Ref<RankingFlagUnit> unit;
  Ref<Object> unitParent;
  std::vector<Ref<RankingFlagUnit>> units;
  std::vector<const FlagData*> flagTable;
  bool isSetUnitRunning = false;
  RoutineHandle screenRoutine;
  RoutineHandle pageRoutine;
};

}  // namespace ilyra
