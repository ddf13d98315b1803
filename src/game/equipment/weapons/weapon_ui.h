#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "game/data/record/ilyra_character_data.h"
#include "game/equipment/weapons/weapon_info_widgets.h"
#include "game/equipment/weapons/weapon_rules.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/widgets/dialogs/common_info_ui.h"

namespace ilyra {

class DismantlingUI;
class WeaponIconUI;

// One owned weapon: enhance it by holding a button that pours SP into it, evolve it at its highest level, change it
// for another, or, opened from the bag's dismantling tab, dismantle it. It works on the weapon in the player record
// itself and leaves the saving to the next save point.
class WeaponUI : public IlyraUIBase {
  ILYRA_COMPONENT(WeaponUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_weapon";
  static constexpr int kMarbleCount = 3;
  static constexpr int kMaterialCount = 3;

  // For a slot of the current set.
  void Setup(int index);
  // From the bag.
  void Setup(int64_t uid, bool isDismantlingMode);

  void OnPressDownEnhanceBtn();
  void OnPressUpEnhanceBtn();
  void OnClickGotoEvoBtn();
  void OnClickBackBtn();
  void OnClickEvoBtn();
  void OnClickChangeBtn();
  void OnClickDismantlingBtn();
  void DismantlingBtnOkCb();
  void OnClickCloseBtn() override;

  // How fast a hold spends SP; see `EnhanceTuning`.
  float Up_OrginalTime = 3;
  float Up_PressStartCutTime = 3;
  float Up_PressSpdCut = 0.5f;
  float Up_TimeLimit = 1;

 private:
  // A material needed to evolve, as the evolve layout shows it.
  struct MaterialGroup {
    Ref<Object> group;
    Ref<Object> holder;
    Ref<Text> textOwned;
    Ref<Text> textNeed;
  };

  void Start() override;
  void OnDisable() override;
  void Update() override;

  Routine StartSetup();
  // The weapon the screen shows, in the player record; null once it is gone.
  IlyraEquipData* Weapon() const;
  const WeaponData* Row() const;
  int Need() const;

  void UpdateWeaponInfoLayout(bool onlyUpdateValue);
  void UpdateWeaponEvoLayout();
  // One of the items that evolving takes, with how many the player has; false if too few.
  bool ShowMaterial(size_t slot, int itemId, int count);
  void UpdateExpSlider();
  void ShowMarbles(const std::vector<Ref<Image>>& row, int filled);
  void ShowSkill(WeaponSkillDesc& box, Ref<Object>& icon, const Ref<Object>& holder, bool hasSkill,
                 const std::string& iconName, const std::string& name, const std::string& des);
  void LoadWeaponIcon(Ref<Object>& icon, const Ref<Object>& holder, const WeaponData& row, float scale);

  Routine EnhanceRoutine();
  void StopHold();
  void WeaponLevelUP(int overExp);

  void OnChangeWeapon();
  void OnActiveSkillInfoWindow(bool show, std::optional<std::string> name, std::optional<std::string> description);
  void OnMenuUiCloseAllSub();

  // Which weapon.
  int currentSlotIndex = -1;
  int64_t currentWeaponUID = 0;
  bool isDismantlingMode = false;
  bool needUpdateBag = false;
  bool isLayoutSetup_0 = false;
  RoutineHandle WeaponUpgrade;
  // Set from a press until the release, or until the highest level ends the hold; a hold that ran out of SP stays set.
  bool hasUpgradeHandle = false;
  RoutineHandle setupRoutine;

  // The info layout.
  Ref<Object> layoutInfo;
  Ref<Text> textName;
  Ref<Text> textLevel;
  Ref<Text> textMaxLevel;
  Ref<Text> textAtk;
  Ref<Text> textAtkAdd;
  Ref<Text> textNeedSp;
  Ref<Image> imageExp;
  Ref<Image> imagePress;
  Ref<Text> textExp;
  std::vector<Ref<Object>> listRarity;
  std::vector<Ref<Image>> marbles;
  PictureRef marbleEmpty;
  PictureRef marbleFilled;
  Ref<Object> weaponPos;
  Ref<WeaponSkillDesc> skill1;
  Ref<WeaponSkillDesc> skill2;
  Ref<Object> skill1Pos;
  Ref<Object> skill2Pos;
  Ref<Animator> animLevel;
  Ref<Animator> animAtk;
  Ref<Object> btnEnhance;
  // Without SP the enhance button looks disabled and says so; a press still reaches it.
  Ref<Object> enhanceWords;
  Ref<Object> enhanceNoSp;
  Ref<Object> btnGotoEvo;
  Ref<Object> btnChange;
  Ref<Object> btnDismantling;

  // The evolve layout.
  Ref<Object> layoutEvo;
  Ref<Object> evoWeaponPos;
  Ref<Object> evoNextWeaponPos;
  Ref<Text> textEvoLevel;
  Ref<Text> textEvoNextLevel;
  Ref<Text> textEvoAtk;
  Ref<Text> textEvoNextAtk;
  std::vector<Ref<Image>> evoMarbles;
  std::vector<Ref<Image>> evoNextMarbles;
  std::vector<Ref<Object>> materialGroups;
  std::vector<Ref<Object>> materialHolders;
  std::vector<Ref<Text>> materialOwned;
  std::vector<Ref<Text>> materialNeed;
  Ref<Button> btnEvo;

  // The full text of a held skill or material.
  Ref<Object> infoWindow;
  // Says that a hold shows the whole of a trait; shown while a trait's text is cut.
  Ref<Object> holdHint;
  Ref<Text> infoName;
  Ref<Text> infoDesc;
  Ref<Object> infoBg;

  Ref<Object> weaponIcon;
  Ref<Object> evoIcon;
  Ref<Object> evoNextIcon;
  Ref<Object> skill1Icon;
  Ref<Object> skill2Icon;
  std::array<Ref<Object>, kMaterialCount> materialIcons;
  Ref<CommonInfoUI> commonInfoUI;
  Ref<DismantlingUI> dismantlingUI;
  EventSubscriptions events;
};

}  // namespace ilyra
