/*
 * Runs the panel where SP is turned into the heroine's levels. A press starts a routine that moves
 * SP into her experience tick by tick; UpdateCharacter turns a full bar into a level, called from
 * that routine or from the release handler, and refreshes labels, skills and effects. The release
 * handler also ends a hold when the panel closes or the last level is reached, so it can be
 * entered from inside a level-up. Level, Exp and SP live in the player record, while
 * currentChracterData points to the current level's table row and must be replaced when the level
 * changes.
 */
#include "game/home/character/character_ui.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/character/skill_info_ui_v2.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/able_button.h"

namespace ilyra {
namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kDoya = "Doya";
constexpr const char* kDoyaIdle = "DoyaIdle";
constexpr const char* kReturnIdle = "ReturnIdle";
constexpr const char* kNoSpDoya = "NoSpDoya";
constexpr const char* kNoSpIdle = "NoSpIdle";
constexpr const char* kExpUpParticle = "charaExpUp";
constexpr const char* kLvUpParticle = "charaLvUp";
constexpr const char* kChargeLoop = "Lvup_charge";
constexpr const char* kLvUpSound = "lvup_general";
constexpr const char* kTriggerImageLvup = "triggerImageLvup";
// Has to match the tick in level_up_rules.cpp, where the SP for one tick is worked out for this
// same 0.1 s.
constexpr float kTickSeconds = 0.1f;
constexpr float kExpBarTime = 0.1f;
constexpr int kPlatinumTrialLevel = 40;

// What each move of the heroine settles into.
std::string_view MoveAfter(std::string_view move) {
  if (move == kDoya) return kDoyaIdle;
  if (move == kReturnIdle || move == kNoSpDoya || move == kNoSpIdle) return kIdle;
  // Idle and DoyaIdle have no successor; the empty result tells PlayHeroine to play them alone.
  return {};
}

// Gives the record itself, so writes to Level and Exp change the player's data. There has to be a
// current character.
IlyraCharacterData& Heroine() { return *IlyraPlayerData::instance().GetCurrentCharacterData(); }

struct WeaponBonus {
  int atk = 0;
  // A share of the heroine's own HP.
  float hp = 0;
};

// The equipped weapons' attack at their levels, and the HP of those whose second skill raises it.
WeaponBonus EquippedWeaponBonus(const std::vector<IlyraEquipData>& equippedList) {
  WeaponBonus bonus;
  for (const IlyraEquipData& equipped : equippedList) {
    if (equipped.id == 0) continue;
    const WeaponData* weapon = FindRow<WeaponTable>(equipped.id);
    const WeaponStatData* stat = FindRow<WeaponStatTable>(equipped.level);
    if (!weapon || !stat) continue;
    if (weapon->skill2type == WeaponSkillType::HP) bonus.hp += weapon->skill2value;
    // Each weapon's attack loses its fraction before it is added: 1.5 x (11 + 2) = 19.5 counts as
    // 19, so two of them give 38.
    bonus.atk += static_cast<int>(weapon->atkMod * static_cast<float>(stat->atk + weapon->bonusAtk));
  }
  return bonus;
}

// The share of HP that the partners' skills add, each from the rank that gains it.
float PartnerHpBonus(const std::deque<IlyraPartnerData>& ownedList) {
  float hp = 0;
  for (const IlyraPartnerData& owned : ownedList) {
    const PartnerData* partner = FindRow<PartnerTable>(owned.id);
    if (!partner) continue;
    if (partner->skill1type == PartnerSkillType::PartnerHP && owned.rank >= partner->skill1getrank) {
      hp += partner->skill1value;
    }
    if (partner->skill2type == PartnerSkillType::PartnerHP && owned.rank >= partner->skill2getrank) {
      hp += partner->skill2value;
    }
  }
  return hp;
}

}  // namespace

ILYRA_DECLARE(CharacterUI) {
  FIELD(animatorImageLvup);
  FIELD(textLvupHp);
  FIELD(textLvupAtk);
  FIELD(btnSkill);
  FIELD(btnAddExpPress);
  FIELD(sliderExp);
  FIELD(textNextExp);
  FIELD(textLevel);
  FIELD(textHp);
  FIELD(textAtk);
  FIELD(heroine);
  FIELD(menuUITip);
  FIELD(btnLevelUp);
  FIELD(hintHold);
  FIELD(hintNoSp);
  HANDLER(OnPressDownBtnAddExp);
  HANDLER(OnPressUpBtnAddExp);
  HANDLER(OnClickSkillBtn);
  HANDLER(OnClickCharacterTabBtn);
  HANDLER(OnClickSkillTabBtn);
}

void CharacterUI::Open() {
  MenuPanel::Open();
  if (TipManager::instance().CheckAllRuneTip(false)) menuUITip->OpenTip(TipType::red);
}

void CharacterUI::Close() {
  if (!IsOpen()) return;
  // Ending the hold comes first because it can still give a level, which shows the level-up image
  // that the next line hides.
  OnPressUpBtnAddExp();
  animatorImageLvup->object().SetActive(false);
  MenuPanel::Close();
  heroineMove.clear();
  if (SceneManager::instance().CurrentSceneName() == SceneManager::SCENE_NAME_HOME_TOP) {
    SendEvent(EventID::CanvasMenuHomeTopVer);
  }
}

void CharacterUI::OnEnable() {
  events.Add(EventID::UpdateSkillUnlock, this, &CharacterUI::OnPressUpBtnAddExp);
  SetupPage();
  PlayHeroine(kIdle);
}

void CharacterUI::OnDisable() { events.Clear(); }

void CharacterUI::OnDestroy() {
  holding.Kill();
  stats.Kill();
}

void CharacterUI::Update() { ShowWhetherAble(*btnLevelUp, IlyraPlayerData::instance().SP > 0, *hintHold, *hintNoSp); }

void CharacterUI::SetupPage() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  const CharacterTable* levels = LoadedTable<CharacterTable>();
  if (!levels) return;
  currentChracterData = levels->GetCharacterData(player.CurrentCharacterID, Heroine().Level);
  hasNextLevel = levels->FindLevel(player.CurrentCharacterID, Heroine().Level + 1) != nullptr;
  if (!currentChracterData) return;
  textLevel->text = std::to_string(currentChracterData->level);
  stats.Kill();
  stats = StartRoutine(StartUpdateStats());
  UpdateExpSlider();
}

Routine CharacterUI::StartUpdateStats() {
  if (!IsOpen() || !currentChracterData) co_return;
  const WeaponBonus weapons = EquippedWeaponBonus(Heroine().GetEquipDataList());
  textAtk->text = std::to_string(weapons.atk + currentChracterData->atk);
  const float partnerHp = PartnerHpBonus(IlyraPlayerData::instance().ListPartnerData);
  // Weapon and partner shares are added up before multiplying: 1000 HP with 0.1 and 0.05 gives
  // 1150, not 1155. Adding 0.5 before the floor rounds to the nearest whole number.
  textHp->text = std::to_string(
      static_cast<int>(std::floor(static_cast<float>(currentChracterData->hp) * (1 + weapons.hp + partnerHp) + 0.5f)));
  co_await NextFrame();
}

void CharacterUI::UpdateExpSlider() {
  if (!currentChracterData) return;
  const int need = currentChracterData->lvupsp - Heroine().Exp;
  textNextExp->text = need <= 0 ? "-" : std::to_string(need);
  const float target = ExpFill(Heroine().Exp, currentChracterData->lvupsp);
  // After a level-up the fill target falls; the bar jumps down at once and is animated only when
  // it rises.
  if (sliderExp->GetValue() > target) sliderExp->SetValueWithoutNotify(target);
  Tween::Value(sliderExp->object(), sliderExp->GetValue(), target, kExpBarTime,
               {this, [this](float value) { sliderExp->SetValueWithoutNotify(value); }});
}

int CharacterUI::GetAddExpSpRule(float pressTime) const {
  return ilyra::GetAddExpSpRule(hold, pressTime, currentChracterData ? currentChracterData->lvupsp : 0);
}

void CharacterUI::OnPressDownBtnAddExp() {
  if (!hasNextLevel) return;
  // Without SP no hold begins: isHolding isn't set, so the release that follows neither levels up
  // nor plays the return move.
  if (IlyraPlayerData::instance().SP <= 0) {
    SendEvent(EventID::MenuUiUpdateSp);
    PlayHeroine(kNoSpIdle);
    return;
  }
  SendEvent(EventID::InstantiateParticle, std::string(kExpUpParticle));
  SoundManager::instance().PlaySoundLoop(kChargeLoop);
  PlayHeroine(kDoya);
  Object& pressed = btnAddExpPress->object();
  // A pulse cut off midway would leave the button at an odd size, so the scale is reset before the
  // new one starts.
  Tween::Cancel(pressed);
  btnAddExpPress->color = palette::kWhite;
  pressed.scale = {1, 1};
  Tween::Scale(pressed, {1.05f, 1.05f}, 0.2f).PingPong(1);
  holding.Kill();
  isHolding = true;
  holding = StartRoutine(StartAddExp());
}

Routine CharacterUI::StartAddExp() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  float pressTime = 0;
  while (true) {
    pressTime += kTickSeconds;
    const int amount = GetAddExpSpRule(pressTime);
    // The hold ends itself when SP runs out, but isHolding stays set, so letting go can still turn
    // a full bar into a level.
    if (player.SP <= 0) {
      PlayHeroine(kNoSpDoya);
      SendEvent(EventID::StopParticle, std::string(kExpUpParticle));
      SoundManager::instance().StopSoundLoop(kChargeLoop);
      co_await NextFrame();
      co_return;
    }
    // The cast is reached only when SP is no more than amount, so the value fits an int.
    const int spend = player.SP > amount ? amount : static_cast<int>(player.SP);
    IlyraCharacterData& heroineData = Heroine();
    heroineData.Exp = SaturatingAdd(heroineData.Exp, spend);
    player.SP -= spend;
    // The bar was already full before this tick: the level comes now, with this tick's SP as part of the change.
    if (currentChracterData && heroineData.Exp > currentChracterData->lvupsp + spend) {
      // With lvupsp 100 and 10 SP a tick, 95 grows to 105 and waits; the next tick makes 115,
      // which is above 110, and 15 goes back as SP.
      UpdateCharacter(heroineData.Exp - currentChracterData->lvupsp);
    }
    // UpdateCharacter may have put Exp back to 0 and moved on to a new row, so the bar is drawn
    // after it.
    UpdateExpSlider();
    SendEvent(EventID::MenuUiUpdateSp);
    co_await Seconds(kTickSeconds);
  }
}

void CharacterUI::OnPressUpBtnAddExp() {
  SendEvent(EventID::MenuUiStopUpdateSp);
  SendEvent(EventID::StopParticle, std::string(kExpUpParticle));
  SoundManager::instance().StopSoundLoop(kChargeLoop);
  Tween::Alpha(*btnAddExpPress, 0, 0.2f);
  if (isHolding) {
    // Cleared before anything else because UpdateCharacter can call this method again; the inner
    // call then skips this block and can't give a second level.
    isHolding = false;
    holding.Kill();
    if (heroineMove != kNoSpDoya) PlayHeroine(kReturnIdle);
    // A full bar that no tick has turned into a level yet becomes one on release; an exact fill
    // passes 0 as the surplus.
    if (hasNextLevel && currentChracterData && currentChracterData->lvupsp - Heroine().Exp <= 0) {
      UpdateCharacter(Heroine().Exp - currentChracterData->lvupsp);
      UpdateExpSlider();
    }
  }
  TipManager& tips = TipManager::instance();
  tips.CheckCharacterLvTip();
  tips.CheckWeaponTipState();
  tips.CheckAllRuneTip(true);
  tips.CheckAdsRewardTime();
  IlyraAnalyticsManager::LogAdEvent("Front", "Front_Char_LevelUp_Click");
}

void CharacterUI::UpdateCharacter(int overExp) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const CharacterTable* levels = LoadedTable<CharacterTable>();
  // On success the record's Level counts as raised: the code below reads it as the new level.
  hasNextLevel = levels && levels->LevelUpCharacter(player.CurrentCharacterID, Heroine().Level);
  if (!hasNextLevel) {
    // The last level: the hold stops, and what it spent stays as experience.
    OnPressUpBtnAddExp();
    return;
  }
  IlyraCharacterData& heroineData = Heroine();
  // overExp was taken from SP but isn't part of the level's cost, so it is returned and Exp starts
  // again at 0.
  player.AddSP(overExp);
  heroineData.Exp = 0;
  // The flag changes meaning here: above it told whether this level was gained, now whether
  // another can follow.
  hasNextLevel = levels->FindLevel(player.CurrentCharacterID, heroineData.Level + 1) != nullptr;
  currentChracterData = levels->GetCharacterData(player.CurrentCharacterID, heroineData.Level);
  if (!currentChracterData) return;
  textLevel->text = std::to_string(currentChracterData->level);
  stats.Kill();
  stats = StartRoutine(StartUpdateStats());
  Tween::Scale(textLevel->object(), {1.35f, 1.35f}, 0.1f).PingPong(1);

  if (const SkillTable* skills = LoadedTable<SkillTable>()) {
    skills->UpdateSkillUnlock();
    for (const int id : heroineData.CurrentSkillRuneList) {
      if (id == 0) continue;
      if (const SkillData* skill = skills->GetSkillData(id)) SendEvent(EventID::UpdateSkillRune, skill);
    }
  }
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::CHARACTER_LV_UP);
  SendEvent(EventID::MenuUiEnableGroupSkillButton, true);
  SendEvent(EventID::MenuUiUpdateSp);
  SendEvent(EventID::CharacterLevelup);

  // The gains shown are differences between table rows, without weapons or partners: 1200 HP after
  // 1150 shows 50.
  if (const CharacterData* previous = levels->FindLevel(player.CurrentCharacterID, heroineData.Level - 1)) {
    textLvupHp->text = L("MENUUI_LVUP_HP") + std::to_string(currentChracterData->hp - previous->hp);
    textLvupAtk->text = L("MENUUI_LVUP_ATK") + std::to_string(currentChracterData->atk - previous->atk);
  }
  animatorImageLvup->object().SetActive(true);
  animatorImageLvup->SetTrigger(kTriggerImageLvup);
  SendEvent(EventID::PlayParticle, std::string(kLvUpParticle));
  PlaySound(kLvUpSound);
  // Equality makes this start on the level-up that reaches 40, not on later ones.
  if (heroineData.Level == kPlatinumTrialLevel &&
      SceneManager::instance().CurrentSceneName() == SceneManager::SCENE_NAME_HOME_TOP) {
    StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::PLATINUM_TRIAL));
  }
  // The last level takes no experience: the hold ends here, before it spends SP that could never be used.
  if (!hasNextLevel) OnPressUpBtnAddExp();
}

void CharacterUI::OnClickSkillBtn() {
  UIManager::instance().OpenUI<SkillInfoUIv2>(SkillInfoUIv2::PATH_ASSET, {this, [](SkillInfoUIv2* skills) {
                                                                            if (!skills) return;
                                                                            IlyraAnalyticsManager::LogAdEvent(
                                                                                "Front", "Front_Char_Skill_Click");
                                                                            skills->Setup();
                                                                          }});
}

void CharacterUI::PlayHeroine(std::string_view move) {
  heroineMove = move;
  // The name is copied into a string because the callback runs later, when the text behind move
  // may no longer exist.
  const std::string next(MoveAfter(move));
  if (next.empty()) return heroine->Play(move);
  // The follow-up goes through Play, not PlayThen, so the chain ends after one step: Doya leads to
  // DoyaIdle and stays there.
  heroine->PlayThen(move, {this, [this, next] {
                             heroineMove = next;
                             heroine->Play(next);
                           }});
}

}  // namespace ilyra
