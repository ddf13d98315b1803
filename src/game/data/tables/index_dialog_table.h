#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A line that a portrait of the home screen can speak.
struct IndexDialogData {
  void Read(const TableRow& row);

  int id = 0;
  int indexSetId = 0;
  int reqAreaId = 0;
  int weight = 0;
  std::string text;  // FIELD_EMPTY when nothing is said.
  std::string anim_mouth_speak;
  std::string anim_mouth;
  std::string anim_eye;
};

class IndexDialogTable : public Table<IndexDialogData, &IndexDialogData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "indexDialog";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_INDEXSETID = "indexSetId";
  static constexpr std::string_view FIELD_REQAREAID = "reqAreaId";
  static constexpr std::string_view FIELD_WEIGHT = "weight";
  static constexpr std::string_view FIELD_TEXT = "text";
  static constexpr std::string_view FIELD_ANIM_MOUTH_SPEAK = "anim_mouth_speak";
  static constexpr std::string_view FIELD_ANIM_MOUTH = "anim_mouth";
  static constexpr std::string_view FIELD_ANIM_EYE = "anim_eye";

  IndexDialogTable() : Table("IndexDialog") {}

  // The portrait's lines that the player has come far enough to hear.
  Rows GetSelectDialogDataList(int indexSetId) const;
};

}  // namespace ilyra
