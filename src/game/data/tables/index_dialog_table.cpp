#include "game/data/tables/index_dialog_table.h"

#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

void IndexDialogData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("indexSetId", indexSetId);
  row.Read("reqAreaId", reqAreaId);
  row.Read("weight", weight);
  text = row.Localized("text");
  row.Read("anim_mouth_speak", anim_mouth_speak);
  row.Read("anim_mouth", anim_mouth);
  row.Read("anim_eye", anim_eye);
}

IndexDialogTable::Rows IndexDialogTable::GetSelectDialogDataList(int indexSetId) const {
  const int reachedAreaId = IlyraPlayerData::instance().ClearAreaMaxId;
  return Where(
      [&](const IndexDialogData& line) { return line.indexSetId == indexSetId && line.reqAreaId <= reachedAreaId; });
}

}  // namespace ilyra
