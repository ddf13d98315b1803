/*
 * Exercises tables together with the state around them: the TableManager cache, the player's
 * record, the captured log and the callbacks in DataHooks. Loading is a routine, so Finish drives
 * it to its end before a test looks at the cache. The tests of drawing, levelling and unlocking
 * skip the loading and get hand-written rows from GivenTable.
 */
#include "game/data/data_fixture.h"
#include "game/data/data_hooks.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/data/tables/mob_stats_table.h"
#include "game/data/tables/skill_table.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Tables : public DataFixture {
 protected:
  void Finish(Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
  }
  static TableManager& manager() { return TableManager::instance(); }
};

TEST_F(Tables, RowsOutliveAReloadOfTheirTable) {
  Finish(manager().StartLoadTable<MobStatsTable>());
  const MobStatsData* before = FindRow<MobStatsTable>(1);
  ASSERT_TRUE(before);
  // A second load is answered from the cache, which the unchanged row address below proves.
  Finish(manager().StartLoadTable<MobStatsTable>());
  EXPECT_TRUE(log.Has("StartLoadTable: table has loaded to cache, tableName=mob_stats"));
  EXPECT_EQ(FindRow<MobStatsTable>(1), before);

  Finish(manager().StartReloadTable<MobStatsTable>());
  // The old row is still alive, so the new one cannot have reused its address. Reading before->hp
  // afterwards relies on the manager keeping replaced rows.
  EXPECT_NE(FindRow<MobStatsTable>(1), before);
  EXPECT_EQ(FindRow<MobStatsTable>(1)->hp, before->hp);
  // A cached table that is asked for as another type gives null.
  EXPECT_EQ(manager().GetLoadedTable<SkillTable>("mob_stats"), nullptr);
}

TEST_F(Tables, AMissingOrBadTableEndsItsLoadAndIsNotCached) {
  Finish(manager().StartLoadTable<MobStatsTable>("nowhere"));
  EXPECT_TRUE(log.TakeError("LoadTable<T>: load error, tableName=nowhere"));
  // Empties the log, so that the exact list further down holds only the errors of the second load.
  log.TakeErrors();

  Finish(manager().StartLoadTable<MobStatsTable>("item"));
  // This lookup logs the fourth of the errors expected below, so it has to run before they are
  // taken.
  EXPECT_EQ(manager().GetLoadedTable<MobStatsTable>("item"), nullptr);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("LoadTable<T>: json parse error", HasSubstr("column \"level\": missing"),
                                            "StartLoadTable: load table failed, tableName_0=item",
                                            "GetLoadedTable<T>: can't get table in cache, tableName=item"));
}

TEST_F(Tables, TheFirstRowOfADropGroupDecidesHowItIsDrawn) {
  const auto drop = [](int id, int group, const char* category, int value) {
    return Cells{{"id", id}, {"dropGroupId", group}, {"category", category}, {"value", value}};
  };
  // Row 1 makes group 1 a "chances" group, so the weight of row 2 plays no part. In group 2 only
  // row 4 has weight, and group 3 has none and yields nothing.
  const auto& table =
      GivenTable<DropgroupTable>({drop(1, 1, "chances", 10000), drop(2, 1, "weight", 99), drop(3, 2, "weight", 0),
                                  drop(4, 2, "weight", 5), drop(5, 3, "weight", 0), drop(6, 4, "cardChances", 2500)},
                                 "type itemId count");
  const auto row = [](int id) { return Field(&DropgroupData::id, id); };
  for (int i = 0; i < 20; ++i) {
    // Results follow the order of the requested groups, and group 2 is drawn again when repeated.
    // The unknown group 9 logs an error and adds no entry.
    EXPECT_THAT(table.GetDropgroupDataListByDropGroupId({2, 9, 1, 3, 4, 2}, 4),
                ElementsAre(row(4), row(1), row(6), row(4)));
  }
  EXPECT_TRUE(log.TakeError("can't find DropgroupData, dropGroupId=9"));
}

TEST_F(Tables, ALevelWithoutAPriceIsTheLast) {
  // Level 3 has a row, yet level 2 is the last, because the missing price decides and not the
  // missing row.
  const auto& table =
      GivenTable<CharacterTable>({{{"level", 1}, {"lvupsp", 8}}, {{"level", 2}}, {{"level", 3}}},
                                 "id characterid name atk hp lvupsp matk cri crid CastSpd mpreg mp aspd");
  std::vector<int> reported;
  DataHooks::instance().logLevelup = [&](int level) { reported.push_back(level); };
  EXPECT_TRUE(table.LevelUpCharacter(CharacterID::Ilyra, 1));
  EXPECT_FALSE(table.LevelUpCharacter(CharacterID::Ilyra, 2));
  EXPECT_TRUE(log.TakeError("LevelUpCharacter: no next level"));
  EXPECT_EQ(record().GetCurrentCharacterData()->Level, 2);
  // The hook gets the level that was reached, and the refused call does not reach it.
  EXPECT_THAT(reported, ElementsAre(2));
}

TEST_F(Tables, EachSkillAndRuneIsAnnouncedOnceAndAChosenRuneStays) {
  const auto skill = [](int id, int slot, int level, const char* rune) {
    // The string_view makes this compare the text; two plain char pointers would compare
    // addresses.
    const char* effect = rune == std::string_view("none") ? "none" : "defense";
    return Cells{{"id", id}, {"skillid", slot}, {"unlocklv", level}, {"rune_type", rune}, {"rune_effect_type", effect}};
  };
  const auto& table = GivenTable<SkillTable>(
      {skill(1, 0, 1, "none"), skill(2, 0, 1, "fire"), skill(3, 0, 5, "water"), skill(4, 0, 10, "wind"),
       skill(5, 0, 11, "holy"), skill(6, 1, 3, "none")},
      "character skillname skill_des skill_icon anim power cost cd gcd rune_value rune_name rune_des slot bufficon");
  std::vector<int> announced;
  DataHooks& hooks = DataHooks::instance();
  // Both hooks write to one list, so it also shows the order between skills and runes.
  hooks.announceSkill = hooks.announceRune = [&](const SkillData& row) { announced.push_back(row.id); };
  IlyraCharacterData& heroine = *record().GetCurrentCharacterData();

  table.UpdateSkillUnlock();
  // At the starting level the slot takes row 1, the skill without a rune, and nothing is
  // announced, not even rune 2.
  EXPECT_THAT(heroine.CurrentSkillRuneList, ElementsAre(1, 0, 0, 0));
  EXPECT_TRUE(announced.empty());

  heroine.Level = 10;
  heroine.CurrentSkillRuneList[0] = 2;
  table.UpdateSkillUnlock();
  table.UpdateSkillUnlock();
  EXPECT_THAT(heroine.CurrentSkillRuneList, ElementsAre(2, 6, 0, 0));
  // Level 10 includes row 4 but not row 5, which needs 11. The order is that of the table: row 6
  // comes last though it unlocks at 3. The second update adds nothing, and the chosen rune 2 is
  // kept.
  EXPECT_THAT(announced, ElementsAre(3, 4, 6));
}

}  // namespace
}  // namespace ilyra
