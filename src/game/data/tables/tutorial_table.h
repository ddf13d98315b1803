#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(TutorialArrowType, none, up, down, left, right);

// What one step of a tutorial shows.
struct TutorialData {
  void Read(const TableRow& row);

  int id = 0;
  std::string targetname;  // The object whose button the step waits for; may be empty.
  TutorialArrowType arrow{};
  Vec2 arrowPosition{0, 0};
  Vec2 windowsPosition{0, 0};
  std::string text;
};

class TutorialTable : public Table<TutorialData, &TutorialData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "tutorial";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_TARGETNAME = "targetname";
  static constexpr std::string_view FIELD_ARROW = "arrow";
  static constexpr std::string_view FIELD_ARROWPOSITION = "arrowPosition";
  static constexpr std::string_view FIELD_WINDOWPOSITION = "windowPosition";
  static constexpr std::string_view FIELD_TEXT = "text";
  using ArrowType = TutorialArrowType;

  TutorialTable() : Table("TutorialTable") {}
};

}  // namespace ilyra
