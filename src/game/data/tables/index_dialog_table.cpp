/*
 * Reads the spoken lines and selects those that a portrait may use at the player's present
 * progress. The selection depends on the player's record as well as the table, so the same call
 * can give more lines later.
 */
#include "game/data/tables/index_dialog_table.h"

#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

void IndexDialogData::Read(const TableRow& row) {
  row.Read(IndexDialogTable::FIELD_ID, id);
  row.Read(IndexDialogTable::FIELD_INDEXSETID, indexSetId);
  row.Read(IndexDialogTable::FIELD_REQAREAID, reqAreaId);
  row.Read(IndexDialogTable::FIELD_WEIGHT, weight);
  text = row.Localized(IndexDialogTable::FIELD_TEXT);
  row.Read(IndexDialogTable::FIELD_ANIM_MOUTH_SPEAK, anim_mouth_speak);
  row.Read(IndexDialogTable::FIELD_ANIM_MOUTH, anim_mouth);
  row.Read(IndexDialogTable::FIELD_ANIM_EYE, anim_eye);
}

IndexDialogTable::Rows IndexDialogTable::GetSelectDialogDataList(int indexSetId) const {
  const int reachedAreaId = IlyraPlayerData::instance().ClearAreaMaxId;
  // The bound is inclusive: with 10 as the highest cleared area, a line that requires 10 is taken
  // and one that requires 11 is not. Weights are not applied here.
  return Where(
      [&](const IndexDialogData& line) { return line.indexSetId == indexSetId && line.reqAreaId <= reachedAreaId; });
}

}  // namespace ilyra
