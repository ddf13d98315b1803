#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/shake_camera_param.h"
#include "game/data/tables/chest_table.h"
#include "game/equipment/chests/chest_draw.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {

// Opens a chest of the shop. The draw is made, paid and saved as the window opens; then a chest creature appears at
// level 1, and every third tap on it either raises it a level, up to the drawn reward's stars, or breaks it open.
// What it held is shown with its partner, name, stars and the extra item. The player may draw again or close.
class ShopChestUI : public IlyraUIBase {
  ILYRA_COMPONENT(ShopChestUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_chest";
  static constexpr const char* UI_BATTLE_PARTNER = "BattlePartner/";
  static constexpr int chestHitCountMax = 3;
  // Every draw also gives this.
  static constexpr int extraItemId = kChestExtraItemId;
  static constexpr int extraItemIdAmount = kChestExtraItemAmount;

  void Setup(bool isTutorial, int groupId, Callback<> closeCb);

  void OnClickTouch();
  void OnClickSkolmAgainBtn();
  void OnClickSkipBtn();
  void OnClickCloseBtn() override;

  // Called by the creature's and the layouts' clips.
  void ChestLevelUP();
  void ShowLayout2();
  void ActiveReward();
  void HideLayout2AnimDone();
  bool CanPlayStarSound(int idx) const;
  // The reveal has played: the buttons answer, and the extra item shows.
  void RevealEnded();

  int ChestHitCountNow() const { return chestHitCountNow; }
  bool CanTouch() const { return canTouch; }
  void CanTouch(bool value) { canTouch = value; }
  const ChestData* targetChestData = nullptr;

 private:
  void Close();
  bool Draw();
  void ShowDraw();
  void ShowAura(int levelIndex);
  Routine AfterDraw();
  Routine LoadRewardSoon();
  Routine CheckTaps();
  Routine ShowRewardModel();
  void LoadRewardModel();
  void OnRewardModelLoaded(Object* model);
  void PlaceRewardModel(Object& model);

  Callback<> closeCb;
  int groupId = 0;
  bool isTutorial = false;
  bool OpenRating = false;
  int chestHitCountNow = 0;
  int chestNowRank = 0;
  bool canTouch = false;
  Ref<Object> reward;
  // The reveal has asked for the reward model, which may still be loading.
  bool isRewardAsked = false;

  Ref<Animator> chestMobAnimator;
  Ref<Animator> chest_layout1;
  Ref<Animator> chest_layout2;
  Ref<Animator> animatorImageLvup;
  std::array<PictureRef, 5> auras;
  Ref<Image> aura1;
  Ref<Image> aura2;
  std::vector<Ref<Object>> stars;
  Ref<Object> touch;
  Ref<Text> rewardName;
  Ref<Text> extraItemMsg;
  Ref<Button> skolmAgainBtn;
  Ref<Object> btnSkip;
  // The reward model's parent, placed so that the model stands at unit scale on its spot, whatever its own placement.
  Ref<Object> rewardPos;
  // A lit copy of the partner's figure, posed as its idle begins: in front of it at first, behind it a moment later.
  Ref<Rig> RewardCopyBg_partner;
  Ref<Image> RewardCopyBg_weapon;
};

// On the chest creature: what its clips call at their marked frames.
class ShopChestMob : public Component {
  ILYRA_COMPONENT(ShopChestMob, Component);

 public:
  void OnAnimLevelUpEnd();
  void OnAnimLevelDieEnd();
  void OnAnimShakeCamera(ShakeCameraParam param);
  void OnAnimPlayParticle(std::string name);
  void OnAnimPlaySound(std::string name);
  void OnAnimPlayHitSound(std::string name);

 private:
  // The window it is part of, unless content names another.
  void Start() override;

  Ref<ShopChestUI> shopChestUI;
};

// On the chest window's layouts: what their clips call.
class ShopChestUIAnimEvent : public Component {
  ILYRA_COMPONENT(ShopChestUIAnimEvent, Component);

 public:
  static constexpr std::string_view SOUND_START = "Chest_star";

  void OnAnimationShowReward();
  void OnAnimatioHideLayout2();
  void OnAnimationEnd();
  void OnAnimPlaySound(std::string name);
  void OnAnimPlayStarsSound(int idx);

 private:
  // The window it is part of, unless content names another.
  void Start() override;

  Ref<ShopChestUI> shopChestUI;
};

}  // namespace ilyra
