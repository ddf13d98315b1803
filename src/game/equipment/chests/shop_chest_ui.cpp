/*
 * Runs the chest window from draw to reveal. The draw is made and saved first; what follows only
 * plays out a result that is already fixed in targetChestData. Taps wear the chest down, and each
 * full round either raises it one level or, at the reward's rank, breaks it and opens the second
 * layout. Animation clips drive the later steps: ShopChestMob and ShopChestUIAnimEvent pass their
 * events to the window, which shows the reward, ends the reveal or draws again. The flag canTouch
 * gates taps, the repeat button and the close button throughout.
 */
#include "game/equipment/chests/shop_chest_ui.h"

#include "engine/scene/declare.h"
#include "game/combat/allies/partner_anim_controller.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/item_table.h"
#include "game/equipment/chests/chest_draw.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/ilyra_utility.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kTriggerHit = "isHit";
constexpr std::string_view kTriggerDie = "isDie";
constexpr std::string_view kTriggerHide = "isHide";
constexpr std::string_view kStateLayout2 = "anim_ui_chest_layout2";
constexpr std::string_view kStatePartnerIdle = "anim_pt_idle";
constexpr std::string_view kTriggerImageLvup = "triggerImageLvup";

// Levels are counted from 0 in code and from 1 in the clip names: index 0 gives
// anim_chestShop_LV1_show.
std::string ShowState(int levelIndex) { return fmt::format("anim_chestShop_LV{}_show", levelIndex + 1); }
std::string LevelUpState(int levelIndex) { return fmt::format("anim_chestShop_LV{}_lvup", levelIndex + 1); }

}  // namespace

ILYRA_DECLARE(ShopChestUI) {
  FIELD(chestMobAnimator);
  FIELD(chest_layout1);
  FIELD(chest_layout2);
  FIELD(animatorImageLvup);
  FIELD(auras);
  FIELD(aura1);
  FIELD(aura2);
  FIELD(stars);
  FIELD(touch);
  FIELD(rewardName);
  FIELD(extraItemMsg);
  FIELD(skolmAgainBtn);
  FIELD(btnSkip);
  FIELD(rewardPos);
  FIELD(RewardCopyBg_partner);
  FIELD(RewardCopyBg_weapon);
  HANDLER(OnClickTouch);
  HANDLER(OnClickSkolmAgainBtn);
  HANDLER(OnClickSkipBtn);
}

void ShopChestUI::Setup(bool tutorial, int group, Callback<> onClose) {
  transferEffect = TransferEffect::FADE;
  isTutorial = tutorial;
  // Decided before the draw, because Draw clears isTutorial once the free draw has been made.
  btnSkip->SetActive(!isTutorial);
  // The opener's callback is kept first: it lets the back key work again whether or not a draw is made.
  closeCb = std::move(onClose);
  groupId = group;
  StartRoutine(AfterDraw());
}

// The tables have to be loaded before Draw, which fails without the chest rows; the item rows
// supply the names for ShowDraw. A failed draw closes the window at once.
Routine ShopChestUI::AfterDraw() {
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<ChestTable>();
  co_await tables.EnsureLoaded<ItemTable>();
  if (!Draw()) co_return Close();
  ShowDraw();
  co_await LoadRewardSoon();
}

Routine ShopChestUI::LoadRewardSoon() {
  co_await Seconds(0.1f);
  LoadRewardModel();
}

// Called by the clip of the second layout at its end; from here the player can close the window or
// draw again.
void ShopChestUI::RevealEnded() {
  canTouch = true;
  extraItemMsg->object().SetActive(true);
}

// Only the first draw of a tutorial opening is free: success clears isTutorial, so a later draw is
// paid, and sets OpenRating, which disables the repeat button and starts the rating step on
// closing. A failed draw leaves all of this unchanged.
bool ShopChestUI::Draw() {
  const bool wasTutorial = isTutorial;
  const ChestData* drawn = MakeChestDraw(groupId, isTutorial);
  if (!drawn) return false;
  if (wasTutorial) {
    isTutorial = false;
    OpenRating = true;
  }
  targetChestData = drawn;
  return true;
}

void ShopChestUI::ShowAura(int levelIndex) {
  // A level past the last picture reuses the last one. The list must hold at least one picture.
  const PictureRef& picture = auras.at(std::clamp(levelIndex, 0, static_cast<int>(auras.size()) - 1));
  aura1->picture = picture;
  aura2->picture = picture;
}

void ShopChestUI::ShowDraw() {
  canTouch = true;
  ShowAura(chestNowRank);
  const ItemData* item = FindRow<ItemTable>(targetChestData->itemId);
  const std::string name = item ? item->name : "";
  rewardName->text = targetChestData->count > 1 ? Format("{0} X {1}", name, targetChestData->count) : name;
  const ItemData* extra = FindRow<ItemTable>(extraItemId);
  extraItemMsg->text = Format("+{0}x{1}", extra ? extra->name : "", extraItemIdAmount);
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < targetChestData->rank);
  // This draw has already been paid for, so the balance tested is what is left for another one.
  if (OpenRating || IlyraPlayerData::instance().Violet < IlyraDefineAsset::instance().gachaCost) {
    skolmAgainBtn->interactable = false;
  }
  chest_layout1->object().SetActive(true);
  chestMobAnimator->Play(ShowState(chestNowRank));
  touch->SetActive(true);
}

void ShopChestUI::OnClickTouch() {
  if (!canTouch || !targetChestData) return;
  // Closed until CheckTaps has run, so taps during the 0.2 seconds of the hit are not counted.
  canTouch = false;
  ++chestHitCountNow;
  chestMobAnimator->SetTrigger(kTriggerHit);
  StartRoutine(CheckTaps());
}

Routine ShopChestUI::CheckTaps() {
  co_await Seconds(0.2f);
  if (chestHitCountNow < chestHitCountMax) {
    canTouch = true;
    co_return;
  }
  canTouch = false;
  chestHitCountNow = 0;
  // chestNowRank starts at 0, so a reward of rank 4 levels up at 0, 1 and 2 and breaks at 3, after
  // four full rounds of taps. A reward of rank 1 breaks after the first round.
  if (chestNowRank < targetChestData->rank - 1) {
    chestMobAnimator->Play(LevelUpState(chestNowRank));
  } else {
    chestMobAnimator->SetTrigger(kTriggerDie);
  }
  touch->SetActive(false);
}

// Runs when the level-up clip reports its end. CheckTaps had hidden the touch area and closed
// canTouch, and both are opened again here for the next round.
void ShopChestUI::ChestLevelUP() {
  ++chestNowRank;
  ShowAura(chestNowRank);
  chestMobAnimator->Play(ShowState(chestNowRank));
  animatorImageLvup->object().SetActive(true);
  animatorImageLvup->SetTrigger(kTriggerImageLvup);
  touch->SetActive(true);
  canTouch = true;
}

void ShopChestUI::ShowLayout2() {
  // Stays closed until RevealEnded, so the window can't be closed or the draw repeated in the
  // middle of the reveal.
  canTouch = false;
  chest_layout1->object().SetActive(false);
  chest_layout2->object().SetActive(true);
  chest_layout2->Restart(kStateLayout2);
}

// Removes the previous reward and forgets its request before loading the next, so that the new
// model stays hidden until its own reveal asks for it.
void ShopChestUI::LoadRewardModel() {
  RewardCopyBg_weapon->picture = {};
  RewardCopyBg_partner->object().SetActive(false);
  if (reward) reward->Destroy();
  reward = nullptr;
  isRewardAsked = false;
  LoadObject<Object>(UI_BATTLE_PARTNER + targetChestData->prefab, {this, &ShopChestUI::OnRewardModelLoaded});
}

// The model waits hidden until the reveal asks for it and starts its idle: its own first clip is its entrance into a
// battle, which would walk it in beside its copy. A slow load may come after the reveal has asked.
void ShopChestUI::OnRewardModelLoaded(Object* model) {
  if (!model) return;
  if (reward) reward->Destroy();
  PlaceRewardModel(*model);
  reward = model;
  model->SetActive(false);
  // Whichever comes second, the loaded model or the reveal's request, starts the showing;
  // ActiveReward covers the other order.
  if (isRewardAsked) StartRoutine(ShowRewardModel());
}

// The model keeps its own placement under `rewardPos`, which takes the inverse of it, so that the model stands at
// unit scale on the spot, moved only by its offset for this window.
void ShopChestUI::PlaceRewardModel(Object& model) {
  model.SetParent(rewardPos.get());
  // Behind the copy until its idle has begun.
  model.SetAsFirstSibling();
  IlyraUtility::SetAllObjectLayer(&model, rewardPos->EffectiveLayer());
  const Vec2 scale = model.scale;
  const Vec2 at = model.position;
  Vec2 offset{0, 0};
  if (const auto* partner = model.GetComponent<PartnerAnimController>()) {
    offset = {partner->shopChestUiOffset.x, partner->shopChestUiOffset.y};
  }
  // With a model at scale 2 and x 30, the parent gets scale 0.5 and x -15: the model then has
  // scale 1 and lands at 30 * 0.5 - 15 = 0, plus the offset.
  rewardPos->scale = {1 / scale.x, 1 / scale.y};
  rewardPos->position = Vec2(-at.x / scale.x, -at.y / scale.y) + offset;
  RewardCopyBg_weapon->object().SetActive(false);
  Object& copy = RewardCopyBg_partner->object();
  copy.SetActive(true);
  copy.position = at;
  copy.rotation = model.rotation;
  copy.scale = scale;
  if (const Rig* figure = model.GetComponent<Rig>()) RewardCopyBg_partner->CopyFigure(*figure);
}

void ShopChestUI::ActiveReward() {
  isRewardAsked = true;
  if (reward) StartRoutine(ShowRewardModel());
}

Routine ShopChestUI::ShowRewardModel() {
  reward->SetActive(true);
  if (const Rig* figure = reward->GetComponent<Rig>()) {
    if (auto* animator = reward->GetComponent<Animator>()) animator->Play(kStatePartnerIdle);
    // The copy stands as the partner does when its idle begins, so that neither shows past the other: a copy at rest
    // would hold a second weapon out behind the partner.
    RewardCopyBg_partner->CopyPose(*figure);
    co_await Seconds(0.2f);
    // Checked again because the reward may have been cleared during the wait. Moving it last
    // brings it in front of the copy, undoing the placement made on loading.
    if (reward) reward->SetAsLastSibling();
  }
  RewardCopyBg_partner->object().SetActive(true);
  co_await NextFrame();
}

// A star's sound plays only up to the reward's rank: at rank 3, index 3 passes and index 4 does
// not.
bool ShopChestUI::CanPlayStarSound(int idx) const { return targetChestData && targetChestData->rank >= idx; }

// Only starts the hiding clip. The new draw is made in HideLayout2AnimDone, when that clip reports
// its end; the level goes back to 0 here so that the next chest starts from its first look.
void ShopChestUI::OnClickSkolmAgainBtn() {
  if (!canTouch) return;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  chestNowRank = 0;
  extraItemMsg->object().SetActive(false);
  chest_layout2->SetTrigger(kTriggerHide);
}

void ShopChestUI::HideLayout2AnimDone() {
  if (IlyraPlayerData::instance().Violet < IlyraDefineAsset::instance().gachaCost) {
    canTouch = true;
    return Close();
  }
  // The old reveal is hidden before the draw, as ShowDraw brings the first layout back with the
  // new result.
  chest_layout2->object().SetActive(false);
  if (reward) reward->SetActive(false);
  if (!Draw()) return Close();
  ShowDraw();
  StartRoutine(LoadRewardSoon());
}

void ShopChestUI::OnClickCloseBtn() {
  if (!canTouch) return;
  Close();
}

// Goes straight to the base class rather than through OnClickCloseBtn, so a failed draw can close
// the window even while canTouch is false.
void ShopChestUI::Close() {
  SendEvent(EventID::BattlePauseEvent, true);
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  if (reward) reward->SetActive(false);
  if (closeCb) {
    // The callback is emptied before it runs, so closing again, even from inside it, does not call
    // it twice.
    std::exchange(closeCb, nullptr)();
    if (OpenRating) StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::RATING));
  }
  Base::OnClickCloseBtn();
}

// Jumps to the look of the final rank and opens the second layout, without the remaining rounds of
// taps. The reward itself is already settled and does not change.
void ShopChestUI::OnClickSkipBtn() {
  if (!targetChestData) return;
  chestHitCountNow = 0;
  ShowAura(targetChestData->rank - 1);
  ShowLayout2();
}

// Receives the events of the chest creature's clips. The window is optional: Start looks for it
// among the parents, and handlers that need it do nothing when there is none.
ILYRA_DECLARE(ShopChestMob) {
  OPTIONAL_FIELD(shopChestUI);
  HANDLER(OnAnimLevelUpEnd);
  HANDLER(OnAnimLevelDieEnd);
  HANDLER(OnAnimShakeCamera);
  HANDLER(OnAnimPlayParticle);
  HANDLER(OnAnimPlaySound);
  HANDLER(OnAnimPlayHitSound);
}

void ShopChestMob::Start() {
  if (!shopChestUI) shopChestUI = object().GetComponentInParents<ShopChestUI>();
}

void ShopChestMob::OnAnimLevelUpEnd() {
  if (shopChestUI) shopChestUI->ChestLevelUP();
}
void ShopChestMob::OnAnimLevelDieEnd() {
  if (shopChestUI) shopChestUI->ShowLayout2();
}
void ShopChestMob::OnAnimShakeCamera(ShakeCameraParam param) { SendEvent(EventID::BattleShakeCameraEvent, param); }
void ShopChestMob::OnAnimPlayParticle(std::string name) { SendEvent(EventID::InstantiateParticle, name); }
void ShopChestMob::OnAnimPlaySound(std::string name) { PlaySound(name); }
// Outside a chest window, as when the creature is looked at alone, it stays silent.
void ShopChestMob::OnAnimPlayHitSound(std::string name) {
  // The number of the current tap is added to the name, so a clip that passes "hit" on the second
  // tap plays "hit2"; a sound is needed under each such name.
  if (shopChestUI) PlaySound(name + std::to_string(shopChestUI->ChestHitCountNow()));
}

// Does the same for the clips of the second layout, whose events show the reward, end the reveal
// and finish the hiding. A clip that lacks one of these events would leave the window waiting at
// that step.
ILYRA_DECLARE(ShopChestUIAnimEvent) {
  OPTIONAL_FIELD(shopChestUI);
  HANDLER(OnAnimationShowReward);
  HANDLER(OnAnimatioHideLayout2);
  HANDLER(OnAnimationEnd);
  HANDLER(OnAnimPlaySound);
  HANDLER(OnAnimPlayStarsSound);
}

void ShopChestUIAnimEvent::Start() {
  if (!shopChestUI) shopChestUI = object().GetComponentInParents<ShopChestUI>();
}

void ShopChestUIAnimEvent::OnAnimationShowReward() {
  if (shopChestUI) shopChestUI->ActiveReward();
}
void ShopChestUIAnimEvent::OnAnimatioHideLayout2() {
  if (shopChestUI) shopChestUI->HideLayout2AnimDone();
}
void ShopChestUIAnimEvent::OnAnimationEnd() {
  if (shopChestUI) shopChestUI->RevealEnded();
}
void ShopChestUIAnimEvent::OnAnimPlaySound(std::string name) { PlaySound(name); }
void ShopChestUIAnimEvent::OnAnimPlayStarsSound(int idx) {
  if (shopChestUI && shopChestUI->CanPlayStarSound(idx)) PlaySound(SOUND_START);
}

}  // namespace ilyra
