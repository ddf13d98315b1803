#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ilyra {

// An owned weapon. A blank one, all zero, stands for an empty slot.
struct IlyraEquipData {
  bool IsBlank() const { return uid == 0; }
  bool operator==(const IlyraEquipData&) const = default;

  int64_t uid = 0;
  int id = 0;
  int level = 0;
  int exp = 0;
};

// What the record keeps of one playable character.
struct IlyraCharacterData {
  static constexpr int MAX_EQUIP_SET = 5;
  static constexpr int MAX_EQUIP_SOLT = 5;
  static constexpr int MAX_SKILL_SOLT = 4;

  // Weapon uids by slot, 0 for an empty one.
  using EquipSet = std::array<int64_t, MAX_EQUIP_SOLT>;

  const EquipSet& CurrentEquipList() const { return equipListSet.at(CurrentEquipListIndex); }
  EquipSet& CurrentEquipList() { return equipListSet.at(CurrentEquipListIndex); }
  bool IsInAnySet(int64_t uid) const;

  // These give copies, blank for an empty slot or a weapon that is no longer owned. To change a weapon, go through
  // `IlyraPlayerData::FindWeapon`.
  std::vector<IlyraEquipData> GetEquipDataList() const;
  std::vector<IlyraEquipData> GetAllSetEquipDataList() const;
  // Nothing for an index that is no slot.
  std::optional<IlyraEquipData> GetEquipData(int index) const;

  // Moves the weapon into that slot of the selected set; uid 0 empties the slot.
  void SetEquip(int slot, int64_t uid);
  // `slot` gets what `oldslot` held, and `oldslot` gets `uid`.
  void SwitchEquip(int oldslot, int slot, int64_t uid);

  bool operator==(const IlyraCharacterData&) const = default;

  int Level = 1;
  int Exp = 0;
  int CurrentEquipListIndex = 0;
  std::array<EquipSet, MAX_EQUIP_SET> equipListSet{};
  // By skill slot: the equipped skill row (0 for none), and the highest rune level announced so far.
  std::array<int, MAX_SKILL_SOLT> CurrentSkillRuneList{};
  std::array<int, MAX_SKILL_SOLT> CurrentSkillRuneUnlockList{};
};

}  // namespace ilyra
