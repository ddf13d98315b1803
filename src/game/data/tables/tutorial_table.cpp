#include "game/data/tables/tutorial_table.h"

namespace ilyra {

void TutorialData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("targetname", targetname);
  row.Read("arrow", arrow);
  row.Read("arrowPosition", arrowPosition);
  row.Read("windowPosition", windowsPosition);
  text = row.Localized("text");
}

}  // namespace ilyra
