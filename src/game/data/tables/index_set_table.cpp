/*
 * Reads the looks of the home screen and selects them by type or by the area that switches to
 * them. Portraits and backgrounds share one table, so the type decides which columns are read and
 * which rows are listed.
 */
#include "game/data/tables/index_set_table.h"

namespace ilyra {

void IndexSetData::Read(const TableRow& row) {
  row.Read(IndexSetTable::FIELD_ID, id);
  name = row.Localized(IndexSetTable::FIELD_NAME);
  row.Read(IndexSetTable::FIELD_ORDER, order);
  row.Read(IndexSetTable::FIELD_VISIBLE, visible);
  row.Read(IndexSetTable::FIELD_TYPE, type);
  row.Read(IndexSetTable::FIELD_REQTYPE, reqType);
  row.Read(IndexSetTable::FIELD_REQID, reqId);
  row.Read(IndexSetTable::FIELD_AUTOSWITCHBYAREAID, autoSwitchByAreaId);
  row.Read(IndexSetTable::FIELD_ICON, icon);
  row.Read(IndexSetTable::FIELD_IMAGE, image);

  // Needs the type read above. The field that is skipped keeps its default: no offset for a
  // background, no music for a portrait.
  if (IsPortrait()) {
    row.Read(IndexSetTable::FIELD_IMAGEOFFSET, imageOffset);
  } else {
    row.Read(IndexSetTable::FIELD_BGM, bgm);
  }
}

IndexSetTable::Rows IndexSetTable::GetDataList(IndexSetType type) const {
  // Each default type stands just before the type that it is the default of.
  const auto defaultType = static_cast<IndexSetType>(static_cast<int>(type) - 1);
  // Pass only chara or background: defaultBg would bring in chara, the type before it.
  Rows looks = Where([&](const IndexSetData& look) { return look.type == type || look.type == defaultType; });
  std::ranges::stable_sort(looks, {}, &IndexSetData::order);
  return looks;
}

const IndexSetData* IndexSetTable::GetDefaultChara() const {
  return First([](const IndexSetData& look) { return look.type == IndexSetType::defaultChara; });
}

const IndexSetData* IndexSetTable::GetDefaultBg() const {
  return First([](const IndexSetData& look) { return look.type == IndexSetType::defaultBg; });
}

IndexSetTable::Rows IndexSetTable::GetAutoSwitchDataList(int areaId) const {
  // Matches the area exactly, so a look set for area 10 is not listed for area 11.
  return Where([&](const IndexSetData& look) { return look.autoSwitchByAreaId == areaId; });
}

}  // namespace ilyra
