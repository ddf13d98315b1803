/*
 * Keeps one skill button in step with TP, cooldown and chains, all of which end in `SetHighlight`,
 * where the button turns usable or grey. The skill has to be set first, because the TP check reads
 * its cost. A cooldown runs as a routine that counts `waitTime` down frame by frame. A press only
 * plays a sound and sends an event.
 */
#include "game/combat/hud/battle_skill_button.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "game/combat/hud/gauge_math.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";
constexpr std::string_view MENUUI_SKILL_UNLOCKLV = "MENUUI_SKILL_UNLOCKLV";

}  // namespace

ILYRA_DECLARE(BattleSkillButton) {
  FIELD(button);
  FIELD(imageColddownMask);
  FIELD(imageHighlight);
  FIELD(textCoolDown);
  FIELD(goLock);
  FIELD(textUnlockLv);
  HANDLER(OnClickSkillBtn);
}

void BattleSkillButton::SetFirstSkillData(int skillid) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // The search is repeated on later calls until a row is found. After that the row stays, but the
  // lock is still checked against her current level.
  if (!firstSkillData) {
    const SkillTable* table = LoadedTable<SkillTable>();
    firstSkillData = table ? table->GetUnlockSkillData(player.CurrentCharacterID, skillid) : nullptr;
    if (!firstSkillData) return;
  }
  textUnlockLv->text = LFormat(MENUUI_SKILL_UNLOCKLV, firstSkillData->unlocklv);
  goLock->SetActive(player.GetCurrentCharacterData()->Level < firstSkillData->unlocklv);
}

void BattleSkillButton::SetSkillData(const SkillData& data) {
  // Only the address is kept, so the row must outlive its use here.
  skillData = &data;
  SetFirstSkillData(data.skillid);
}

void BattleSkillButton::SetInteractable(bool enable) {
  if (skillData && !isCooldown) SetHighlight(enable && CanAfford(), false);
}

void BattleSkillButton::SetTpCount(int count) {
  // A count that arrives before the skill is dropped, so it has to be sent again afterwards.
  if (!skillData) return;
  tpCount = count;
  if (!isCooldown && !isSkillChain) SetHighlight(CanAfford(), true);
}

void BattleSkillButton::EnableCooldown() {
  // Two routines would both take time off `waitTime`, so the old one ends first.
  cooldown.Kill();
  if (skillData) cooldown = StartRoutine(Cooldown());
}

void BattleSkillButton::EnableSkillChain(bool enable) {
  isSkillChain = enable;
  // Ending a chain during a cooldown brings back the mask and greys the button. Without a cooldown
  // there is no mask to restore.
  if (!enable && !isCooldown) return;
  imageColddownMask->object().SetActive(!enable);
  SetHighlight(enable, true);
}

void BattleSkillButton::SetHighlight(bool enable, bool highlight) {
  // Stops repeated reports of the same state here, so the flash marks only the turn from grey to
  // usable.
  if (button->interactable == enable) return;
  button->interactable = enable;
  if (enable && highlight && !isFadingHighlight) StartRoutine(Flash());
}

void BattleSkillButton::OnClickSkillBtn(int index) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  SendEvent(EventID::MenuUiClickSkillBtn, index);
}

void BattleSkillButton::ShowCooldown(bool show) {
  isCooldown = show;
  imageColddownMask->object().SetActive(show);
  textCoolDown->object().SetActive(show);
}

Routine BattleSkillButton::Cooldown() {
  ShowCooldown(true);
  SetHighlight(false, true);
  imageColddownMask->fillAmount = 1;
  waitTime = skillData->battleCd;
  // `SubCooldownTime` can shorten this from outside: of 10 s, after 4 s and a cut of 2 s, 4 remain
  // and the mask stands at 0.4. With a cooldown of 0 the loop never runs, so nothing is divided by
  // 0.
  while (waitTime > 0) {
    if (!isSkillChain) imageColddownMask->fillAmount = waitTime / skillData->battleCd;
    textCoolDown->text = CooldownText(waitTime);
    waitTime -= Time::deltaTime();
    co_await NextFrame();
  }
  ShowCooldown(false);
  // TP that came in during the cooldown was stored but not shown, so it is checked now.
  SetHighlight(CanAfford(), true);
}

Routine BattleSkillButton::Flash() {
  // Each wait is a little longer than the fade before it, so the fades don't overlap and the flag
  // falls only once the second is over.
  constexpr float kFadeSeconds = 0.13f, kUntilFadeOut = 0.17f, kUntilOver = 0.131f;
  isFadingHighlight = true;
  Tween::Alpha(*imageHighlight, 1, kFadeSeconds);
  co_await Seconds(kUntilFadeOut);
  Tween::Alpha(*imageHighlight, 0, kFadeSeconds);
  co_await Seconds(kUntilOver);
  isFadingHighlight = false;
}

}  // namespace ilyra
