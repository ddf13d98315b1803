/*
 * Runs the weapon screen: it finds a weapon by slot or uid, fills the info layout, and changes the
 * player's record when the weapon is enhanced, evolved or dismantled. `StartSetup` loads the
 * tables first, and from then on `Weapon()` and `Row()` look up the record and its table row by
 * `currentWeaponUID`. A held enhance button runs `EnhanceRoutine`, which pours SP into experience
 * tick by tick. `hasUpgradeHandle` tells the routine, the layout and the release whether that hold
 * still counts, and `isLayoutSetup_0` whether the evolve layout already shows this weapon.
 */
#include "game/equipment/weapons/weapon_ui.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/item_table.h"
#include "game/equipment/weapons/dismantling_ui.h"
#include "game/equipment/weapons/weapon_change_ui.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/able_button.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view kWeaponIcon = "WeaponIcon/ui_weaponicon";
constexpr std::string_view kWeaponSkillIcon = "WeaponSkillIcon/";
constexpr std::string_view kParticleUpgrade = "weapon_upgrade";
constexpr std::string_view kParticleLevelUp = "weapon_lvup";
constexpr std::string_view kParticleEvolve = "weapon_evolve";
constexpr std::string_view kSoundCharge = "Lvup_charge2";
constexpr std::string_view kSoundLevelUp = "lvup_general";
constexpr std::string_view kSoundEvolve = "lvup_general2";
constexpr std::string_view kSoundDismantle = "skill_chain";
constexpr std::string_view kAnimTextAtk = "anim_ui_weapon_text_atk_current";
constexpr std::string_view kAnimEmpty = "empty";
// One tick of the hold: the wait between ticks, the step of the press time and the length of the
// bar's tween. `GetUpgradSpRule` has the same 0.1 written into its formula, so the two must change
// together or a level no longer takes the tuned seconds.
constexpr float kTickSeconds = 0.1f;
constexpr float kIconScale = 1.17f;
// The owned count of a material that is enough.
constexpr Color kEnoughColor{0.996f, 0.854f, 0.474f, 1};
// The full text's window grows by a line for every so many characters.
constexpr int kInfoCharactersPerLine = 18;
constexpr float kInfoLineHeight = 22;
constexpr float kInfoBaseHeight = 160;

}  // namespace

ILYRA_DECLARE(WeaponUI) {
  FIELD(layoutInfo);
  FIELD(textName);
  FIELD(textLevel);
  FIELD(textMaxLevel);
  FIELD(textAtk);
  FIELD(textAtkAdd);
  FIELD(textNeedSp);
  FIELD(imageExp);
  FIELD(imagePress);
  FIELD(textExp);
  FIELD(listRarity);
  FIELD(marbles);
  FIELD(marbleEmpty);
  FIELD(marbleFilled);
  FIELD(weaponPos);
  FIELD(skill1);
  FIELD(skill2);
  FIELD(skill1Pos);
  FIELD(skill2Pos);
  FIELD(animLevel);
  FIELD(animAtk);
  FIELD(btnEnhance);
  FIELD(enhanceWords);
  FIELD(enhanceNoSp);
  FIELD(btnGotoEvo);
  FIELD(btnChange);
  FIELD(btnDismantling);
  FIELD(layoutEvo);
  FIELD(evoWeaponPos);
  FIELD(evoNextWeaponPos);
  FIELD(textEvoLevel);
  FIELD(textEvoNextLevel);
  FIELD(textEvoAtk);
  FIELD(textEvoNextAtk);
  FIELD(evoMarbles);
  FIELD(evoNextMarbles);
  FIELD(materialGroups);
  FIELD(materialHolders);
  FIELD(materialOwned);
  FIELD(materialNeed);
  FIELD(btnEvo);
  FIELD(infoWindow);
  FIELD(holdHint);
  FIELD(infoName);
  FIELD(infoDesc);
  FIELD(infoBg);
  // `EnhanceRoutine` passes these four on in place of the defaults of `EnhanceTuning`, so the
  // speed on this screen follows them.
  FIELD(Up_OrginalTime);
  FIELD(Up_PressStartCutTime);
  FIELD(Up_PressSpdCut);
  FIELD(Up_TimeLimit);
  HANDLER(OnPressDownEnhanceBtn);
  HANDLER(OnPressUpEnhanceBtn);
  HANDLER(OnClickGotoEvoBtn);
  HANDLER(OnClickBackBtn);
  HANDLER(OnClickEvoBtn);
  HANDLER(OnClickChangeBtn);
  HANDLER(OnClickDismantlingBtn);
}

// Opens the weapon worn in a slot. The uid is looked up later, in `StartSetup`, so a change of the
// slot's weapon can be shown by running that routine again. A setup still waiting for its tables
// is killed first, so that two don't fill the screen.
void WeaponUI::Setup(int index) {
  currentSlotIndex = index;
  setupRoutine.Kill();
  setupRoutine = StartRoutine(StartSetup());
}

// Opens a weapon by its uid. The slot of -1 marks this case: `StartSetup` then leaves the uid
// alone, and the change button has no slot to offer a list for.
void WeaponUI::Setup(int64_t uid, bool dismantling) {
  currentSlotIndex = -1;
  currentWeaponUID = uid;
  isDismantlingMode = dismantling;
  setupRoutine.Kill();
  setupRoutine = StartRoutine(StartSetup());
}

void WeaponUI::Start() {
  events.Add(EventID::ChangeWeapon, this, &WeaponUI::OnChangeWeapon);
  events.Add(EventID::ActiveWeaponUIInfoWindow, this, &WeaponUI::OnActiveSkillInfoWindow);
  events.Add(EventID::MenuUiCloseAllSub, this, &WeaponUI::OnMenuUiCloseAllSub);
  SendEvent(EventID::MenuUiSetGroupCrystalUIManager, true);
}

// The screen can go away in the middle of a hold, with no release to end it. The routine, the
// particle and the looping sound are therefore stopped here as well.
void WeaponUI::OnDisable() {
  WeaponUpgrade.Kill();
  SendEvent(EventID::MenuUiStopUpdateSp);
  SendEvent(EventID::StopParticle, std::string(kParticleUpgrade));
  SoundManager::instance().StopSoundLoop(kSoundCharge);
  events.Clear();
  // The counter comes back under the menu bar in every scene: left over the screens at home, it would sit on the
  // title of each screen opened later.
  if (SceneManager::instance().CurrentSceneName() == "HomeTop") SendEvent(EventID::CanvasMenuHomeTopVer);
  SendEvent(EventID::MenuUiSetGroupCrystalUIManager, false);
}

// Looks the record up on each call. It is null when the player doesn't own the uid, for example
// after dismantling, so callers check it before use.
IlyraEquipData* WeaponUI::Weapon() const { return IlyraPlayerData::instance().FindWeapon(currentWeaponUID); }

const WeaponData* WeaponUI::Row() const {
  const IlyraEquipData* weapon = Weapon();
  return weapon ? FindRow<WeaponTable>(weapon->id) : nullptr;
}

// The SP that the present level costs. It changes with the level, so anything measured against the
// old need has to be worked out before `WeaponLevelUP`. Without a weapon or a stat row it is 0,
// which `UpdateExpSlider` keeps out of its division.
int WeaponUI::Need() const {
  const IlyraEquipData* weapon = Weapon();
  const WeaponStatData* stat = weapon ? FindRow<WeaponStatTable>(weapon->level) : nullptr;
  return stat ? stat->sp : 0;
}

Routine WeaponUI::StartSetup() {
  TableManager& tables = TableManager::instance();
  // `Row()`, `Need()` and the attack read these tables, so nothing is looked up before all three
  // are there.
  co_await tables.EnsureLoaded<WeaponTable>();
  co_await tables.EnsureLoaded<WeaponStatTable>();
  co_await tables.EnsureLoaded<ItemTable>();

  if (currentSlotIndex >= 0) {
    const IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
    const auto slot = character ? character->GetEquipData(currentSlotIndex) : std::nullopt;
    // An empty slot gives uid 0, and the check below then decides whether there is anything to
    // show.
    currentWeaponUID = slot ? slot->uid : 0;
  }
  if (!Weapon() || !Row()) {
    Log::Warning("No IlyraEquipData, currentSlotIndex={}", currentSlotIndex);
    IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
    // A slot whose weapon can't be found is emptied, so it doesn't go on naming a weapon that is
    // gone. The screen then closes with neither layout filled.
    if (currentSlotIndex >= 0 && character) character->CurrentEquipList().at(currentSlotIndex) = 0;
    UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
    co_return;
  }
  layoutInfo->SetActive(true);
  layoutEvo->SetActive(false);
  UpdateWeaponInfoLayout(false);
  SendEvent(EventID::UpdateCharacterData);
}

// With `onlyUpdateValue`, as after a level-up, just the numbers, marbles, bar and buttons are
// refreshed. The name, stars, icon and skills come from the row, which a level doesn't change, so
// their pictures aren't loaded again on each level of a long hold. Setup and evolving ask for the
// full pass.
void WeaponUI::UpdateWeaponInfoLayout(bool onlyUpdateValue) {
  const IlyraEquipData* weapon = Weapon();
  const WeaponData* row = Row();
  if (!weapon || !row) return;
  const WeaponStatData* stat = FindRow<WeaponStatTable>(weapon->level);
  if (!stat) Log::Error("UpdateWeaponInfoLayout: no weapon_stat row, level={}", weapon->level);

  textLevel->text = std::to_string(weapon->level);
  // A top level of three digits makes the "/100" part wider, so the level moves 20 further left.
  textLevel->object().position.x = row->maxlevel >= 100 ? -26 : -6;
  textMaxLevel->text = "/" + std::to_string(row->maxlevel);
  const int atk = WeaponAtkOrZero(*row, weapon->level);
  textAtk->text = std::to_string(atk);
  textNeedSp->text = std::to_string(stat ? stat->sp : 0);
  ShowMarbles(marbles, row->limitLv);
  UpdateExpSlider();

  // A weapon at its top level without an evolution has no stat row above it.
  const auto gain = [&] { return std::to_string(WeaponAtkOrZero(*row, weapon->level + 1) - atk); };
  if (weapon->level < row->maxlevel) {
    textAtkAdd->text = gain();
    btnEnhance->SetActive(true);
    btnGotoEvo->SetActive(false);
    btnDismantling->SetActive(false);
  } else {
    // The top level was reached while the button is still held. This runs inside `EnhanceRoutine`,
    // through `WeaponLevelUP`: lowering the flag makes the routine leave when control returns to
    // it, and makes the later release skip its own level-up. The bar's tween is cancelled before
    // the fill is set to 0, or it would write over it.
    if (hasUpgradeHandle) {
      hasUpgradeHandle = false;
      SendEvent(EventID::StopParticle, std::string(kParticleUpgrade));
      SoundManager::instance().StopSoundLoop(kSoundCharge);
      WeaponUpgrade.Kill();
      Tween::Cancel(imageExp->object());
      imageExp->fillAmount = 0;
      SendEvent(EventID::MenuUiStopUpdateSp);
    }
    if (row->limitWeaponId == WeaponTable::FIELD_EMPTY_ID) {
      // The last of its line, fully grown: there is nothing more to offer, and the log says so as the evolve layout
      // does.
      Log::Error("No limitWeaponId, currentEquipData.id={}", weapon->id);
      textAtkAdd->text = "0";
      btnEnhance->SetActive(false);
      btnGotoEvo->SetActive(false);
    } else {
      textAtkAdd->text = gain();
      btnEnhance->SetActive(false);
      btnGotoEvo->SetActive(true);
      btnDismantling->SetActive(false);
    }
  }
  // This has to come after the choice by level, since it overrules it: in this mode neither
  // enhancing nor evolving is offered, whatever the level.
  if (isDismantlingMode) {
    btnEnhance->SetActive(false);
    btnGotoEvo->SetActive(false);
    btnDismantling->SetActive(true);
  }
  btnChange->SetActive(!isDismantlingMode);
  if (onlyUpdateValue) return;

  textName->text = row->name;
  // The entries stand for star counts from 1, so a weapon of 3 stars shows entry 2 and hides the
  // rest.
  for (size_t i = 0; i < listRarity.size(); ++i) listRarity[i]->SetActive(static_cast<int>(i) == row->star - 1);
  LoadWeaponIcon(weaponIcon, weaponPos, *row, kIconScale);
  ShowSkill(*skill1, skill1Icon, skill1Pos, row->skill1type != WeaponSkillType::none, row->skill1icon, row->skill1name,
            row->skill1des);
  // The second skill counts as present when it has a type or an icon other than "-1"; the first
  // goes by its type alone.
  ShowSkill(*skill2, skill2Icon, skill2Pos, row->skill2type != WeaponSkillType::none || row->skill2icon != "-1",
            row->skill2icon, row->skill2name, row->skill2des);
  // The hint to hold is of use when at least one box shows a shortened text. It is asked after
  // both `ShowSkill` calls, which hand the boxes their descriptions.
  holdHint->SetActive(skill1->IsCut() || skill2->IsCut());
}

// Replaces the icon under `holder`. The callback keeps references to `icon` and `row`, so callers
// must pass a member of the screen and a row of the table, not locals.
void WeaponUI::LoadWeaponIcon(Ref<Object>& icon, const Ref<Object>& holder, const WeaponData& row, float scale) {
  if (icon) icon->Destroy();
  icon = nullptr;
  LoadObject<WeaponIconUI>(kWeaponIcon, {this, [&icon, holder, &row, scale](WeaponIconUI* loaded) {
                                           if (!loaded) return;
                                           // Two loads can be under way for the same place, each
                                           // begun while `icon` was null. The one that arrives
                                           // second removes the first, so icons don't pile up.
                                           if (icon) icon->Destroy();
                                           icon = &loaded->object();
                                           icon->SetParent(holder.get());
                                           icon->scale = {scale, scale};
                                           loaded->Setup(row, 0, false, true, true, true);
                                         }});
}

// Fills one skill box and its icon. Without a skill the old icon is still destroyed and the box
// gets empty texts, so nothing of the weapon shown before stays.
void WeaponUI::ShowSkill(WeaponSkillDesc& box, Ref<Object>& icon, const Ref<Object>& holder, bool hasSkill,
                         const std::string& iconName, const std::string& name, const std::string& des) {
  if (icon) icon->Destroy();
  icon = nullptr;
  if (!hasSkill) return box.Setup(false, "", "");
  icon = &Object::Create("skill_icon", holder.get());
  // Anchored to both corners, the icon takes the size of its holder, while `preserveAspect` keeps
  // the picture's proportions.
  icon->anchorMin = {0, 0};
  icon->anchorMax = {1, 1};
  Image& image = icon->AddComponent<Image>();
  image.preserveAspect = true;
  LoadPicture(image, std::string(kWeaponSkillIcon) + iconName);
  box.Setup(true, name, des);
}

// Fills the first `filled` marbles and empties the rest: 2 of 5 gives two full and three empty. A
// number above the row's size fills them all.
void WeaponUI::ShowMarbles(const std::vector<Ref<Image>>& row, int filled) {
  for (size_t i = 0; i < row.size(); ++i) row[i]->picture = static_cast<int>(i) < filled ? marbleFilled : marbleEmpty;
}

void WeaponUI::UpdateExpSlider() {
  const IlyraEquipData* weapon = Weapon();
  if (!weapon) return;
  const int need = Need();
  // Experience can stand above the need for a tick before the level rises. With 120 of 100 the
  // remainder would be -20, so it is held at 0.
  textExp->text = std::to_string(std::max(0, need - weapon->exp));
  const float target = need > 0 ? static_cast<float>(weapon->exp) / static_cast<float>(need) : 0;
  // After a level-up the target falls, and the bar drops to it at once instead of running
  // backwards. A rise is tweened over one tick, so the steps of a hold join into one movement. The
  // earlier tween is cancelled first, or both would write the fill.
  if (imageExp->fillAmount > target) imageExp->fillAmount = target;
  Tween::Cancel(imageExp->object());
  Tween::Value(imageExp->object(), imageExp->fillAmount, target, kTickSeconds,
               {this, [this](float fill) { imageExp->fillAmount = fill; }});
}

// Checked each frame, as SP changes during a hold and the button's look has to follow.
void WeaponUI::Update() {
  if (Button* button = btnEnhance->GetComponent<Button>()) {
    ShowWhetherAble(*button, IlyraPlayerData::instance().SP > 0, *enhanceWords, *enhanceNoSp);
  }
}

// Begins a hold. Whatever is left of an earlier one is ended first, so two routines can't spend SP
// together. With no SP the flag stays down and no routine starts, which lets the release that
// follows pass without a level-up.
void WeaponUI::OnPressDownEnhanceBtn() {
  WeaponUpgrade.Kill();
  hasUpgradeHandle = false;
  if (IlyraPlayerData::instance().SP == 0) return SendEvent(EventID::MenuUiUpdateSp);
  Tween::Cancel(imagePress->object());
  imagePress->color = palette::kWhite;
  imagePress->object().scale = {1, 1};
  SendEvent(EventID::PlayParticle, std::string(kParticleUpgrade));
  SoundManager::instance().PlaySoundLoop(kSoundCharge);
  Tween::Scale(imagePress->object(), {1.05f, 1.05f}, 0.2f).PingPong(1);
  // The flag must be up before the first tick, because the routine leaves after a level-up when it
  // finds it down.
  hasUpgradeHandle = true;
  WeaponUpgrade = StartRoutine(EnhanceRoutine());
}

// Each pass is one tick: work out the amount, take it from SP, show it, wait. `pressTime` runs on
// across level-ups, so the levels after the first in one hold go by faster. The record is fetched
// again on each pass, since it may be gone after the wait.
Routine WeaponUI::EnhanceRoutine() {
  float pressTime = 0;
  while (true) {
    pressTime += kTickSeconds;
    IlyraEquipData* weapon = Weapon();
    if (!weapon) co_return;
    IlyraPlayerData& player = IlyraPlayerData::instance();
    const int need = Need();
    const int add =
        GetUpgradSpRule(need, pressTime, {Up_OrginalTime, Up_PressStartCutTime, Up_PressSpdCut, Up_TimeLimit});
    const EnhanceTick tick = StepEnhance(weapon->exp, player.SP, need, add);
    // Here the tick has moved no SP, but a bar that is already full still gives its level. The
    // hold ends even when that level-up returns some SP, and a new press is needed to spend it.
    if (tick.outOfSp) {
      if (tick.levelUp) WeaponLevelUP(tick.overExp);
      SendEvent(EventID::StopParticle, std::string(kParticleUpgrade));
      SoundManager::instance().StopSoundLoop(kSoundCharge);
      co_await NextFrame();
      co_return;
    }
    // Both results are stored before `WeaponLevelUP`, which adds the surplus to the SP and sets
    // the experience to 0. With 120 experience, a need of 100 and 30 to add, the tick gives 150:
    // 30 SP go out, then 50 come back. Stored afterwards, `tick.sp` would wipe out that return.
    weapon->exp = tick.exp;
    player.SP = tick.sp;
    UpdateExpSlider();
    // A level-up to the highest level ends this routine from inside; nothing may run after it.
    if (tick.levelUp) {
      WeaponLevelUP(tick.overExp);
      if (!hasUpgradeHandle) co_return;
    }
    SendEvent(EventID::MenuUiUpdateSp);
    co_await Seconds(kTickSeconds);
  }
}

// Raises the level by one and returns the surplus to SP. `overExp` must be measured against the
// need of the old level, so callers work it out first. The layout is refreshed after the record
// has changed, and at the top level that refresh also ends the hold.
void WeaponUI::WeaponLevelUP(int overExp) {
  IlyraEquipData* weapon = Weapon();
  if (!weapon) return;
  weapon->level += 1;
  IlyraPlayerData::instance().SP += overExp;
  weapon->exp = 0;
  UpdateWeaponInfoLayout(true);
  SendEvent(EventID::InstantiateParticle, std::string(kParticleLevelUp));
  PlaySound(kSoundLevelUp);
  animLevel->Restart(kAnimTextAtk);
  animAtk->Restart(kAnimTextAtk);
  // `OnClickCloseBtn` reads this to tell the bag that a weapon in it has changed.
  needUpdateBag = true;
  SendEvent(EventID::EnhanceWeapon, weapon->uid);
  SendEvent(EventID::MenuUiUpdateSp);
}

// `OnMenuUiCloseAllSub` calls this too, so it can come without a press; `StopHold` then finds the
// flag down and changes no record.
void WeaponUI::OnPressUpEnhanceBtn() {
  StopHold();
  Tween::Alpha(*imagePress, 0, 0.2f);
  TipManager::instance().CheckCharacterLvTip();
}

void WeaponUI::StopHold() {
  SendEvent(EventID::MenuUiStopUpdateSp);
  SendEvent(EventID::StopParticle, std::string(kParticleUpgrade));
  SoundManager::instance().StopSoundLoop(kSoundCharge);
  if (!hasUpgradeHandle) return;
  WeaponUpgrade.Kill();
  hasUpgradeHandle = false;
  const IlyraEquipData* weapon = Weapon();
  // During a hold the level rises a tick after the bar fills. A release in between would leave a
  // full bar standing, so the level is given here, and a bar exactly at its need is enough. With
  // 120 of 100 the level rises and 20 SP come back.
  if (weapon && weapon->exp >= Need()) {
    WeaponLevelUP(weapon->exp - Need());
    UpdateExpSlider();
  }
}

void WeaponUI::OnClickGotoEvoBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  layoutEvo->SetActive(true);
  layoutInfo->SetActive(false);
  UpdateWeaponEvoLayout();
}

void WeaponUI::OnClickBackBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  layoutInfo->SetActive(true);
  layoutEvo->SetActive(false);
}

// Fills the evolve layout once for each weapon. Going back leaves the flag set, so opening the
// layout again loads no icons; `OnChangeWeapon` and `OnClickEvoBtn` clear it because the row
// differs after them. The early returns leave it unset, and the next opening tries again.
void WeaponUI::UpdateWeaponEvoLayout() {
  if (isLayoutSetup_0) return;
  const IlyraEquipData* weapon = Weapon();
  const WeaponData* row = Row();
  if (!weapon || !row) return;
  if (row->limitWeaponId == WeaponTable::FIELD_EMPTY_ID) {
    return Log::Error("No limitWeaponId, currentEquipData.id={}", weapon->id);
  }
  const WeaponData* next = FindRow<WeaponTable>(row->limitWeaponId);
  if (!next) return Log::Error("UpdateWeaponEvoLayout: no weapon row, limitWeaponId={}", row->limitWeaponId);

  LoadWeaponIcon(evoIcon, evoWeaponPos, *row, 1);
  LoadWeaponIcon(evoNextIcon, evoNextWeaponPos, *next, 1);
  textEvoLevel->text = fmt::format("{}/{}", weapon->level, row->maxlevel);
  // The level is carried over and just the top rises: 40/40 becomes 40/50 when the next row ends
  // at 50.
  textEvoNextLevel->text = fmt::format("{}/{}", weapon->level, next->maxlevel);
  // Both attacks are taken at the present row's top level, so the difference shown comes from
  // evolving alone and not from levels.
  textEvoAtk->text = std::to_string(WeaponAtkOrZero(*row, row->maxlevel));
  textEvoNextAtk->text = std::to_string(WeaponAtkOrZero(*next, row->maxlevel));
  ShowMarbles(evoMarbles, row->limitLv);
  ShowMarbles(evoNextMarbles, next->limitLv);

  const std::array<std::pair<int, int>, kMaterialCount> materials{
      {{row->limitItemId1, row->count1}, {row->limitItemId2, row->count2}, {row->limitItemId3, row->count3}}};
  bool isEnough = true;
  for (size_t n = 0; n < materials.size(); ++n) {
    const auto [itemId, count] = materials[n];
    // `ShowMaterial` stands first in the condition on purpose. The other way round, one missing
    // material would stop the evaluation and leave the later slots undrawn.
    isEnough = ShowMaterial(n, itemId, count) && isEnough;
  }
  btnEvo->interactable = isEnough;
  isLayoutSetup_0 = true;
  TutorialManager::instance().TargetUIloadingComplete = true;
}

// Draws one material and returns whether the player owns enough of it. An id without an item row
// is an unused slot: it is hidden and counts as enough, so weapons that need fewer materials can
// still evolve.
bool WeaponUI::ShowMaterial(size_t slot, int itemId, int count) {
  if (materialIcons[slot]) materialIcons[slot]->Destroy();
  materialIcons[slot] = nullptr;
  const ItemData* item = FindRow<ItemTable>(itemId);
  materialGroups[slot]->SetActive(item != nullptr);
  if (!item) return true;
  LoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET, {this, [this, slot, item](ItemIconUI* icon) {
                                                    if (!icon) return;
                                                    // As in `LoadWeaponIcon`, an icon from another load
                                                    // may have taken the slot in the meantime.
                                                    if (materialIcons[slot]) materialIcons[slot]->Destroy();
                                                    materialIcons[slot] = &icon->object();
                                                    icon->object().SetParent(materialHolders[slot].get());
                                                    icon->Setup(*item, -1, false, true);
                                                  }});
  if (auto* desc = materialHolders[slot]->GetComponent<WeaponEvoItemDesc>()) {
    desc->Setup(true, item->name, LocalizationManager::FormatString(item->des, true));
  }
  const int owned = IlyraPlayerData::instance().GetItemCount(itemId);
  materialOwned[slot]->text = std::to_string(owned);
  materialNeed[slot]->text = "/" + std::to_string(count);
  // The colour of the last weapon shown must not stay.
  materialOwned[slot]->color = owned >= count ? kEnoughColor : palette::kDanger;
  return owned >= count;
}

void WeaponUI::OnClickEvoBtn() {
  IlyraEquipData* weapon = Weapon();
  const WeaponData* row = Row();
  if (!weapon || !row || row->limitWeaponId == WeaponTable::FIELD_EMPTY_ID) return;
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const std::array<std::pair<int, int>, kMaterialCount> materials{
      {{row->limitItemId1, row->count1}, {row->limitItemId2, row->count2}, {row->limitItemId3, row->count3}}};
  // The button's state dates from when the layout was filled, so the counts are read again. All
  // are checked before the first is taken, so a shortage in the third can't cost the player the
  // first two.
  for (const auto& [itemId, count] : materials) {
    if (itemId != WeaponTable::FIELD_EMPTY_ID && player.GetItemCount(itemId) < count) return;
  }
  for (const auto& [itemId, count] : materials) player.AddItemCount(itemId, -count);
  // Evolving changes the id alone. The uid stays, so `Weapon()` still finds the record, while
  // `Row()` now gives the next row with its own top level. `row` goes on pointing to the old one.
  weapon->id = row->limitWeaponId;

  layoutInfo->SetActive(true);
  layoutEvo->SetActive(false);
  // The evolve layout still shows the step just made, so its next opening has to fill it anew.
  isLayoutSetup_0 = false;
  UpdateWeaponInfoLayout(false);
  needUpdateBag = true;
  SendEvent(EventID::PlayParticle, std::string(kParticleEvolve));
  SendEvent(EventID::EvoWeapon);
  PlaySound(kSoundEvolve);
}

void WeaponUI::OnClickChangeBtn() {
  // A weapon opened by uid has no slot to put another one into, so this screen closes and the
  // equipment screen is asked for instead.
  if (currentSlotIndex < 0) {
    OnClickCloseBtn();
    return SendEvent(EventID::MenuUiOpenEquipUI);
  }
  UIManager::instance().OpenUI<WeaponChangeUI>(WeaponChangeUI::PATH_ASSET,
                                               {this, [slot = currentSlotIndex](WeaponChangeUI* list) {
                                                  if (!list) return;
                                                  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
                                                  list->Setup(slot);
                                                }});
}

// Shows or hides the window with the full text of whatever is being held. A missing name or
// description becomes an empty text.
void WeaponUI::OnActiveSkillInfoWindow(bool show, std::optional<std::string> name,
                                       std::optional<std::string> description) {
  if (!show) return infoWindow->SetActive(false);
  const std::string text = description.value_or("");
  infoName->text = name.value_or("");
  infoDesc->richText = true;
  infoDesc->text = ReplaceAll(text, "\\n", "\n");
  int units = 0;
  // Characters beyond U+FFFF count as two units, as in UTF-16. A text of 40 units gives 40 / 18 =
  // 2 lines, and so a height of 160 + 2 * 22 = 204.
  for (const char32_t c : DecodeUtf8(text)) units += c > 0xFFFF ? 2 : 1;
  const int lines = units / kInfoCharactersPerLine;  // whole lines only
  infoBg->size.y = kInfoBaseHeight + static_cast<float>(lines) * kInfoLineHeight;
  infoWindow->SetActive(true);
}

// Another weapon may now be in the slot, so the setup runs again and reads its uid afresh. The
// evolve layout is marked unfilled, or it would keep showing the former weapon.
void WeaponUI::OnChangeWeapon() {
  animLevel->Play(kAnimEmpty);
  animAtk->Play(kAnimEmpty);
  isLayoutSetup_0 = false;
  setupRoutine.Kill();
  setupRoutine = StartRoutine(StartSetup());
}

void WeaponUI::OnMenuUiCloseAllSub() {
  SendEvent(EventID::MenuUiSetGroupCrystalUIManager, false);
  // The hold is settled first, while the screen is still there, so that a full bar gets its level.
  // The windows opened from this screen are closed before the screen itself.
  OnPressUpEnhanceBtn();
  UIManager& screens = UIManager::instance();
  if (commonInfoUI) screens.CloseUI(&commonInfoUI->object());
  if (dismantlingUI) screens.CloseUI(&dismantlingUI->object());
  screens.CloseUI(&object(), {}, TransferEffect::NONE);
}

void WeaponUI::OnClickCloseBtn() {
  TipManager::instance().CheckWeaponTipState();
  // Sent when a level-up or an evolution has happened on this screen, and before the base class
  // closes it.
  if (needUpdateBag) SendEvent(EventID::UpdateBag);
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

void WeaponUI::OnClickDismantlingBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  UIManager::instance().OpenUI<CommonInfoUI>(CommonInfoUI::PATH_ASSET, {this, [this](CommonInfoUI* dialog) {
                                                                          if (!dialog) return;
                                                                          // Kept so that `OnMenuUiCloseAllSub` can close the
                                                                          // dialog together with the screen.
                                                                          commonInfoUI = dialog;
                                                                          // The two callbacks play sounds of their own, one
                                                                          // for dismantling and one for cancelling.
                                                                          dialog->playSound = false;
                                                                          dialog->Setup(
                                                                              L("UI_WEAPON_DESTROY_MSG", true), "",
                                                                              {this, &WeaponUI::DismantlingBtnOkCb},
                                                                              {this, [] {
                                                                                 Log::Info("OnClickBtnCancel: cancel");
                                                                                 PlaySound(SOUNDFX_BTN_SOUND_CLICK);
                                                                               }});
                                                                        }});
}

void WeaponUI::DismantlingBtnOkCb() {
  PlaySound(kSoundDismantle);
  const IlyraEquipData* weapon = Weapon();
  const WeaponData* row = Row();
  if (!weapon || !row) return;
  // A copy, because the erase takes away the entry that `weapon` points to. The result window and
  // the way back both need its values afterwards, so `weapon` must not be read from here on.
  const IlyraEquipData removed = *weapon;
  std::erase(IlyraPlayerData::instance().ListEquipData, removed);
  UIManager::instance().OpenUI<DismantlingUI>(DismantlingUI::PATH_ASSET,
                                              {this, [this, row, removed](DismantlingUI* result) {
                                                 // Without the window that pays for it, the weapon stays.
                                                 if (!result) {
                                                   // The weapon returns with its uid, level and
                                                   // experience, but at the end of the list.
                                                   IlyraPlayerData::instance().ListEquipData.push_back(removed);
                                                   return;
                                                 }
                                                 dismantlingUI = result;
                                                 result->Setup(*row, removed);
                                                 // Named with its class, this call goes past the
                                                 // screen's own `OnClickCloseBtn` and its click
                                                 // sound.
                                                 IlyraUIBase::OnClickCloseBtn();
                                               }});
}

}  // namespace ilyra
