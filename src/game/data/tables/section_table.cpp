#include "game/data/tables/section_table.h"

namespace ilyra {

void SectionData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("dialog", dialog);
  row.Read("chapterId", chapterId);
  row.Read("title", title);
  name = row.Localized("name");
  row.Read("reqType", reqType);
  row.Read("reqId", reqId);
  row.Read("reqValue", reqValue);
  unlockText = row.Localized("unlockText");

  if (reqType == SectionReqType::partnerId) title = row.Localize(title);
}

SectionTable::Rows SectionTable::GetSectionDataList(int chapterId) const {
  return Where([&](const SectionData& section) { return section.chapterId == chapterId; });
}

}  // namespace ilyra
