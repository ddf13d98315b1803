// The screen of a defeat: retire, continue for Violet, or continue once a battle after a video. It answers to its
// buttons only; the back key leaves it alone, since closing it unanswered would leave the heroine lying there.
#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class RetireUI : public IlyraUIBase {
  ILYRA_COMPONENT(RetireUI, IlyraUIBase);

 public:
  static constexpr const char* UI_RETIRE_COST_CONFIRM = "UI_RETIRE_COST_CONFIRM";
  static constexpr const char* SCREEN_NAME_ADS = "ResumeBattle_Recoverlife";

  RetireUI() { CanReturnBtnClose = false; }

  void Setup();
  int violetCost() const;

  void OnClickRetireBtn();
  void OnClickContinueBtn();
  void OnClickContinueBtn_Ads();
  void ContinueBtnCB();
  void OnAdFinish(bool isSuccess);

  Ref<Button> costBtn;
  Ref<Text> textCost;
  Ref<Button> adsBtn;
  Ref<Button> retireBtn;
  // The words on `costBtn`, and those that take their place while the player holds too little Violet.
  Ref<Object> costWords;
  Ref<Object> outOfViolet;

 private:
  // It comes up under a finger that may be tapping the boss fast, so its buttons take no tap until its opening clip
  // has played and this long has passed since it came up.
  static constexpr float kTapHold = 0.5f;

  void Start() override;
  void OnCostAnswerNo();

  bool isClick = false;
  bool costBtnIsInteractable = false;
};

}  // namespace ilyra
