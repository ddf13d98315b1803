/*
 * Turns rows of the partner table into records and filters the records for display. Shown texts go
 * through Localized as the row is read, while numbers and asset names are taken as they stand.
 * Both filters return rows of the table itself, so the mutable fields of a partner are shared by
 * all who hold it.
 */
#include "game/data/tables/partner_table.h"

namespace ilyra {

void PartnerData::Read(const TableRow& row) {
  row.Read(PartnerTable::FIELD_CARDID, cardid);
  // The name column is read twice: dataName keeps the raw text id and name gets the text that
  // belongs to it.
  row.Read(PartnerTable::FIELD_NAME, dataName);
  name = row.Localized(PartnerTable::FIELD_NAME);
  row.Read(PartnerTable::FIELD_MODEL, model);
  row.Read(PartnerTable::FIELD_ICON, icon);
  row.Read(PartnerTable::FIELD_STAR, star);
  row.Read(PartnerTable::FIELD_ELEMENT, element);
  row.Read(PartnerTable::FIELD_ATKMOD, atkmod);
  row.Read(PartnerTable::FIELD_ATKPEN, atkpen);
  skill1name = row.Localized(PartnerTable::FIELD_SKILL1NAME);
  skill1des = row.Localized(PartnerTable::FIELD_SKILL1DES);
  row.Read(PartnerTable::FIELD_SKILL1ICON, skill1icon);
  row.Read(PartnerTable::FIELD_SKILL1TYPE, skill1type);
  row.Read(PartnerTable::FIELD_SKILL1VALUE, skill1value);
  row.Read(PartnerTable::FIELD_SKILL1GETRANK, skill1getrank);
  skill2name = row.Localized(PartnerTable::FIELD_SKILL2NAME);
  skill2des = row.Localized(PartnerTable::FIELD_SKILL2DES);
  row.Read(PartnerTable::FIELD_SKILL2ICON, skill2icon);
  row.Read(PartnerTable::FIELD_SKILL2TYPE, skill2type);
  row.Read(PartnerTable::FIELD_SKILL2VALUE, skill2value);
  row.Read(PartnerTable::FIELD_SKILL2GETRANK, skill2getrank);
  row.Read(PartnerTable::FIELD_VISIBLE, visible);
  row.Read(PartnerTable::FIELD_ORDER, order);
  sourceDes = row.Localized(PartnerTable::FIELD_SOURCEDES);
  row.Read(PartnerTable::FIELD_TACHIE, tachie);
}

PartnerTable::Rows PartnerTable::GetVisablePartnerData() const {
  return Where([](const PartnerData& partner) { return partner.visible == 1; });
}

// The argument is compared with star, not with battleRank.
PartnerTable::Rows PartnerTable::GetPartberDataByRank(int star) const {
  return Where([&](const PartnerData& partner) { return partner.visible == 1 && partner.star == star; });
}

}  // namespace ilyra
