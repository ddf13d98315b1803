#include "game/framework/tables/localization_table.h"

namespace ilyra {

void LocalizationData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("chinese_tw", chinese_tw);
  row.Read("chinese_cn", chinese_cn);
  row.Read("japanese", japanese);
  row.Read("english", english);
  row.Read("korean", korean);
  row.Read("spanish", spanish);
}

}  // namespace ilyra
