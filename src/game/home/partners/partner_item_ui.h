// A cell of the partner list: the partner's icon, their cards against what the next step needs, a badge when that step
// can be taken, and the mark of the partner who fights. A tap opens the detail window.
#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

class PartnerUI;
struct IlyraPartnerData;
struct PartnerData;

class PartnerItemUI : public Component {
  ILYRA_COMPONENT(PartnerItemUI, Component);

 public:
  static constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";
  static constexpr const char* PARTNERICON_UI = "PartnerIcon/pt_icon_ui";
  static constexpr const char* PATH_PARTNER_INFO = "UI/ui_partner_info";

  void Setup(const PartnerData& data, bool needReloadObj);
  void Setup(const IlyraPartnerData& data, bool needReloadObj);
  void SetHighlightFrame(bool show);
  void OnPartnerRankup(int cardid);
  void OnClickPartner();

  const PartnerData* PartnerRow() const { return tmpPartnerData; }

 private:
  void Start() override;
  void ReloadIcon(bool locked);
  void UpdateCurrentPartner();
  PartnerUI* List() const;

  Ref<Button> button;
  Ref<Slider> slider;
  Ref<Text> textCardCount;
  Ref<Object> imageCurrentPartner;
  Ref<Object> imageTip_red;
  Ref<Object> imageTip_green;
  Ref<Object> pt_parent;

  const PartnerData* tmpPartnerData = nullptr;
  Ref<Object> tmpPartnerIcon;
  bool isOpening = false;
  EventSubscriptions events;
};

}  // namespace ilyra
