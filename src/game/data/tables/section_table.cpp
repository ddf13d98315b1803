/*
 * Loads the sections of the story replay and lists those of one chapter.
 */
#include "game/data/tables/section_table.h"

namespace ilyra {

void SectionData::Read(const TableRow& row) {
  row.Read(SectionTable::FIELD_ID, id);
  row.Read(SectionTable::FIELD_DIALOG, dialog);
  row.Read(SectionTable::FIELD_CHAPTERID, chapterId);
  row.Read(SectionTable::FIELD_TITLE, title);
  name = row.Localized(SectionTable::FIELD_NAME);
  row.Read(SectionTable::FIELD_REQTYPE, reqType);
  row.Read(SectionTable::FIELD_REQID, reqId);
  row.Read(SectionTable::FIELD_REQVALUE, reqValue);
  unlockText = row.Localized(SectionTable::FIELD_UNLOCKTEXT);

  // Has to follow the reads of title and reqType. Only with partnerId does title hold a text id to
  // translate; otherwise the column's text stays as it is.
  if (reqType == SectionReqType::partnerId) title = row.Localize(title);
}

SectionTable::Rows SectionTable::GetSectionDataList(int chapterId) const {
  return Where([&](const SectionData& section) { return section.chapterId == chapterId; });
}

}  // namespace ilyra
