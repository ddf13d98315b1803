/*
 * Fills the screen on which the player looks at skills and swaps their runes. Slots are set up one
 * per frame; each looks up the id stored for it in the player record and shows the skill as
 * learned, with rune buttons to press, or as unlearned, with locked ones. A press goes from the
 * rune button to its skill item, which writes the new id into the record and sends the row out as
 * an event. In the row lists the first row is the skill without a rune, and the later ones match
 * the buttons in order.
 */
#include "game/home/character/skill_info_ui_v2.h"

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr int kLocked = 0;
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kHidden{1, 1, 1, 0};

// Negative types fall to 0, so the result can index the rune picture lists; these need an entry
// for every rune type shown, as at() throws beyond the end.
size_t RuneIndex(RuneType type) { return static_cast<size_t>(std::max(static_cast<int>(type), 0)); }

}  // namespace

ILYRA_DECLARE(SkillInfoUIRuneButton) {
  FIELD(button);
  FIELD(imageLock);
  FIELD(imageTip);
  FIELD(face);
  HANDLER(OnClickBtn);
}

ILYRA_DECLARE(SkillInfoItemUI) {
  FIELD(imageRuneGroup);
  FIELD(imageRune);
  FIELD(textLocked);
  FIELD(itemDesGroup);
  FIELD(textSkillName);
  FIELD(textSkillDes);
  FIELD(textRuneDes);
  // May be left unset, so each use checks it first.
  OPTIONAL_FIELD(imageSkillIcon);
  FIELD(listBtnRune);
  FIELD(listTextRuneName);
  FIELD(spriteRuneImageMini);
  FIELD(spriteRuneImageNormal);
  FIELD(spriteRuneImageSelected);
}

ILYRA_DECLARE(SkillInfoUIv2) { FIELD(listSkillInfoItemUI); }

ILYRA_DECLARE(SkillIconUI) {
  FIELD(highlight);
  FIELD(runeFrame);
  FIELD(runeHighlight);
  FIELD(button);
  FIELD(spriteRuneImage);
}

// --- The screen ---

void SkillInfoUIv2::Setup() {
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  StartRoutine(StartSetup());
}

Routine SkillInfoUIv2::StartSetup() {
  for (int slot = 0; slot < std::ssize(listSkillInfoItemUI); ++slot) {
    // The screen can be destroyed while the routine waits for the next frame, and its items must
    // not be touched after that.
    if (isDestroyed) co_return;
    listSkillInfoItemUI[slot]->Setup(slot);
    co_await NextFrame();
  }
  // Reached only after the last slot is filled; an early end leaves the flag alone.
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void SkillInfoUIv2::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  TipManager::instance().CheckAllRuneTip(true);
  IlyraUIBase::OnClickCloseBtn();
}

// --- One skill ---

void SkillInfoItemUI::Setup(int skillIndex) {
  object().SetActive(true);
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraCharacterData* heroine = IlyraPlayerData::instance().GetCharacterData(player.CurrentCharacterID);
  const SkillTable* skills = LoadedTable<SkillTable>();
  if (!heroine || !skills) return;
  const int id = heroine->CurrentSkillRuneList.at(skillIndex);
  const SkillTable::Rows rows = skills->GetSkillDataList(player.CurrentCharacterID, skillIndex);
  if (id == kLocked) {
    return ShowUnlearned(skills->GetUnlockSkillData(player.CurrentCharacterID, skillIndex), rows, heroine->Level);
  }
  if (const SkillData* equipped = skills->GetSkillData(id)) ShowLearned(*equipped, rows, heroine->Level);
}

void SkillInfoItemUI::ShowLearned(const SkillData& equipped, const SkillTable::Rows& rows, int level) {
  // The click handler indexes CurrentSkillRuneList with this, so skillid is a position in that
  // list, not a row id.
  currentSkillID = equipped.skillid;
  currentBtnIndex = equipped.slot;
  for (int p = 0; p < std::ssize(rows); ++p) {
    const SkillData& row = *rows[p];
    if (p == 0) {
      // Equipped when the player takes a rune off.
      currentNoRuneID = row.id;
      if (imageSkillIcon) LoadPicture(*imageSkillIcon, "SkillUnlockIcon/" + row.skill_icon);
      continue;
    }
    // Row 0 has no button, so row 3 goes to button 2.
    const size_t button = p - 1;
    if (button >= listBtnRune.size()) break;
    const size_t rune = RuneIndex(row.rune_type);
    listBtnRune[button]->Setup(static_cast<int>(button), row.id, {this, &SkillInfoItemUI::OnClickRuneBtn},
                               spriteRuneImageNormal.at(rune), spriteRuneImageSelected.at(rune));
    listBtnRune[button]->SetTip(TipManager::instance().CheckSingleRuneTip(row.id));
    // A level equal to unlocklv is enough: with 10 needed, 9 is locked and 10 is open.
    const bool isLocked = level < row.unlocklv;
    listBtnRune[button]->SetLock(isLocked);
    listBtnRune[button]->SetSelect(false);
    listTextRuneName[button]->text = isLocked ? LFormat("UI_SKILL_INFO_UNLOCK_TEXT", row.unlocklv) : row.rune_name;
  }
  textSkillName->text = equipped.skillname;
  textSkillDes->text = equipped.skill_des;
  SetupSkillInfo(equipped.id);
  // A skill worn without a rune lights no button. The range check is needed because the index
  // comes from the table's slot.
  if (equipped.rune_type != RuneType::none && currentBtnIndex >= 0 && currentBtnIndex < std::ssize(listBtnRune)) {
    listBtnRune[currentBtnIndex]->SetSelect(true);
  }
}

void SkillInfoItemUI::ShowUnlearned(const SkillData* base, const SkillTable::Rows& rows, int level) {
  if (base && imageSkillIcon) LoadPicture(*imageSkillIcon, "SkillUnlockIcon/" + base->skill_icon);
  if (base && level < base->unlocklv) {
    itemDesGroup->SetActive(false);
    textLocked->object().SetActive(true);
    textLocked->text = LFormat("UI_SKILL_INFO_UNLOCK_TEXT", base->unlocklv);
    if (imageSkillIcon) imageSkillIcon->grey = true;
  }
  for (int p = 1; p < std::ssize(rows); ++p) {
    const size_t button = p - 1;
    if (button >= listBtnRune.size()) break;
    const size_t rune = RuneIndex(rows[p]->rune_type);
    // Only pictures are passed, without an id or a callback; the lock on the next line keeps the
    // button from being pressed.
    listBtnRune[button]->Setup(spriteRuneImageNormal.at(rune), spriteRuneImageSelected.at(rune));
    listBtnRune[button]->SetLock(true);
    listTextRuneName[button]->text = LFormat("UI_SKILL_INFO_UNLOCK_TEXT", rows[p]->unlocklv);
  }
}

void SkillInfoItemUI::SetupSkillInfo(int id) {
  const SkillData* row = id == kLocked ? nullptr : FindRow<SkillTable>(id);
  if (!row || row->rune_type == RuneType::none) {
    // Zero alpha hides the pictures while their objects stay active.
    imageRune->color = imageRuneGroup->color = kHidden;
    textRuneDes->text = row ? row->rune_des : std::string();
    if (!row) textRuneDes->text.clear();
    return;
  }
  imageRune->picture = spriteRuneImageMini.at(RuneIndex(row->rune_type));
  imageRune->color = imageRuneGroup->color = kShown;
  textRuneDes->text = row->rune_des;
}

void SkillInfoItemUI::OnClickRuneBtn(int btnIndex, int id) {
  IlyraCharacterData* heroine = IlyraPlayerData::instance().GetCurrentCharacterData();
  if (!heroine || currentSkillID < 0 || currentSkillID >= std::ssize(heroine->CurrentSkillRuneList)) return;
  // Pressing the selected rune again takes it off: the base id goes into the record, and -1
  // matches no button, so the next press selects it anew.
  if (btnIndex == currentBtnIndex) {
    listBtnRune[btnIndex]->SetSelect(false);
    currentBtnIndex = -1;
    SetupSkillInfo(currentNoRuneID);
    heroine->CurrentSkillRuneList[currentSkillID] = currentNoRuneID;
  } else {
    currentBtnIndex = btnIndex;
    // A skill wears one rune at a time, so the old selection is cleared before the new one is lit.
    for (SkillInfoUIRuneButton* button : listBtnRune) button->SetSelect(false);
    listBtnRune[btnIndex]->SetSelect(true);
    SetupSkillInfo(id);
    heroine->CurrentSkillRuneList[currentSkillID] = id;
  }
  // Read back after both branches, so the log and the event carry the id that is now stored.
  const int equipped = heroine->CurrentSkillRuneList[currentSkillID];
  IlyraAnalyticsManager::LogSetSkill(std::to_string(equipped));
  if (const SkillData* row = FindRow<SkillTable>(equipped)) SendEvent(EventID::UpdateSkillRune, row);
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::SKILL_RUNE);
}

// --- A rune's button ---

void SkillInfoUIRuneButton::Setup(PictureRef normal, PictureRef selected) {
  spriteButtonNormal = std::move(normal);
  spriteButtonSelect = std::move(selected);
  // Has to follow the two assignments, since SetSelect shows one of the stored pictures.
  SetSelect(false);
}

void SkillInfoUIRuneButton::Setup(int index, int runeId, Callback callback, PictureRef normal, PictureRef selected) {
  btnIndex = index;
  id = runeId;
  btnCallback = callback;
  Setup(std::move(normal), std::move(selected));
}

void SkillInfoUIRuneButton::SetLock(bool lock) {
  button->interactable = !lock;
  imageLock->SetActive(lock);
}

void SkillInfoUIRuneButton::SetSelect(bool select) { face->picture = select ? spriteButtonSelect : spriteButtonNormal; }

void SkillInfoUIRuneButton::OnClickBtn() {
  if (!btnCallback) {
    Log::Warning("OnClickBtn: btnCallback is null");
    return;
  }
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  btnCallback(btnIndex, id);
  imageTip->SetActive(false);
  // A press ends the rune's new mark, whether the rune was put on or taken off.
  TipManager::instance().SetRuneNew(id, false);
}

// --- The skill icon ---

void SkillIconUI::Setup(RuneType type, bool enableButton) {
  highlight->SetActive(false);
  hasRune = type != RuneType::none;
  runeFrame->object().SetActive(hasRune);
  if (hasRune) runeFrame->picture = spriteRuneImage.at(RuneIndex(type));
  button->interactable = enableButton;
}

// Relies on hasRune from the last Setup to pick the highlight that fits the frame.
void SkillIconUI::OnHighlight() { (hasRune ? runeHighlight : highlight)->SetActive(true); }

}  // namespace ilyra
