/*
 * Fills a collection milestone from its table row and looks milestones up by id, with null where
 * no row has the id.
 */
#include "game/data/tables/partner_collect_table.h"

namespace ilyra {

void PartnerCollectData::Read(const TableRow& row) {
  row.Read(PartnerCollectTable::FIELD_ID, id);
  row.Read(PartnerCollectTable::FIELD_RANK, rank);
  row.Read(PartnerCollectTable::FIELD_VALUE, value);
  row.Read(PartnerCollectTable::FIELD_REWARDVIOLET, rewardViolet);
}

const PartnerCollectData* PartnerCollectTable::GetPartnerCollectData(int id) const { return Find(id); }

}  // namespace ilyra
