#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(SectionReqType, read, partnerId);

// One scene of a chapter of the story replay.
struct SectionData {
  void Read(const TableRow& row);

  int id = 0;
  std::string dialog;  // The category that it replays.
  int chapterId = 0;
  std::string title;
  std::string name;
  SectionReqType reqType{};
  int reqId = 0;     // A partner's card id.
  int reqValue = 0;  // The partner's rank that opens the section.
  std::string unlockText;
};

class SectionTable : public Table<SectionData, &SectionData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "section";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_DIALOG = "dialog";
  static constexpr std::string_view FIELD_CHAPTERID = "chapterId";
  static constexpr std::string_view FIELD_TITLE = "title";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_REQTYPE = "reqType";
  static constexpr std::string_view FIELD_REQID = "reqId";
  static constexpr std::string_view FIELD_REQVALUE = "reqValue";
  static constexpr std::string_view FIELD_UNLOCKTEXT = "unlockText";
  using ReqType = SectionReqType;

  SectionTable() : Table("Section") {}

  Rows GetSectionDataList(int chapterId) const;
};

}  // namespace ilyra
