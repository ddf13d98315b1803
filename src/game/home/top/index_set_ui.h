#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/tables/index_set_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class IndexSetUiUnit;

// Chooses the home screen's portrait and background, one tab each. A choice is previewed on the home screen at once;
// closing the screen, by its button or the back key, keeps an unlocked choice and brings the saved look back otherwise.
class IndexSetUI : public IlyraUIBase {
  ILYRA_COMPONENT(IndexSetUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_index_set";

  void Setup(IndexSetType type, int bgId, int charaId, Callback<> cb);
  void OnClickUnitCB(int index);

 private:
  Routine StartSetUI();
  void StyleTabs();
  void OnClickTagBtn(int type);
  void OnClickSaveSettingBtn();
  void OnDismissed() override;

  Ref<IndexSetUiUnit> unitChara;
  Ref<IndexSetUiUnit> unitBg;
  Ref<Object> contentChara;
  Ref<Object> contentBg;
  Ref<Object> scrollViewChara;
  Ref<Object> scrollViewBg;
  std::array<Ref<Button>, 2> tags_active;
  std::array<Ref<Text>, 2> tags_name;
  Color fontColor_SelectOutline = Color::FromBytes(0, 31, 83);
  Color fontColor_Unselect = Color::FromBytes(183, 189, 199);
  Color fontColor_UnselectOutline = Color::FromBytes(9, 30, 64);

  IndexSetType indexSetType = IndexSetType::chara;
  std::vector<Ref<IndexSetUiUnit>> units;
  int nowBgId = 0;
  int nowCharaId = 0;
  Callback<> m_cb;
  RoutineHandle settingUp;
};

// One portrait or background of the list.
class IndexSetUiUnit : public Component {
  ILYRA_COMPONENT(IndexSetUiUnit, Component);

 public:
  void setup(const IndexSetData& data, bool lock, int index, bool selected, Callback<int> cb);
  void SetSelected(bool selected);
  const IndexSetData* Data() const { return indexSetData; }

 private:
  void OnClickUnit();

  Ref<Image> iconPos;
  Ref<Object> imgBg;
  Ref<Text> textBgName;
  Ref<Object> imgTip;
  Ref<Object> imgLock;
  Color imgColor_grey{1, 1, 1, 0.6f};

  const IndexSetData* indexSetData = nullptr;
  bool isLock = false;
  int idx = 0;
  Callback<int> m_cb;
};

}  // namespace ilyra
