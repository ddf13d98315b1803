#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/services/ilyra_login_manager.h"

namespace ilyra {

// One entry of the day's ranking: trophy, flag, name, score and power. Holding the power shows what it means.
class RankingTopUnit : public Component {
  ILYRA_COMPONENT(RankingTopUnit, Component);

 public:
  static constexpr std::string_view ranking_icon_name = "RankingIcon/RankingIcon{0}";

  // The name is shown as the player typed it, markup and all.
  void Setup(int rank, const IlyraLoginManager::RankingUserData& entry, const std::string& flagPath);
  void LoadTrophy();
  void OnOpenDescriptionUI();
  void OnCloseDescriptionUI();

  int idx = 0;
  IlyraLoginManager::RankingUserData data;

 private:
  Ref<Text> textName;
  Ref<Text> textPoint;
  Ref<Image> imgFlag;
  Ref<Text> textPower;
  Ref<Image> imgTrophy;
  Ref<Text> textRank;
  Ref<Object> ownMark;
  Ref<IlyraUIBase> descriptionUI;
  bool isPressed = false;
};

}  // namespace ilyra
