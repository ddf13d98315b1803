/*
 * Fills the window of one god realm and turns its challenge button into entry at once, an ad offer
 * or a purchase with Violet. Setup must come first, since it stores the data row and the callback
 * that the rest reads; StartFill then puts in the texts, the boss and the reward icons in steps.
 * Entry goes out through m_cb with the realm id, the area id and the BP to spend, and the window
 * then closes through CloseUI. PoseBoss and RewardInfoWindow keep no state of this window, so the
 * realm window uses them too.
 */
#include "game/home/realms/god_realm_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/battle_boss_base.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/ads/bp_ad_reward.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/ilyra_utility.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr const char* BOSS_PATH = "Battle/";
constexpr const char* kIdleState = "idle";
constexpr const char* TEXT_COST = "- {0}";
constexpr const char* kAdKind = "battle_bp";
constexpr const char* kAdScreenName = "DomainOfTrials_RecoverBP";
constexpr float kFillStep = 0.1f;

}  // namespace

ILYRA_DECLARE(GodRealmUI) {
  OPTIONAL_FIELD(textTitle);
  FIELD(bossName);
  FIELD(spAmount);
  FIELD(bpCost);
  FIELD(aura);
  FIELD(stars);
  FIELD(auras);
  FIELD(bossPos);
  FIELD(fullInfoWindow);
  FIELD(fullInfoBg);
  FIELD(fullInfoName);
  FIELD(fullInfoDesc);
  FIELD(realmItemIcon);
  HANDLER(OnClickChallageBtn);
}

// Closing ignores name and desc, so a release may pass empty strings. On opening, the background
// is sized from desc in the font of fullInfoDesc before the window is shown.
void RewardInfoWindow::Show(bool active, const std::string& name, const std::string& desc) const {
  if (!active) return fullInfoWindow->SetActive(false);
  fullInfoName->text = name;
  fullInfoDesc->text = desc;
  fullInfoBg->size = RewardInfoSize(RewardInfoLines(*fullInfoDesc, desc));
  fullInfoWindow->SetActive(true);
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended;
// bossPos is read again after the load.
Task<Ref<Object>> PoseBoss(std::string bossModel, Ref<Object> bossPos) {
  const Ref<Object> boss = co_await ResourceManager::instance().StartLoadObject<Object>(BOSS_PATH + bossModel, bossPos);
  if (!boss) co_return nullptr;
  IlyraUtility::SetAllObjectLayer(boss.get(), bossPos->EffectiveLayer());
  Vec3 offset{0, 0, 0};
  // A figure with BattleBossBase brings its own offset for these windows and has that component
  // switched off, so that it does not act as in battle. A model without one stands at 0, 0.
  if (auto* fighter = boss->GetComponent<BattleBossBase>()) {
    offset = fighter->realmUiOffset;
    fighter->SetEnabled(false);
  }
  boss->position = {offset.x, offset.y};
  if (auto* animator = boss->GetComponent<Animator>()) animator->Play(kIdleState);
  co_return boss;
}

Routine GodRealmUI::StartLoadBoss() { co_await PoseBoss(godRealmData->bossModel, bossPos); }

// The row is kept by address, so it must outlive the window's use of it. A second call kills the
// running fill first, so that two fills do not overlap.
void GodRealmUI::Setup(const GodRealmData& data, FieldOfGodUI::OnClickBannerCallback cb) {
  godRealmData = &data;
  m_cb = cb;
  filling.Kill();
  filling = StartRoutine(StartFill());
}

Routine GodRealmUI::StartFill() {
  const GodRealmData& data = *godRealmData;
  if (textTitle) textTitle->text = data.title;
  bossName->text = data.name;
  spAmount->text = std::to_string(data.sp);
  bpCost->text = Format(TEXT_COST, data.bpCost);
  // The clamp keeps the index inside the five auras: star 3 gives index 2, 0 gives 0 and 7 gives
  // 4.
  const size_t rank = static_cast<size_t>(std::clamp(data.star, 1, 5) - 1);
  aura->picture = auras[rank];
  for (size_t i = 0; i < stars.size(); ++i) {
    if (static_cast<int>(i) < data.star) stars[i]->SetActive(true);
  }
  StartRoutine(StartLoadBoss());
  co_await Seconds(kFillStep);
  co_await Seconds(kFillStep);
  for (size_t k = 0; k < realmItemIcon.size(); ++k) {
    const RealmItemIcon::OnClickCallback info{this, &GodRealmUI::OnActiveSkillInfoWindow};
    // The type decides which table the id belongs to. An id without a row leaves its slot as it
    // was.
    if (data.types[k] == DropgroupType::weapon) {
      if (const WeaponData* weapon = FindRow<WeaponTable>(data.ids[k])) realmItemIcon[k]->Setup(*weapon, info);
    } else if (const ItemData* item = FindRow<ItemTable>(data.ids[k])) {
      realmItemIcon[k]->Setup(*item, info);
    }
  }
  co_await NextFrame();
  // Set last, when the slots have been given their rewards and a frame has passed, though icons
  // may still be loading. CloseUI kills the fill, so a window closed earlier does not set it.
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void GodRealmUI::OnActiveSkillInfoWindow(bool active, std::string name, std::string desc, int /*idx*/) {
  RewardInfoWindow{fullInfoWindow, fullInfoBg, fullInfoName, fullInfoDesc}.Show(active, name, desc);
}

void GodRealmUI::OnClickChallageBtn() {
  if (!godRealmData) return;
  const GodRealmData& data = *godRealmData;
  // With a cost of 5 and 2 BP held, need is 3; with 5 or more held it is 0 or less and the entry
  // goes ahead.
  const int need = data.bpCost - IlyraPlayerData::instance().BP;
  if (need <= 0) {
    PlaySound(SOUNDFX_BTN_SOUND_CLICK);
    m_cb(data.id, data.areaId, data.bpCost);
    LogEvent("Click");
    CloseUI();
    return;
  }
  if (ShowAds()) return;
  OfferViolet(need);
}

void GodRealmUI::OfferViolet(int need) {
  const Vec2 rate = IlyraDefineAsset::instance().bpRecovberCost;
  // The cast drops the fraction: 3 missing BP at a rate of 2.5 would cost 7 Violet.
  const int price = static_cast<int>(static_cast<float>(need) * rate.y);
  const bool canBuy = IlyraPlayerData::instance().Violet >= price;
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  // Yes, No and dismissal all run this, since the Violet counter opened above has to be closed
  // again.
  const auto closeCounter = [] { SendEvent(EventID::UpdateVioletAmountWindow, false); };
  OpenCostDialog({.desc = LFormat("UI_FIELD_OF_GOD_BP_NOT_ENOUGH", static_cast<float>(need) * rate.x,
                                  static_cast<float>(need) * rate.y),
                  .onYes = {this,
                            [this, price, closeCounter] {
                              IlyraPlayerData& player = IlyraPlayerData::instance();
                              // canBuy was worked out when the dialog opened, so the balance is
                              // checked again before anything is taken from it.
                              if (player.Violet < price) return closeCounter();
                              player.Violet -= price;
                              // Violet has paid for the missing part, so only the BP held is
                              // passed on: with a cost of 5 and 2 BP held, the callback is told to
                              // spend 2.
                              m_cb(godRealmData->id, godRealmData->areaId, player.BP);
                              CloseUI();
                              closeCounter();
                              LogEvent("Click");
                            }},
                  .onNo = {this, closeCounter},
                  // The back key is a No.
                  .onDismissed = {this, closeCounter},
                  .canSayYes = canBuy});
}

// True means that the ad offer is being opened, and the caller must not go on to the Violet offer.
bool GodRealmUI::ShowAds() {
  if (AdsManager::instance().GetTimeSpan(kAdKind) > 0) return false;
  StartRoutine(OpenAdOffer());
  return true;
}

Routine GodRealmUI::OpenAdOffer() {
  const Ref<CommonInfoUI> offer = co_await Open<CommonInfoUI>(PATH_BP_ADS);
  if (!offer) co_return;
  // Kept so that OnRewardBPFinish can close the offer once the ad has ended.
  infoUI = offer;
  offer->Setup({this,
                [this] {
                  AdsManager& ads = AdsManager::instance();
                  // The service holds the answer rather than the window, which may be gone when the video ends.
                  ads.ShowAd(
                      {&ads, [window = Ref<GodRealmUI>(this)](bool success) { OnAdBPFinish(window.get(), success); }},
                      kAdKind, AdUnitIdSet::Front_DomainOfTrials_RecoverBP_Rewarded, kAdScreenName);
                }},
               {this, [] {}});
}

void GodRealmUI::OnAdBPFinish(GodRealmUI* window, bool success) { OnRewardBPFinish(window, success, kAdBp, true); }

// The BP is paid before the null check, so a player who closed the window during the ad still gets
// it. A failed ad pays nothing but still closes the offer.
void GodRealmUI::OnRewardBPFinish(GodRealmUI* window, bool success, int bp, bool isNeedCloudSave) {
  Log::Info("OnRewardBattleBPFinish: isSuccess={}", success);
  if (success) PayBPForAd(&PlayerRecord::LastAdsRewardBattleBPTime, bp, isNeedCloudSave);
  if (!window) return;
  if (window->infoUI && window->infoUI->IsOpen()) UIManager::instance().CloseUI(&window->infoUI->object());
  window->infoUI = nullptr;
}

void GodRealmUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  CloseUI();
}

void GodRealmUI::CloseUI() {
  bossPos->SetActive(false);
  aura->object().SetActive(false);
  // Without this, a fill still in its waits would go on writing to a window that has closed.
  filling.Kill();
  IlyraUIBase::OnClickCloseBtn();
}

void GodRealmUI::LogEvent(std::string_view status) const {
  if (!godRealmData) return;
  if (godRealmData->tab == GodRealmTab::areaboss) {
    IlyraAnalyticsManager::LogAdEvent("AreaBoss",
                                      IlyraAnalyticsManager::GetAreaBossEventValue(godRealmData->dataName, status));
  } else {
    IlyraAnalyticsManager::LogAdEvent("GodBoss",
                                      IlyraAnalyticsManager::GetGodBossEventValue(godRealmData->dataName, status));
  }
}

void GodRealmUI::OnApplicationPause(bool isPaused) {
  // An ad on screen can pause the app as well, and that pause is not logged.
  if (isPaused && !AdsManager::instance().isAdShown()) LogEvent("OnPause");
}

void GodRealmUI::OnApplicationQuit() { LogEvent("OnStop"); }

}  // namespace ilyra
