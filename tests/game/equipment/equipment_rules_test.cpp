#include <gmock/gmock.h>

#include "game/equipment/bag/bag_sorting.h"
#include "game/equipment/chests/chest_draw.h"
#include "game/equipment/weapons/weapon_info_widgets.h"
#include "game/equipment/weapons/weapon_rules.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

// Builds a table from rows of cells.
template <class T>
void Build(T& table, const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
  static const Localizer kAsWritten = [](const std::string& id) { return id; };
  std::string text = "{";
  for (size_t i = 0; i < rows.size(); ++i) {
    text += fmt::format("{}\"{}\": {{", i ? "," : "", i + 1);
    for (size_t c = 0; c < rows[i].size(); ++c) {
      text += fmt::format("{}\"{}\": \"{}\"", c ? "," : "", rows[i][c].first, rows[i][c].second);
    }
    text += "}";
  }
  table.Setup(ParseTableRows(text + "}", kAsWritten));
}

// Holds the button from empty until the level rises, or until the SP is gone; tells on which tick it rose and what
// came back.
struct Hold {
  int levelTick = 0;
  int overExp = 0;
  int64_t spLeft = 0;
};
Hold HoldUntilLevelUp(int need, int64_t sp) {
  int exp = 0;
  float pressTime = 0;
  for (int tick = 1; tick < 1000; ++tick) {
    pressTime += 0.1f;
    const EnhanceTick step = StepEnhance(exp, sp, need, GetUpgradSpRule(need, pressTime));
    exp = step.exp;
    sp = step.sp;
    if (step.levelUp) return {tick, step.overExp, sp + step.overExp};
    if (step.outOfSp) return {-tick, 0, sp};
  }
  return {};
}

TEST(WeaponRules, TheHoldSpeedsUpInStepsAndALevelRisesTheTickAfterTheBarIsOverfull) {
  EXPECT_EQ(GetUpgradSpRule(60, 0.1f), 2);
  EXPECT_EQ(GetUpgradSpRule(60, 3.1f), 2);     // 60 / 2.5 x 0.1 = 2.4
  EXPECT_EQ(GetUpgradSpRule(600, 3.1f), 24);   // a step of speed after every 3 s...
  EXPECT_EQ(GetUpgradSpRule(600, 12.5f), 60);  // ...down to 1 s a level
  EXPECT_EQ(GetUpgradSpRule(600, 40), 60);
  EXPECT_EQ(GetUpgradSpRule(5, 0.1f), 1);  // never less than 1

  const struct {
    int need;
    int64_t sp;
    int levelTick, overExp;
  } cases[] = {
      {60, 100000, 32, 4},  // full after 30 ticks, 62 is not above 62, 64 is
      {60, 60, 31, 0},      // full after 30 ticks; the 31st finds no SP and rises with nothing over
      {5, 100000, 7, 2},
  };
  for (const auto& c : cases) {
    const Hold hold = HoldUntilLevelUp(c.need, c.sp);
    EXPECT_EQ(hold.levelTick, c.levelTick) << c.need << " " << c.sp;
    EXPECT_EQ(hold.overExp, c.overExp) << c.need << " " << c.sp;
    // A level costs its need exactly.
    EXPECT_EQ(hold.spLeft, c.sp - c.need) << c.need << " " << c.sp;
  }
}

TEST(WeaponRules, DismantlingGivesBackSixtyPercentOfTheLevelsAndNothingBelowAThousand) {
  const auto table = [](std::vector<int> costs) {
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    for (size_t i = 0; i < costs.size(); ++i) {
      rows.push_back({{"level", std::to_string(i + 1)}, {"atk", "1"}, {"sp", std::to_string(costs[i])}});
    }
    auto stats = std::make_unique<WeaponStatTable>();
    Build(*stats, rows);
    return stats;
  };
  EXPECT_EQ(DismantlingRefund(*table({1000}), 1), 600);
  EXPECT_EQ(DismantlingRefund(*table({1000, 667}), 2), 1000);  // 1000.2 in single precision
  EXPECT_EQ(DismantlingRefund(*table({1000, 666}), 2), 999);
  // The row of the weapon's own level counts; the levels above it don't.
  EXPECT_EQ(DismantlingRefund(*table({10, 20, 30}), 2), 18);
  // A level that the table lacks gives nothing, and the others still count.
  EXPECT_EQ(DismantlingRefund(*table({1000, 0, 700}), 4), 1020);
}

TEST(WeaponInfo, ASkillBoxShowsElevenUnitsThenDotsAndDropsTheBackslashesOfWhatItCuts) {
  const std::pair<const char*, const char*> cases[] = {
      {"Exactly 11.", "Exactly 11."},
      {"Twelve units", "Twelve unit..."},
      {"a\\nb", "a\\nb"},                        // short: kept as written
      {"Line\\none and more", "Linenone a..."},  // the pair within the first eleven
      {"火属性の攻撃が5%上がる。先頭の武器", "火属性の攻撃が5%上が..."},
  };
  for (const auto& [description, shown] : cases) EXPECT_EQ(WeaponSkillDesc::CutDescription(description), shown);
}

TEST(BagSorting, EachOrderSortsByItsKeysAndALowOrderIsItsHighOrderTurnedRound) {
  WeaponData plain, rare, evolved;
  plain.star = 1, rare.star = 5, evolved.star = 2, evolved.limitLv = 2;
  // In the order of acquisition: a and e are alike in every key.
  const std::vector<BagEquipData> owned{
      {{1, 0, 5}, &plain, 10}, {{2, 0, 3}, &rare, 30}, {{3, 0, 9}, &evolved, 20}, {{4, 0, 5}, &plain, 10}};
  const auto order = [&](SortingType type) {
    std::vector<BagEquipData> weapons = owned;
    SortBagEquipData(weapons, type);
    std::vector<int64_t> uids;
    for (const BagEquipData& w : weapons) uids.push_back(w.ilyraEquipData.uid);
    return uids;
  };
  EXPECT_THAT(order(SortingType::LV_HIGH), ElementsAre(3, 1, 4, 2));
  EXPECT_THAT(order(SortingType::LV_LOW), ElementsAre(2, 4, 1, 3));
  EXPECT_THAT(order(SortingType::ATK_HIGH), ElementsAre(2, 3, 1, 4));
  EXPECT_THAT(order(SortingType::EVO_HIGH), ElementsAre(3, 1, 4, 2));
  EXPECT_THAT(order(SortingType::RARE_HIGH), ElementsAre(2, 3, 1, 4));
  EXPECT_THAT(order(SortingType::RARE_LOW), ElementsAre(4, 1, 3, 2));
  EXPECT_EQ(SortingTypeFromStored(7), SortingType::RARE_LOW);
  EXPECT_EQ(SortingTypeFromStored(8), SortingType::LV_HIGH);
  EXPECT_EQ(SortingTypeFromStored(-1), SortingType::LV_HIGH);
}

class ChestRows {
 public:
  // Each row as rank:weight, with a P for a protected one.
  explicit ChestRows(std::initializer_list<std::string_view> rows) {
    std::vector<std::vector<std::pair<std::string, std::string>>> text;
    int id = 0;
    for (const std::string_view row : rows) {
      const size_t colon = row.find(':');
      const bool isProtected = row.ends_with('P');
      text.push_back({{"id", std::to_string(++id)},
                      {"groupId", "1"},
                      {"rank", std::string(row.substr(0, colon))},
                      {"protect", isProtected ? "True" : "False"},
                      {"itemId", "701"},
                      {"prefab", "verindra"},
                      {"count", "1"},
                      {"weight", std::string(row.substr(colon + 1, row.size() - colon - 1 - isProtected))},
                      {"showPreview", "False"}});
    }
    Build(table, text);
  }
  ChestTable table;
};

TEST(ChestDraw, EveryTwentiethDrawComesFromTheProtectedRowsAndTheTutorialsFreeDrawToo) {
  const ChestRows chest{"3:45", "5:6P", "4:32", "5:6P"};
  const struct {
    bool isTutorial;
    int counted;
    size_t poolSize;
    bool isPity;
  } cases[] = {{false, 0, 4, false}, {false, 18, 4, false}, {false, 19, 2, true}, {true, 3, 2, false}};
  for (const auto& c : cases) {
    const ChestPool pool = ChestDrawPool(chest.table, 1, c.isTutorial, c.counted, 20);
    EXPECT_EQ(pool.rows.size(), c.poolSize) << c.counted;
    EXPECT_EQ(pool.isPity, c.isPity) << c.counted;
    for (const ChestData* row : pool.rows) EXPECT_TRUE(!c.poolSize || c.poolSize == 4 || row->protect);
  }
}

TEST(ChestDraw, RatesReadInWholePercentWithHalvesGoingUp) {
  const ChestRows shares{"5:57", "4:600", "3:343"};
  const ChestTable::Rows group = shares.table.GetChestGroupList(1);
  EXPECT_EQ(ChestRankRate(group, 5), 6);
  EXPECT_EQ(ChestRankRate(group, 4), 60);
  EXPECT_EQ(ChestRankRate(group, 2), 0);
  EXPECT_FLOAT_EQ(ChestRowRate(group, *group[0]), 5.7f);

  const ChestRows eighth{"5:1", "4:7"};
  EXPECT_EQ(ChestRankRate(eighth.table.GetChestGroupList(1), 5), 13);
  const ChestRows thirds{"5:1", "4:1", "3:1"};
  const ChestTable::Rows even = thirds.table.GetChestGroupList(1);
  for (const int rank : {5, 4, 3}) EXPECT_EQ(ChestRankRate(even, rank), 33);
  EXPECT_EQ(fmt::format("{:.3f}", ChestRowRate(even, *even[0])), "33.333");
}

}  // namespace
}  // namespace ilyra
