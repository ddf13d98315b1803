/*
 * Opens the pop-up for a new skill, rune or partner skill and shows such pop-ups one at a time. An
 * Announce function opens the screen, its callback calls the matching Setup, and Setup fills the
 * texts and ends in SetInfoData, which joins the queue and starts StartShow. That routine loads
 * the icon and then waits until the pop-up is first in the queue. The queue belongs to UIManager
 * and is shared by the waiting pop-ups, so whichever way one goes it has to call LeaveQueue, or
 * those behind it stay hidden.
 */
#include "game/home/character/skill_unlock_ui.h"

#include <algorithm>

#include "engine/scene/declare.h"
#include "engine/ui/input.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr const char* kShowState = "show";
constexpr const char* kSkillSound = "skill_chain";
constexpr const char* kPartnerSound = "lvup_general";
// Seconds between two looks at the queue, so the next pop-up can follow the last one by up to half
// a second.
constexpr float kQueuePoll = 0.5f;
constexpr int kTutorialSkillId = 1;
constexpr float kPartnerNameSize = 42;

struct IconKind {
  // A prefix, not always a whole folder: "RuneIcon/rune_" is completed by the rune type's name,
  // the other two by an icon name from the tables.
  const char* folder;
  Vec2 size;
};

IconKind IconOf(SkillUnlockUI::UnlockKey key) {
  switch (key) {
    case SkillUnlockUI::UnlockKey::UNLOCK_CHARACTER_RUNE:
      return {"RuneIcon/rune_", {120, 120}};
    case SkillUnlockUI::UnlockKey::UNLOCK_PARTNER_SKILL:
      return {"PartnerSkillIcon/", {90, 90}};
    default:
      return {"SkillUnlockIcon/", {125, 128}};
  }
}

// Nothing is put in place of a break, so "a\r\nb" becomes "ab". Only a skill's description goes
// through here; rune and partner texts keep their breaks.
std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  std::erase(text, '\r');
  return text;
}

std::vector<Ref<IlyraUIBase>>& Queue() { return UIManager::instance().unlockUiList; }

}  // namespace

ILYRA_DECLARE(SkillUnlockUI) {
  FIELD(m_title);
  FIELD(m_name);
  FIELD(m_desc);
  FIELD(currentIcon);
  FIELD(animator);
  HANDLER(OnClickConfirmBtn);
}

void SkillUnlockUI::AnnounceSkill(const SkillData& skill) {
  UIManager& screens = UIManager::instance();
  screens.OpenUI<SkillUnlockUI>(PATH_ASSET,
                                {&screens,
                                 [row = &skill](SkillUnlockUI* popup) {
                                   // The screen opens through a callback, so the table row is held
                                   // by pointer until then and has to outlive the load. A screen
                                   // that failed to open comes as null, and then no event is sent
                                   // either.
                                   if (!popup) return;
                                   popup->Setup(*row);
                                   SendEvent(EventID::UpdateSkillUnlock);
                                 }},
                                TransferEffect::NONE);
}

void SkillUnlockUI::AnnounceRune(const SkillData& rune) {
  UIManager& screens = UIManager::instance();
  screens.OpenUI<SkillUnlockUI>(PATH_ASSET,
                                {&screens,
                                 [row = &rune](SkillUnlockUI* popup) {
                                   if (!popup) return;
                                   popup->Setup(*row, row->rune_type);
                                   SendEvent(EventID::UpdateSkillUnlock);
                                 }},
                                TransferEffect::NONE);
}

void SkillUnlockUI::AnnouncePartnerSkill(const PartnerData& partner, bool isFirstSumon) {
  UIManager& screens = UIManager::instance();
  screens.OpenUI<SkillUnlockUI>(PATH_ASSET,
                                {&screens,
                                 [row = &partner, isFirstSumon](SkillUnlockUI* popup) {
                                   // No UpdateSkillUnlock here, unlike the two above: this skill
                                   // comes from a summon or a rank-up, not from the heroine's
                                   // level.
                                   if (popup) popup->Setup(*row, isFirstSumon);
                                 }},
                                TransferEffect::NONE);
}

void SkillUnlockUI::Setup(const SkillData& skill) {
  m_title->text = L(EnumName(UnlockKey::UNLOCK_CHARACTER_SKILL));
  m_name->text = skill.skillname;
  m_desc->text = WithoutLineBreaks(skill.skill_des);
  playSoundName = kSkillSound;
  // Read again on closing, where it decides whether a tutorial may follow. Among skills only the
  // one with this id asks for it.
  hasTutorial = skill.id == kTutorialSkillId;
  SetInfoData(UnlockKey::UNLOCK_CHARACTER_SKILL, skill.skill_icon);
}

void SkillUnlockUI::Setup(const SkillData& rune, RuneType type) {
  m_title->text = LFormat(EnumName(UnlockKey::UNLOCK_CHARACTER_RUNE), rune.skillname);
  m_name->text = rune.rune_name;
  m_desc->text = rune.rune_des;
  playSoundName = kSkillSound;
  hasTutorial = rune.rune_type != RuneType::none;
  TipManager& tips = TipManager::instance();
  // The rune is marked new before its tip is forced open.
  tips.SetRuneNew(rune.id, true);
  tips.ForceOpenRuneTip();
  SetInfoData(UnlockKey::UNLOCK_CHARACTER_RUNE, EnumName(type));
}

void SkillUnlockUI::Setup(const PartnerData& partner, bool isFirstSumon) {
  m_title->text = L(EnumName(UnlockKey::UNLOCK_PARTNER_SKILL));
  m_name->text = isFirstSumon ? partner.skill1name : partner.skill2name;
  // The partner variant sets its own font size; the other two keep the one the text already has.
  m_name->fontSize = kPartnerNameSize;
  m_desc->text = isFirstSumon ? partner.skill1des : partner.skill2des;
  playSoundName = kPartnerSound;
  SetInfoData(UnlockKey::UNLOCK_PARTNER_SKILL, isFirstSumon ? partner.skill1icon : partner.skill2icon);
}

void SkillUnlockUI::SetInfoData(UnlockKey key, std::string_view iconName) {
  // Joining before the icon loads makes the order that of the Setup calls, not that in which the
  // loads happen to finish.
  Queue().emplace_back(this);
  object().SetActive(false);
  // The pop-ups that wait lie above the one that shows, so the back key must not reach them.
  CanReturnBtnClose = false;
  const IconKind icon = IconOf(key);
  currentIcon->object().size = icon.size;
  StartRoutine(StartShow(icon.folder + std::string(iconName)));
}

// The path is taken by value because the routine outlives the call that starts it; a view of the
// caller's temporary string would dangle after the first wait.
Routine SkillUnlockUI::StartShow(std::string iconPath) {
  const Asset icon = co_await ResourceManager::instance().StartLoad(iconPath);
  if (!icon.picture()) {
    Log::Error("Can't load icon from:{}", iconPath);
    // Without an icon the pop-up is given up, and it leaves the queue so that the next one gets
    // its turn.
    LeaveQueue();
    OnClickCloseBtn();
    co_return;
  }
  currentIcon->picture = icon.picture();
  while (Queue().empty() || Queue().front().get() != this) co_await Seconds(kQueuePoll);
  object().SetActive(true);
  // The back key is taken over only now, once the pop-up shows, so one that still waits can't
  // answer it.
  Input::DivertBackKey({this, &SkillUnlockUI::OnBackKey});
  animator->Restart(kShowState);
  PlaySound(playSoundName);
}

void SkillUnlockUI::OnClickConfirmBtn() {
  // The pop-up can still be tapped while it fades out; a second tap must not close it or start a
  // tutorial again.
  if (isClick) return;
  isClick = true;
  LeaveQueue();
  // The screen was opened with no transfer effect; the fade is chosen here, before the close that
  // uses it.
  transferEffect = TransferEffect::FADE;
  OnClickCloseBtn();
}

void SkillUnlockUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  if (hasTutorial) {
    TutorialManager& tutorials = TutorialManager::instance();
    // One close starts at most one tutorial: the skill button's first, and the rune's only once
    // that one is complete.
    if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::SKILL_BTN)) {
      StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::SKILL_BTN));
    } else if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::SKILL_RUNE)) {
      StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::SKILL_RUNE));
    }
  }
  IlyraUIBase::OnClickCloseBtn();
}

// The back key answers the pop-up that shows as its button would, tutorial included.
void SkillUnlockUI::OnBackKey() {
  if (!IsOpen()) return;
  OnClickConfirmBtn();
}

void SkillUnlockUI::AnimPlay() { animator->Restart(kShowState); }

void SkillUnlockUI::LeaveQueue() {
  // Empty references go too. A destroyed pop-up left at the front would match no waiting one, and
  // the queue would stand still. Calling this twice does no more than once, which matters because
  // a confirmed pop-up comes here again when it is dismissed.
  std::erase_if(Queue(), [this](const Ref<IlyraUIBase>& queued) { return !queued || queued.get() == this; });
}

void SkillUnlockUI::OnDismissed() {
  LeaveQueue();
  IlyraUIBase::OnDismissed();
}

// However the pop-up goes, by its button, the back key or a scene change, it must not hold up the ones behind it.
void SkillUnlockUI::OnScreenDestroyed() {
  LeaveQueue();
  IlyraUIBase::OnScreenDestroyed();
}

}  // namespace ilyra
