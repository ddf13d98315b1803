/*
 * Loads the stories, sorts them into main and side stories by their id, and finds the next one to
 * read. Whether a story is open depends on the player's record: lock_type names the character
 * whose level counts, and lock_value is the level needed. What has been read also comes from that
 * record, so results change as the player goes on.
 */
#include "game/data/tables/story_table.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {
namespace {

std::string WordOf(CharacterID character) { return ToLower(EnumName(character)); }

// Compares lock_type with each playable character's lower-case name plus "_level", so
// "ilyra_level" gives Ilyra. NONE means that no such character matches.
CharacterID WhoseLevelOpens(const StoryData& story) {
  for (const CharacterID character : kPlayableCharacters) {
    if (story.lock_type == WordOf(character) + "_level") return character;
  }
  return CharacterID::NONE;
}

// A character without data counts as not having reached the level.
bool IsLevelReached(const StoryData& story, CharacterID character) {
  const IlyraCharacterData* data = IlyraPlayerData::instance().GetCharacterData(character);
  return data && data->Level >= story.lock_value;
}

// The chapter is the second piece of the id: "a_3_1" belongs to chapter 3, and an id without an
// underscore to no chapter.
bool IsInChapter(const StoryData& story, int chapter) {
  const auto pieces = Split(story.id, '_');
  return pieces.size() > 1 && ParseNumber<int>(pieces[1]) == chapter;
}

}  // namespace

void StoryData::Read(const TableRow& row) {
  row.Read(StoryTable::FIELD_ID, id);
  row.Read(StoryTable::FIELD_NAME, name);
  row.Read(StoryTable::FIELD_DESCRIPTION, description);
  row.Read(StoryTable::FIELD_LOCK_TYPE, lock_type);
  row.Read(StoryTable::FIELD_LOCK_VALUE, lock_value);
  row.Read(StoryTable::FIELD_ICON, icon);
  row.Read(StoryTable::FIELD_REWARD, reward);
}

StoryTable::Rows StoryTable::GetMainStory(int chapter) const {
  return Where([&](const StoryData& story) {
    return IsMainStory(story.id) && (chapter == kEveryChapter || IsInChapter(story, chapter));
  });
}

// A character who isn't playable, such as NONE, stands for everyone and gets all side stories.
// Otherwise the id has to begin with the character's lower-case name.
StoryTable::Rows StoryTable::GetSubStory(CharacterID character) const {
  if (!IsPlayable(character)) return Where([](const StoryData& story) { return !IsMainStory(story.id); });
  const std::string word = WordOf(character);
  return Where([&](const StoryData& story) { return story.id.starts_with(word); });
}

const StoryData* StoryTable::GetLastMainStory() const {
  for (const StoryData* story : GetMainStory(kEveryChapter)) {
    if (IlyraPlayerData::instance().HasReadStory(story->id)) continue;
    if (WhoseLevelOpens(*story) == CharacterID::Ilyra) {
      // A locked story is returned too, with isLock brought up to date first, unlike in
      // GetLastSubStory, which passes over locked ones.
      story->isLock = !IsLevelReached(*story, CharacterID::Ilyra);
      return story;
    }
    Log::Error("GetLastMainStory: error lock_type={}", story->lock_type);
  }
  return nullptr;
}

// The result follows the order of the player's reading list, not that of the table; ids outside
// the character's side stories are dropped.
StoryTable::Rows StoryTable::GetReadedSubStory(CharacterID character) const {
  const Rows stories = GetSubStory(character);
  Rows read;
  for (const std::string& id : IlyraPlayerData::instance().ListReadedStoryID) {
    const auto story = std::ranges::find(stories, id, &StoryData::id);
    if (story != stories.end()) read.push_back(*story);
  }
  return read;
}

const StoryData* StoryTable::GetLastSubStory(CharacterID character) const {
  for (const StoryData* story : GetSubStory(character)) {
    if (IlyraPlayerData::instance().HasReadStory(story->id)) continue;
    const CharacterID opener = WhoseLevelOpens(*story);
    if (opener == CharacterID::NONE) Log::Error("GetLastSubStory: error lock_type={}", story->lock_type);
    // The level checked is that of the character named in lock_type, who need not be the one asked
    // for. An unread story still out of reach doesn't end the search, so a later one may be
    // returned.
    if (IsLevelReached(*story, opener)) return story;
  }
  return nullptr;
}

}  // namespace ilyra
