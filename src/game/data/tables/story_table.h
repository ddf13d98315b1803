#pragma once

#include "game/data/character_id.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

// An entry of the older story browser.
struct StoryData {
  void Read(const TableRow& row);

  std::string id;  // "main_<chapter>_...", or a character's name in lower case and more.
  std::string name;
  std::string description;
  std::string lock_type;  // Whose level opens it: "ilyra_level".
  int lock_value = 0;
  std::string icon;
  std::string reward;

  mutable bool isLock = false;
};

class StoryTable : public Table<StoryData, &StoryData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "story";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_DESCRIPTION = "description";
  static constexpr std::string_view FIELD_LOCK_TYPE = "lock_type";
  static constexpr std::string_view FIELD_LOCK_VALUE = "lock_value";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_REWARD = "reward";
  static constexpr int kEveryChapter = -1;

  StoryTable() : Table("StoryTable") {}

  Rows GetMainStory(int chapter) const;
  // A character's own stories; for NONE, everybody's.
  Rows GetSubStory(CharacterID character) const;
  // The first unread main story, with `isLock` set while the heroine is below its level.
  const StoryData* GetLastMainStory() const;
  // In the order in which they were read.
  Rows GetReadedSubStory(CharacterID character) const;
  // The first unread story of the character whose level has been reached.
  const StoryData* GetLastSubStory(CharacterID character) const;
};

}  // namespace ilyra
