#include "game/data/tables/chapter_table.h"

namespace ilyra {

void ChapterData::Read(const TableRow& row) {
  row.Read("id", id);
  title = row.Localized("title");
  name = row.Localized("name");
  row.Read("order", order);
  row.Read("visible", visible);
  row.Read("tab", tab);
  row.Read("unlockText", unlockText);
  row.Read("banner", banner);
  row.Read("chara", chara);

  if (!unlockText.empty()) unlockText = row.Localize(unlockText);
}

ChapterTable::Rows ChapterTable::GetChapterDataList(Tab tab) const {
  return Where([&](const ChapterData& chapter) { return chapter.visible == 1 && chapter.tab == tab; });
}

}  // namespace ilyra
