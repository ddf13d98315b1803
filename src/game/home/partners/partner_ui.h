// The partner list, a panel of the menu bar: the partners' total attack, the collection milestone with its Violet
// reward, and a cell for each partner, those the player owns first.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/menu_panel.h"

namespace ilyra {

class PartnerItemUI;
struct PartnerData;

class PartnerUI : public MenuPanel {
  ILYRA_COMPONENT(PartnerUI, MenuPanel);

 public:
  static constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";
  static constexpr std::string_view L10N_PARTNER_COLLECTION_NAME = "PARTNER_COLLECTION_NAME";
  // The milestone of partners of a higher rank than the first, whose text also names the rank.
  static constexpr std::string_view L10N_PARTNER_COLLECTION_NAME_RANK = "PARTNER_COLLECTION_NAME_RANK";
  static constexpr std::string_view L10N_MENUUI_COLLECTION_REWARD = "MENUUI_COLLECTION_REWARD";

  void Open() override;
  void Close() override;
  void Setup();
  void OnClickPartnerReward();
  // The one frame that marks the cell whose partner the detail window shows.
  void SetHighlightFrame(Object* cellIcon);

  const std::vector<Ref<PartnerItemUI>>& Cells() const { return listPartnerItemUI; }

  int COUNT_FOR_YIELD = 3;

 private:
  void OnEnable() override { Setup(); }
  void OnPartnerRankup(int cardid);
  void OnSetCurrentPartner();
  void ShowCollection();
  Routine BuildList();
  void DropOutViolet(int violetNum);

  Ref<Object> btnPartnerReward;
  Ref<Object> content;
  Ref<PartnerItemUI> partnerItemUI;
  Ref<Object> imageHighlight;
  Ref<Text> textTotalAtk;
  Ref<Text> textReward;
  Ref<Text> textPartnerProgress;
  Ref<Slider> sliderPartnerProgress;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<Object>> violetObj;

  std::vector<Ref<PartnerItemUI>> listPartnerItemUI;
  RoutineHandle listRoutine;
  // How many cells the list expects; 0 has it built anew.
  int partnerVisableCount = 0;
  bool isTableRead = false;
  EventSubscriptions events;
};

// A Violet coin of the claim. Its clip flies it to the Violet counter and ends by calling `OnAnimLand`, which counts
// its part there and hides it.
class VioletCoin : public Component {
  ILYRA_COMPONENT(VioletCoin, Component);

 public:
  void Setup(int violet) { amount = violet; }
  void OnAnimLand();

 private:
  int amount = 0;
};

// The list's drag area, which needs nothing of its own.
class PartnerDragView : public Component {
  ILYRA_COMPONENT(PartnerDragView, Component);
};

}  // namespace ilyra
