/*
 * Loads the icon of an item or weapon into a reward slot, reports press and release through a
 * callback, and works out the info window's size for a description. Setup picks the kind and
 * starts the load; the callback is stored only once the icon is in place, so presses before that
 * show nothing. A slot that is used again needs ClearImageObj first, which removes the old icon
 * and callback.
 */
#include "game/home/realms/realm_item_icon.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {
namespace {

constexpr const char* WEAPON_ICON_PATH = "WeaponIcon_S/ui_weaponicon_S2";
constexpr float DESC_WIDTH = 446;
constexpr float DESC_HEIGHT = 90;
constexpr float DESC_HEIGHT_CUT = 410;
constexpr float DESC_HEIGHT_ADD = 46;

}  // namespace

ILYRA_DECLARE(RealmItemIcon) {
  FIELD(idx);
  HANDLER(OnBtnPressDown);
  HANDLER(OnBtnPressUp);
}

void RealmItemIcon::Setup(const ItemData& item, OnClickCallback cb) {
  object().SetActive(true);
  itemData = &item;
  isItemType = true;
  StartRoutine(StartLoadIcon(ItemIconUI::PATH_ASSET, cb));
}

void RealmItemIcon::Setup(const WeaponData& weapon, OnClickCallback cb) {
  weaponData = &weapon;
  isItemType = false;
  StartRoutine(StartLoadIcon(WEAPON_ICON_PATH, cb));
}

Routine RealmItemIcon::StartLoadIcon(std::string path, OnClickCallback cb) {
  ResourceManager& resources = ResourceManager::instance();
  if (isItemType) {
    const auto icon = co_await resources.StartLoadObject<ItemIconUI>(path, &object());
    if (!icon) co_return;
    icon->Setup(*itemData, -1, false);
    imageIcon = &icon->object();
  } else {
    const auto icon = co_await resources.StartLoadObject<WeaponIconUI>(path, &object());
    if (!icon) co_return;
    icon->Setup(*weaponData, 0, false, false, true);
    imageIcon = &icon->object();
  }
  m_cb = cb;
}

void RealmItemIcon::ClearImageObj() {
  if (!imageIcon) return;
  imageIcon->Destroy();
  imageIcon = nullptr;
  m_cb = {};
}

void RealmItemIcon::OnBtnPressDown() {
  if (isDown) return;
  isDown = true;
  if (!m_cb) return;
  // A reused slot may still hold the pointer of the other kind, so isItemType is asked first.
  // Weapons show a fixed text as their description.
  if (isItemType && itemData) return m_cb(true, itemData->name, itemData->des, idx);
  if (weaponData) m_cb(true, weaponData->name, L("COMMON_MSG_WEAPON"), idx);
}

void RealmItemIcon::OnBtnPressUp() {
  isDown = false;
  if (m_cb) m_cb(false, "", "", idx);
}

// Rounds to the nearest line: an advance of 600 gives 1.46 and so 1 line, 620 gives 1.51 and so 2.
int RewardInfoLines(float advance) { return static_cast<int>(std::floor(advance / DESC_HEIGHT_CUT + 0.5f)); }

int RewardInfoLines(const Text& text, std::string_view desc) {
  float advance = 0;
  for (const char32_t character : DecodeUtf8(desc)) advance += text.Advance(character);
  return RewardInfoLines(advance);
}

// Two lines give a height of 90 + 46 * 2 = 182; the width is fixed.
Vec2 RewardInfoSize(int lines) { return {DESC_WIDTH, DESC_HEIGHT + DESC_HEIGHT_ADD * static_cast<float>(lines)}; }

}  // namespace ilyra
