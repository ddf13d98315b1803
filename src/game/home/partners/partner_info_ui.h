// The partner detail window. It shows one partner: name, stars and the battle model idling, and either how to meet them
// with the summon button, or their rank, element, attack and cards with the rank-up button and the button that sends
// them to battle or calls them back; below, their two skills, whose full text shows while one is held, and a button
// for their portrait.
#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class PartnerItemUI;
struct PartnerData;

class PartnerInfoUI : public IlyraUIBase {
  ILYRA_COMPONENT(PartnerInfoUI, IlyraUIBase);

 public:
  static constexpr size_t DESC_MAX_LENGTH = 13;
  static constexpr std::string_view SOUNDFX_PARTNER_RANK_UP = "lvup_general";
  static constexpr std::string_view PARTNER_RANK_UP_EFFECT = "partner_rankup";
  static constexpr std::string_view PARTNERSKILLICON = "PartnerSkillIcon/";
  static constexpr std::string_view L10N_UI_PARTNER_INFO_RANK_UNLOCK = "UI_PARTNER_INFO_RANK_UNLOCK";
  static constexpr std::string_view UI_PARTNER_INFO_REMOVE = "UI_PARTNER_INFO_REMOVE";
  static constexpr std::string_view PARTNERUI_BATTLE = "PARTNERUI_BATTLE";
  static constexpr std::string_view PATH_SKILL_UNLOCK = "UI/ui_skillunlock";

  // A null row is logged and leaves the window empty.
  void Setup(const PartnerData* row, PartnerItemUI* cell);

  void OnClickSummonBtn();
  void OnClickRankupBtn();
  void OnClickRemoveBtn();
  void OnClickCloseBtn() override;
  void OnClickShowTachieBtn();
  void OnClickCloseTachieBtn();
  void OnSkillBtnPressDown(int index);
  void OnSkillBtnPressUp();

  float defaultBgWidth = 446;
  float defaultBgHeight = 100;

 private:
  // However the window goes, the back key included, the cell's highlight goes with it.
  void OnDismissed() override;
  void OnCloseUI();
  void StopListening() { events.Clear(); }
  void LoadModel(const PartnerData& row);
  void ShowOwned(const PartnerData& row, int rank, int have, int need);
  void ShowSummoning(const PartnerData& row, bool enough);
  static void ShowSkill(Text& name, Text& description, Image& icon, const std::string& skillName,
                        const std::string& skillDescription, const std::string& skillIcon);
  static void ShowLock(Object& lock, Text& lockText, int rank, int getRank);
  void OpenSkillUnlock(const PartnerData& row, bool isFirstSumon);
  void TakeHighlightOff();
  std::string ModelPath() const;

  Ref<Object> imageRank0Bg;
  Ref<Text> textSource;
  Ref<Text> textName;
  Ref<Image> iamgeStar;
  std::vector<PictureRef> listSpriteStar;
  Ref<Object> iconPos;
  Ref<Text> textRank;
  Ref<Slider> sliderCard;
  Ref<Text> textCardCount;
  Ref<Object> imageBg;
  Ref<Image> transElement;
  Ref<Text> textAtkCurrent;
  Ref<Text> textSkillName_0;
  Ref<Text> textSkillDes_0;
  Ref<Image> skillIcon_0;
  Ref<Object> imageSkillLock_0;
  Ref<Text> textSkillLock_0;
  Ref<Text> textSkillName_1;
  Ref<Text> textSkillDes_1;
  Ref<Image> skillIcon_1;
  Ref<Object> imageSkillLock_1;
  Ref<Text> textSkillLock_1;
  Ref<Text> textRemoveBtn;
  Ref<Button> buttonSummon;
  Ref<Button> buttonRankup;
  Ref<Button> buttonRemove;
  Ref<Button> buttonTachie;
  Ref<Button> buttonTachieBg;
  Ref<Object> fullInfoWindow;
  Ref<Object> fullInfoBg;
  Ref<Text> fullInfoName;
  Ref<Text> fullInfoDesc;

  Ref<PartnerItemUI> partnerItemUI;
  const PartnerData* currentPartnerData = nullptr;
  Ref<Object> tmpPartnerIcon;
  Ref<Object> tmpTachie;
  bool isDown = false;
  bool isListening = false;
  EventSubscriptions events;
};

}  // namespace ilyra
