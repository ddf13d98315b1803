/*
 * Manages which weapons sit in the slots of a character's equipment sets. The sets hold uids, and
 * the getters look each one up in the player's record, so a weapon's level and exp live in one
 * place.
 */
#include "game/data/record/ilyra_character_data.h"

#include <algorithm>

#include "game/data/record/ilyra_player_data.h"

namespace ilyra {
namespace {

bool IsSlot(int index) { return index >= 0 && index < IlyraCharacterData::MAX_EQUIP_SOLT; }

IlyraEquipData WeaponOrBlank(int64_t uid) {
  const IlyraEquipData* weapon = IlyraPlayerData::instance().FindWeapon(uid);
  return weapon ? *weapon : IlyraEquipData{};
}

}  // namespace

// Don't ask for uid 0: it matches any empty slot.
bool IlyraCharacterData::IsInAnySet(int64_t uid) const {
  return std::ranges::any_of(equipListSet, [uid](const EquipSet& set) { return std::ranges::count(set, uid) > 0; });
}

std::vector<IlyraEquipData> IlyraCharacterData::GetEquipDataList() const {
  std::vector<IlyraEquipData> weapons;
  for (const int64_t uid : CurrentEquipList()) weapons.push_back(WeaponOrBlank(uid));
  return weapons;
}

std::vector<IlyraEquipData> IlyraCharacterData::GetAllSetEquipDataList() const {
  std::vector<IlyraEquipData> weapons;
  for (const EquipSet& set : equipListSet) {
    for (const int64_t uid : set) weapons.push_back(WeaponOrBlank(uid));
  }
  return weapons;
}

std::optional<IlyraEquipData> IlyraCharacterData::GetEquipData(int index) const {
  if (!IsSlot(index)) return std::nullopt;
  return WeaponOrBlank(CurrentEquipList()[index]);
}

void IlyraCharacterData::SetEquip(int slot, int64_t uid) {
  if (!IsSlot(slot)) return;
  EquipSet& set = CurrentEquipList();
  // Clearing comes before writing, or a weapon put back into its own slot would vanish. With {7,
  // 0, 9, 0, 0}, putting 7 into slot 2 gives {0, 0, 7, 0, 0}.
  if (const auto held = std::ranges::find(set, uid); held != set.end()) *held = 0;
  set[slot] = uid;
}

void IlyraCharacterData::SwitchEquip(int oldslot, int slot, int64_t uid) {
  if (!IsSlot(oldslot) || !IsSlot(slot)) return;
  EquipSet& set = CurrentEquipList();
  // The uid that `slot` held is overwritten here, so a true swap needs the caller to pass it as
  // `uid`.
  set[slot] = set[oldslot];
  set[oldslot] = uid;
}

}  // namespace ilyra
