#pragma once

#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The ads chest: SP that grows with the heroine's level, taken five-fold or plain. Each window pays one choice, once,
// when it closes.
class AdsUI : public IlyraUIBase {
  ILYRA_COMPONENT(AdsUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_ads";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_GET_SP_OK = "lvup_general";
  static constexpr int kMultiplier = 5;

  // What the chest offers at a level.
  static int RewardSp(int level);

  void OnClickYesBtn();
  void OnClickNoBtn();
  void OnClickCloseBtn() override;

 private:
  void Start() override;
  void Choose(int multiplier, std::string_view logName);

  Ref<Text> textRewardSp;
  Ref<Text> textYesBtn;
  Ref<Object> uiRewardSp;
  Ref<Text> textGetSp;
  int adsRewardSp = 0;
  bool hasChosen = false;
  bool isGetReward = false;
};

}  // namespace ilyra
