#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(ChapterTab, main, sub);

// A chapter of the story replay.
struct ChapterData {
  void Read(const TableRow& row);

  int id = 0;
  std::string title;
  std::string name;
  int order = 0;
  int visible = 0;  // Any value but 1 hides the chapter.
  ChapterTab tab{};
  std::string unlockText;  // May be empty.
  std::string banner;      // Below "MainStoryBanner/".
  std::string chara;       // Below "CharaCut/".
};

class ChapterTable : public Table<ChapterData, &ChapterData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "chapter";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_TITLE = "title";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_ORDER = "order";
  static constexpr std::string_view FIELD_VISIBLE = "visible";
  static constexpr std::string_view FIELD_TAB = "tab";
  static constexpr std::string_view FIELD_UNLOCKTEXT = "unlockText";
  static constexpr std::string_view FIELD_BANNER = "banner";
  static constexpr std::string_view FIELD_CHARA = "chara";
  using Tab = ChapterTab;

  ChapterTable() : Table("Chapter") {}

  // The visible chapters of a tab.
  Rows GetChapterDataList(Tab tab) const;
};

}  // namespace ilyra
