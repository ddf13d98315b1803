#pragma once

#include "engine/core/callback.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {

// A reward slot of the realm and god-realm windows. Holding it shows what the reward is.
class RealmItemIcon : public Component {
  ILYRA_COMPONENT(RealmItemIcon, Component);

 public:
  // (shown, name, description, slot index)
  using OnClickCallback = Callback<bool, std::string, std::string, int>;

  void Setup(const ItemData& item, OnClickCallback cb);
  void Setup(const WeaponData& weapon, OnClickCallback cb);
  void ClearImageObj();
  Object* ImageIcon() const { return imageIcon.get(); }

  int idx = 0;

 private:
  Routine StartLoadIcon(std::string path, OnClickCallback cb);
  void OnBtnPressDown();
  void OnBtnPressUp();

  OnClickCallback m_cb;
  Ref<Object> imageIcon;
  bool isItemType = false;
  const ItemData* itemData = nullptr;
  const WeaponData* weaponData = nullptr;
  bool isDown = false;
};

// How many lines a reward's description takes in the info window, counted by width: of the whole text's glyph
// advances, or of a description in that text's font.
int RewardInfoLines(float advance);
int RewardInfoLines(const Text& text, std::string_view desc);
// The info window's size for that many lines.
Vec2 RewardInfoSize(int lines);

}  // namespace ilyra
