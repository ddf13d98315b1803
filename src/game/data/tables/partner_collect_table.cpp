#include "game/data/tables/partner_collect_table.h"

namespace ilyra {

void PartnerCollectData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("rank", rank);
  row.Read("value", value);
  row.Read("rewardViolet", rewardViolet);
}

const PartnerCollectData* PartnerCollectTable::GetPartnerCollectData(int id) const { return Find(id); }

}  // namespace ilyra
