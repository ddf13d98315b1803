#include "game/data/tables/index_set_table.h"

namespace ilyra {

void IndexSetData::Read(const TableRow& row) {
  row.Read("id", id);
  name = row.Localized("name");
  row.Read("order", order);
  row.Read("visible", visible);
  row.Read("type", type);
  row.Read("reqType", reqType);
  row.Read("reqId", reqId);
  row.Read("autoSwitchByAreaId", autoSwitchByAreaId);
  row.Read("icon", icon);
  row.Read("image", image);

  if (IsPortrait()) {
    row.Read("imageOffset", imageOffset);
  } else {
    row.Read("bgm", bgm);
  }
}

IndexSetTable::Rows IndexSetTable::GetDataList(IndexSetType type) const {
  // Each default type stands just before the type that it is the default of.
  const auto defaultType = static_cast<IndexSetType>(static_cast<int>(type) - 1);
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
  return Where([&](const IndexSetData& look) { return look.autoSwitchByAreaId == areaId; });
}

}  // namespace ilyra
