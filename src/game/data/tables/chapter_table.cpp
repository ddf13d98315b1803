/*
 * Fills the chapters of the story replay, with their texts resolved for the language while a row
 * is read, and picks the visible ones of a tab.
 */
#include "game/data/tables/chapter_table.h"

namespace ilyra {

void ChapterData::Read(const TableRow& row) {
  row.Read(ChapterTable::FIELD_ID, id);
  title = row.Localized(ChapterTable::FIELD_TITLE);
  name = row.Localized(ChapterTable::FIELD_NAME);
  row.Read(ChapterTable::FIELD_ORDER, order);
  row.Read(ChapterTable::FIELD_VISIBLE, visible);
  row.Read(ChapterTable::FIELD_TAB, tab);
  row.Read(ChapterTable::FIELD_UNLOCKTEXT, unlockText);
  row.Read(ChapterTable::FIELD_BANNER, banner);
  row.Read(ChapterTable::FIELD_CHARA, chara);

  // The cell holds the key of a text, which is replaced by the text itself; an empty cell stays
  // empty without a lookup.
  if (!unlockText.empty()) unlockText = row.Localize(unlockText);
}

ChapterTable::Rows ChapterTable::GetChapterDataList(Tab tab) const {
  return Where([&](const ChapterData& chapter) { return chapter.visible == 1 && chapter.tab == tab; });
}

}  // namespace ilyra
