#include "game/data/tables/partner_table.h"

namespace ilyra {

void PartnerData::Read(const TableRow& row) {
  row.Read("cardid", cardid);
  row.Read("name", dataName);
  name = row.Localized("name");
  row.Read("model", model);
  row.Read("icon", icon);
  row.Read("star", star);
  row.Read("element", element);
  row.Read("atkmod", atkmod);
  row.Read("atkpen", atkpen);
  skill1name = row.Localized("skill1name");
  skill1des = row.Localized("skill1des");
  row.Read("skill1icon", skill1icon);
  row.Read("skill1type", skill1type);
  row.Read("skill1value", skill1value);
  row.Read("skill1getrank", skill1getrank);
  skill2name = row.Localized("skill2name");
  skill2des = row.Localized("skill2des");
  row.Read("skill2icon", skill2icon);
  row.Read("skill2type", skill2type);
  row.Read("skill2value", skill2value);
  row.Read("skill2getrank", skill2getrank);
  row.Read("visible", visible);
  row.Read("order", order);
  sourceDes = row.Localized("sourceDes");
  row.Read("tachie", tachie);
}

PartnerTable::Rows PartnerTable::GetVisablePartnerData() const {
  return Where([](const PartnerData& partner) { return partner.visible == 1; });
}

PartnerTable::Rows PartnerTable::GetPartberDataByRank(int star) const {
  return Where([&](const PartnerData& partner) { return partner.visible == 1 && partner.star == star; });
}

}  // namespace ilyra
