/*
 * Credits what a kill, a fairy hit or an ads reward yields to the player record, then posts the
 * gain-log message and sets off the coins or the icon that show it. SP amounts come from the
 * payout helpers, drops from the mob's drop groups as found in the battle's tables. The ads chest
 * runs apart from this: a countdown raises dropAdsChest in the battle state and DropAdsChest takes
 * it down again. That state is shared with the scene, so the current mob must still be set when a
 * kill's SP and drops are asked for.
 */
#include "game/battle/rewards/kill_rewards.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_scene.h"
#include "game/battle/rewards/coin_dropout.h"
#include "game/battle/rewards/sp_payout.h"
#include "game/combat/effects/gains/log_ui_item.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr int HASH_ANIM_COIN[] = {StateHash("anim_coin_0"), StateHash("anim_coin_1"), StateHash("anim_coin_2")};
constexpr const char* SOUNDFX_DROP = "lvup_general";

}  // namespace

// Both callers credit the amount before they come here, so leaving early for want of a parent
// object or of coins loses only the show.
void KillRewards::ScatterCoins(int64_t amount, int coins, Vec2 centre, Vec2 spreadMin, Vec2 spreadMax) {
  if (!scene.spOffset || coins <= 0) return;
  const CoinSplit split = CoinSplit::Of(amount, coins);
  for (int i = 0; i < coins; ++i) {
    ObjectPoolData& entry =
        ObjectPoolManager::instance().EnableObject(BattleScene::KEY_BATLE_DROPOUT_SP, *scene.spOffset);
    Object& coin = entry.object();
    // The offset moves in whole units, its bounds being cut to int. For a kill the centre 235,
    // -121 puts x from 165 up towards 285 and y from -181 up towards -71.
    coin.SetLocalPosition(
        centre + Vec2(static_cast<float>(Random::Range(static_cast<int>(spreadMin.x), static_cast<int>(spreadMax.x))),
                      static_cast<float>(Random::Range(static_cast<int>(spreadMin.y), static_cast<int>(spreadMax.y)))));
    if (auto* animator = coin.GetComponent<Animator>()) {
      // FlyToTarget switches the animator off for the flight, so a coin that comes back from the
      // pool needs it on again before it can pop.
      animator->SetEnabled(true);
      animator->Restart(HASH_ANIM_COIN[Random::Range(0, 3)]);
    }
    // The coin keeps its pool entry because it hides itself through it on arrival.
    if (auto* dropout = coin.GetComponent<CoinDropout>()) dropout->Setup(split.ValueOf(i, coins), &entry);
  }
}

void KillRewards::DropOutSp(bool isFairyAttack) {
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const CharacterControllerBase& heroine = scene.heroine();
  int amount = 0;
  int coins = 0;
  if (isFairyAttack) {
    // Without character data the level counts as 1, which leaves the payout at its floor of 100,
    // before the partners' factor, unless the multiplier is above 100.
    const int level = scene.state.currentPlayerCharacterData ? scene.state.currentPlayerCharacterData->Level : 1;
    amount = FairySp(level, IlyraDefineAsset::instance().fairyDropSpMultiplier, heroine.PartnerFairySP());
    coins = IlyraDefineAsset::instance().fairyDropSpNum;
  } else {
    const BattleMobData* mob = scene.state.currentBattleMobData;
    // With no mob there is nothing to pay, and the log line and tip checks are skipped as well.
    if (!mob) return;
    amount = KillSp(mob->sp, heroine.PartnerSP());
    coins = mob->sp_num;
  }
  record.AddSP(amount);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::SP, amount);
  ScatterCoins(amount, coins, {235, -121}, {-70, -60}, {50, 50});
  TipManager::instance().CheckCharacterLvTip();
  TipManager::instance().CheckWeaponTipState();
}

void KillRewards::OnBattleDropOutAdsSp(int amount) {
  IlyraPlayerData::instance().AddSP(amount);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::SP, amount);
  // The number of coins is fixed whatever the amount: 1020 SP becomes 49 coins of 20 and a last
  // one of 40.
  ScatterCoins(amount, kAdsSpCoins, {0, -90}, {-70, -30}, {70, 30});
  TipManager::instance().CheckCharacterLvTip();
}

void KillRewards::ShowDrop(Object* display, const std::string& picture) {
  if (!display) return;
  if (Object* icon = display->Find("icon")) {
    if (auto* image = icon->GetComponentInChildren<Image>(true)) LoadPicture(*image, picture);
  }
  display->SetActive(true);
  // Setup moves the icon back to the rest position that the drop's Awake recorded, so Awake has to
  // come before it.
  if (auto* dropout = display->GetComponentInChildren<ItemDropout>(true)) dropout->Setup(0, nullptr);
  PlaySound(SOUNDFX_DROP);
}

// Each returns how many of its kind the tutorial still waits for: a weapon before the weapon tutorial, a card before
// the first partner.
int KillRewards::DropWeapon(const DropgroupData& row) {
  const BattleState& state = scene.state;
  const WeaponData* weapon = state.weaponTable ? state.weaponTable->Find(row.itemId) : nullptr;
  if (!weapon) {
    // An unknown id is logged and counts as 0, so the remaining rows of the same kill are still
    // paid.
    Log::Error("can't find ID: {} in weaponTable.", row.itemId);
    return 0;
  }
  IlyraPlayerData::instance().AddWeapon(weapon->id);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::WEAPON, weapon->name, weapon->icon);
  TipManager::instance().CheckWeaponTipState();
  ShowDrop(scene.weaponOffset, "WeaponIcon/" + weapon->icon);
  return TutorialManager::instance().IsCompleteTutorial(TUTORIAL_STATE::WEAPON_LV_UP) ? 0 : 1;
}

int KillRewards::DropItem(const DropgroupData& row) {
  const BattleState& state = scene.state;
  const ItemData* item = state.itemTable ? state.itemTable->Find(row.itemId) : nullptr;
  if (!item) {
    Log::Error("can't find ID: {} in itemTable.", row.itemId);
    return 0;
  }
  IlyraPlayerData& record = IlyraPlayerData::instance();
  TipManager& tips = TipManager::instance();
  record.AddItemCount(row.itemId, row.count);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::ITEM, item->name, row.count, item->icon);
  // Tokens leave before any tip check. What is neither token nor card goes through the weapon tip
  // check and is shown at mineOffset.
  if (item->category == ItemCategory::token) {
    ShowDrop(scene.tokenOffset, "ItemIcon/" + item->icon);
    return 0;
  }
  if (item->category != ItemCategory::card) {
    tips.CheckWeaponTipState();
    ShowDrop(scene.mineOffset, "ItemIcon/" + item->icon);
    return 0;
  }
  int waiting = 0;
  TutorialManager& tutorials = TutorialManager::instance();
  if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::SUMMON_PARTNER)) {
    // A player who already holds a partner no longer waits for this tutorial: it is saved and the
    // card counts 0.
    if (!record.ListPartnerData.empty()) {
      tutorials.SaveTutorial(TUTORIAL_STATE::SUMMON_PARTNER);
    } else {
      waiting = 1;
    }
  }
  tips.CheckPartnerCardState();
  ShowDrop(scene.cardOffset, "ItemIcon/" + item->icon);
  return waiting;
}

// Pays each row and adds up what the tutorials wait for. With both tutorials open and no partner
// held, two cards and one weapon give x = 2 and y = 1.
Vec2 KillRewards::DropItemAndWeapon() {
  Vec2 result{0, 0};
  BattleState& state = scene.state;
  const BattleMobData* mob = state.currentBattleMobData;
  if (mob && state.dropgroupTable) {
    IlyraPlayerData& record = IlyraPlayerData::instance();
    const std::vector<int>& ids = record.IsNoFirstDrop(mob->mobid) ? mob->dropGroupId : mob->dropGroupIdFirst;
    for (const DropgroupData* row :
         state.dropgroupTable->GetDropgroupDataListByDropGroupId(ids, scene.heroine().PartnerCardDrop())) {
      switch (row->type) {
        case DropgroupType::weapon:
          result.y += static_cast<float>(DropWeapon(*row));
          break;
        case DropgroupType::item:
        // Both row types take the same path, since DropItem sorts by the category of the item
        // itself.
        case DropgroupType::card:
          result.x += static_cast<float>(DropItem(*row));
          break;
        default:
          Log::Error("DropItem: error type");
          break;
      }
    }
  }
  // Set even when there was no mob or no table: it marks the step as done, not that something
  // fell.
  state.alreadyGetItemAndWeapon = true;
  if (BattleHooks::instance().isTrialActive()) BattleHooks::instance().countTrialWave();
  return result;
}

void KillRewards::DropAdsChest() {
  if (!scene.state.dropAdsChest) return;
  // Lowered before the display is looked at, so one countdown gives at most one chest.
  scene.state.dropAdsChest = false;
  if (!scene.chestOffset) return;
  scene.chestOffset->SetActive(true);
  if (auto* chest = scene.chestOffset->GetComponentInChildren<ChestDropout>(true)) chest->Setup(0, nullptr);
}

Routine KillRewards::StartCountdownAdsChest() {
  BattleState& state = scene.state;
  Settings& settings = host().settings;
  if (settings.HasKey(BattleScene::ILYRA_ADS_WAITTIME)) {
    state.currentAdsWaitTime = settings.GetFloat(BattleScene::ILYRA_ADS_WAITTIME);
    // The stored time serves once. With the key gone, the next countdown draws a fresh time from
    // the range.
    settings.DeleteKey(BattleScene::ILYRA_ADS_WAITTIME);
    settings.Save();
  } else {
    const Vec2 range = IlyraDefineAsset::instance().AdsRewardTime;
    state.currentAdsWaitTime = Random::Range(range.x, range.y);
  }
  Log::Info("StartCountdownAdsChest: currentAdsWaitTime={}", state.currentAdsWaitTime);
  // Runs in whole seconds, so a fraction rounds up: 2.5 passes through 1.5 and 0.5 and ends after
  // three waits.
  while (state.currentAdsWaitTime > 0) {
    co_await Seconds(1);
    state.currentAdsWaitTime -= 1;
  }
  // The chest needs level 10 or more. Below that the time runs out without one and a new countdown
  // takes over the handle.
  if (state.currentPlayerCharacterData && state.currentPlayerCharacterData->Level > 9) {
    state.dropAdsChest = true;
    state.routineStartCountdownAdsChest = {};
  } else {
    state.routineStartCountdownAdsChest = StartRoutine(StartCountdownAdsChest());
  }
}

void KillRewards::OnStartCountdownAdsChest() {
  // A second countdown beside a running one would take its seconds off the same shared time, which
  // would then run down twice as fast.
  if (!scene.state.routineStartCountdownAdsChest.IsRunning()) {
    scene.state.routineStartCountdownAdsChest = StartRoutine(StartCountdownAdsChest());
  }
}

}  // namespace ilyra
