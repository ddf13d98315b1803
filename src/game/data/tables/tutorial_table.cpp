/*
 * Fills one tutorial step from its table row, taking the text through the row's localized lookup
 * and the other columns as stored.
 */
#include "game/data/tables/tutorial_table.h"

namespace ilyra {

void TutorialData::Read(const TableRow& row) {
  row.Read(TutorialTable::FIELD_ID, id);
  row.Read(TutorialTable::FIELD_TARGETNAME, targetname);
  row.Read(TutorialTable::FIELD_ARROW, arrow);
  row.Read(TutorialTable::FIELD_ARROWPOSITION, arrowPosition);
  row.Read(TutorialTable::FIELD_WINDOWPOSITION, windowsPosition);
  text = row.Localized(TutorialTable::FIELD_TEXT);
}

}  // namespace ilyra
