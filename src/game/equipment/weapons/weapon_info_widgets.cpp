/*
 * Small widgets that show weapon skills, items and element pictures. A press on a skill or item
 * entry sends ActiveWeaponUIInfoWindow with a title and text, and the release sends it again with
 * false, so the window itself is left to whoever listens. The text has to be handed over in Setup
 * before a press can show anything.
 */
#include "game/equipment/weapons/weapon_info_widgets.h"

#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/data/tables/item_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

// Descriptions are measured as the texts were first written: in UTF-16 units.
int Utf16Length(std::u32string_view text) {
  int units = 0;
  for (const char32_t c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

// Keeps whole characters: one that needs two units and has only one left is dropped. With 3 units,
// two letters and an emoji give just the two letters.
std::u32string Utf16Prefix(std::u32string_view text, int units) {
  std::u32string prefix;
  for (const char32_t c : text) {
    units -= c > 0xFFFF ? 2 : 1;
    if (units < 0) break;
    prefix += c;
  }
  return prefix;
}

}  // namespace

ILYRA_DECLARE(WeaponSkillDesc) {
  FIELD(img_bg);
  FIELD(img_bgNoneSkill);
  FIELD(text_skill1Name);
  FIELD(text_skill1Desc);
  HANDLER(OnSkillBtnPressDown);
  HANDLER(OnkillBtnPressUp);
}

std::string WeaponSkillDesc::CutDescription(const std::string& description) {
  const std::u32string characters = DecodeUtf8(description);
  // A text of exactly DESC_MAX_LENGTH units is still returned unchanged. A longer one is cut
  // there, then gets the dots on top of the limit and loses its backslashes.
  if (Utf16Length(characters) < DESC_MAX_LENGTH + 1) return description;
  const std::string cut = EncodeUtf8(Utf16Prefix(characters, DESC_MAX_LENGTH)) + "...";
  return ReplaceAll(cut, "\\", "");
}

void WeaponSkillDesc::Setup(bool p_HasSkill, const std::string& skillName, const std::string& skillDesc) {
  hasSkill = p_HasSkill;
  img_bg->SetEnabled(hasSkill);
  img_bgNoneSkill->SetActive(!hasSkill);
  // descFull is kept for the info window, descCut is what the entry itself shows. Both are emptied
  // without a skill, so nothing of a previous weapon remains.
  descFull = hasSkill ? skillDesc : "";
  descCut = hasSkill ? CutDescription(skillDesc) : "";
  text_skill1Name->text = hasSkill ? skillName : "";
  text_skill1Desc->text = descCut;
}

void WeaponSkillDesc::OnSkillBtnPressDown() {
  // isDown lets one press send one event until the release, which sends false even if no press was
  // reported.
  if (!hasSkill || isDown) return;
  isDown = true;
  SendEvent(EventID::ActiveWeaponUIInfoWindow, true, text_skill1Name->text, descFull);
}

void WeaponSkillDesc::OnkillBtnPressUp() {
  isDown = false;
  SendEvent(EventID::ActiveWeaponUIInfoWindow, false);
}

ILYRA_DECLARE(WeaponEvoItemDesc) {
  HANDLER(OnBtnPressDown);
  HANDLER(OnBtnPressUp);
}

void WeaponEvoItemDesc::Setup(bool p_hasItem, std::string p_itemName, std::string p_itemDesc) {
  hasItem = p_hasItem;
  itemName = std::move(p_itemName);
  itemDesc = std::move(p_itemDesc);
}

void WeaponEvoItemDesc::OnBtnPressDown() {
  if (!hasItem || isDown) return;
  isDown = true;
  SendEvent(EventID::ActiveWeaponUIInfoWindow, true, itemName, itemDesc);
}

void WeaponEvoItemDesc::OnBtnPressUp() {
  isDown = false;
  SendEvent(EventID::ActiveWeaponUIInfoWindow, false);
}

ILYRA_DECLARE(WeaponItemInfoUI) {
  FIELD(textName);
  FIELD(textDes);
  FIELD(imageSlot);
}

void WeaponItemInfoUI::Setup(int itemID) {
  const ItemData* item = FindRow<ItemTable>(itemID);
  // An unknown id leaves the earlier name, text and picture in place.
  if (!item) return Log::Error("WeaponItemInfoUI::Setup: no item, itemID={}", itemID);
  textName->text = item->name;
  textDes->text = LocalizationManager::FormatString(item->des, true);
  LoadPicture(*imageSlot, std::string(ITEMICON) + item->icon);
}

void WeaponItemInfoUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

ILYRA_DECLARE(WeaponUIElementImage) { FIELD(image); }

void WeaponUIElementImage::SetImageElement(IlyraElement element) {
  LoadPicture(*image, "ElementIcon/" + std::string(EnumName(element)));
}

}  // namespace ilyra
