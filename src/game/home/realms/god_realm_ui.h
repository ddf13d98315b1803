#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/god_realm_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/home/realms/field_of_god_ui.h"
#include "game/home/realms/realm_item_icon.h"
#include "game/widgets/dialogs/common_info_ui.h"

namespace ilyra {

// The press-and-hold info of a reward slot, shared by the realm and the god-realm window.
struct RewardInfoWindow {
  void Show(bool active, const std::string& name, const std::string& desc) const;

  Ref<Object> fullInfoWindow;
  Ref<Object> fullInfoBg;
  Ref<Text> fullInfoName;
  Ref<Text> fullInfoDesc;
};

// One god realm: its boss, rank, rewards and BP cost. The challenge goes in at once with enough BP; with too little it
// offers an ad for BP when that has cooled down, and otherwise the missing BP for Violet.
class GodRealmUI : public IlyraUIBase {
  ILYRA_COMPONENT(GodRealmUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_god_realm";
  static constexpr const char* PATH_BP_ADS = "ui/ui_commonCostInfo_bp_ads";
  static constexpr int kAdBp = 3;

  void Setup(const GodRealmData& data, FieldOfGodUI::OnClickBannerCallback cb);
  void OnClickCloseBtn() override;
  void CloseUI();
  // Also when the window has closed while the video ran; `window` is then null.
  static void OnRewardBPFinish(GodRealmUI* window, bool success, int bp, bool isNeedCloudSave);

 private:
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  Routine StartFill();
  Routine StartLoadBoss();
  void OnClickChallageBtn();
  bool ShowAds();
  Routine OpenAdOffer();
  static void OnAdBPFinish(GodRealmUI* window, bool success);
  void OfferViolet(int need);
  void OnActiveSkillInfoWindow(bool active, std::string name, std::string desc, int idx);
  void LogEvent(std::string_view status) const;

  Ref<Text> textTitle;
  Ref<Text> bossName;
  Ref<Text> spAmount;
  Ref<Text> bpCost;
  Ref<Image> aura;
  std::array<Ref<Object>, 5> stars;
  std::array<PictureRef, 5> auras;
  Ref<Object> bossPos;
  Ref<Object> fullInfoWindow;
  Ref<Object> fullInfoBg;
  Ref<Text> fullInfoName;
  Ref<Text> fullInfoDesc;
  std::array<Ref<RealmItemIcon>, 3> realmItemIcon;

  const GodRealmData* godRealmData = nullptr;
  FieldOfGodUI::OnClickBannerCallback m_cb;
  Ref<CommonInfoUI> infoUI;
  RoutineHandle filling;
};

// Places a boss's battle figure in a window, where it only poses; null when it could not be loaded.
Task<Ref<Object>> PoseBoss(std::string bossModel, Ref<Object> bossPos);

}  // namespace ilyra
