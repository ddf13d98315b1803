// Builds every table of content/ and follows each thing that a row names: another row, a text id or a resource.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/data/ilyra_define_asset.h"
#include "game/data/table_catalog.h"
#include "game/data/tables/area_table.h"
#include "game/data/tables/chapter_table.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/chest_table.h"
#include "game/data/tables/dialog_table.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/data/tables/exchange_table.h"
#include "game/data/tables/flag_table.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/index_dialog_table.h"
#include "game/data/tables/index_set_table.h"
#include "game/data/tables/interval_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/map_table.h"
#include "game/data/tables/mob_group_table.h"
#include "game/data/tables/mob_stats_table.h"
#include "game/data/tables/mob_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/realm_table.h"
#include "game/data/tables/section_table.h"
#include "game/data/tables/shop_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/data/weighted_draw.h"
#include "game/framework/tables/localization_table.h"
#include "platform/common/layered_assets.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

// An id cell of -1 says that the row refers to nothing. Only the checks that go through
// ExpectRowOrNone accept it; an id of 0 is looked up like any other.
constexpr int kNone = -1;

// GoogleTest makes a new fixture for each test, so the tables, textIds and missingResources start
// afresh every time and one test cannot hide a gap from the next.
class TableContent : public testing::Test {
 protected:
  // The localization table has to come first, because the localizer of each later build looks its
  // texts up in it. A fatal assertion inside Build leaves only Build, so HasFailure is what stops
  // the test here. It is asked after the loop, which lets one run report every table that is
  // missing or does not parse.
  void SetUp() override {
    Build(TableType::Of<LocalizationTable>());
    ASSERT_FALSE(HasFailure());
    for (const TableType& type : AllTables()) Build(type);
    ASSERT_FALSE(HasFailure());
  }

  // Build files each table under type.name, so T::TABLE_NAME must be the same string. An absent
  // table throws from at(), and a table of another type throws from the cast; neither yields a
  // null.
  template <class T>
  const T& Get() const {
    return dynamic_cast<const T&>(*tables.at(std::string(T::TABLE_NAME)));
  }

  // Runs the check on each row, so that a failure names the table and the row.
  template <class T>
  void ForEach(const std::function<void(const typename T::Row&)>& check) const {
    // The number is the position in listTableData, counted from 1. For a table that sorts or
    // filters this list, as FlagTable does, it is not the position in the resource.
    int number = 0;
    for (const auto* row : Get<T>().listTableData) {
      SCOPED_TRACE(fmt::format("{}, row {}", T::TABLE_NAME, ++number));
      check(*row);
    }
    // When two rows share a key, the list keeps both while the dictionary keeps the later one: the
    // ids 1, 2, 1 give three rows but two entries. A table whose dictionary holds several rows per
    // key, such as DialogTable, would not pass this comparison.
    EXPECT_EQ(Get<T>().dicTableData.size(), Get<T>().listTableData.size()) << T::TABLE_NAME << " repeats a key";
  }

  // A miss does not end the test, so one run shows all the broken references, each with the trace
  // of the row that ForEach was visiting.
  template <class T>
  void ExpectRow(typename T::Key key) const {
    EXPECT_TRUE(Get<T>().Find(key)) << T::TABLE_NAME << " has no row " << key;
  }
  template <class T>
  void ExpectRowOrNone(int key) const {
    if (key != kNone) ExpectRow<T>(key);
  }

  // References name a dropGroupId, which several rows can share, so the lookup goes by group and
  // not by the key of a row.
  void ExpectDropGroup(int id) const {
    EXPECT_TRUE(Get<DropgroupTable>().GetDropgroupData(id)) << "there is no drop group " << id;
  }
  // FIELD_EMPTY stands for no dialog. Any other category must lead to a script, which is a list of
  // rows and not a single one.
  void ExpectDialog(const std::string& category) const {
    if (category == TableBase::FIELD_EMPTY) return;
    EXPECT_TRUE(Get<DialogTable>().FindScript(category)) << "there is no dialog " << category;
  }
  // A card is checked twice, because its id has to be an item and a partner at once: card 7 needs
  // a row 7 in both tables. The id of any further type is not looked at.
  void ExpectReward(DropgroupType type, int id) const {
    if (type == DropgroupType::weapon) ExpectRow<WeaponTable>(id);
    if (type == DropgroupType::item || type == DropgroupType::card) ExpectRow<ItemTable>(id);
    if (type == DropgroupType::card) ExpectRow<PartnerTable>(id);
  }
  // The two arrays run in parallel: ids[i] is read according to types[i].
  void ExpectRewards(const std::array<DropgroupType, 3>& types, const std::array<int, 3>& ids) const {
    for (size_t i = 0; i < types.size(); ++i) ExpectReward(types[i], ids[i]);
  }
  // Serves both sides of an exchange, the goods and their costs. Types other than weapon and item
  // pass without a lookup.
  void ExpectGoods(ExchangeType type, int id) const {
    if (type == ExchangeType::weapon) ExpectRow<WeaponTable>(id);
    if (type == ExchangeType::item) ExpectRow<ItemTable>(id);
  }
  // Collects a missing path and does not fail by itself, so a test that calls this must check
  // missingResources at its end. The set names a path once, however many rows use it.
  void ExpectResource(const std::string& folder, const std::string& name) {
    if (name != TableBase::FIELD_EMPTY && !assets.Exists(folder + name)) missingResources.insert(folder + name);
  }

  LogCapture log;
  LayeredAssets assets{{"content"}};
  std::set<std::string> missingResources;
  // The ids that were looked up while each table was built.
  std::map<std::string, std::set<std::string>> textIds;

 private:
  // A TableError becomes a test failure that carries the parser's message, so SetUp can go on to
  // the next table. Other exceptions pass through and end the test.
  void Build(const TableType& type) {
    const auto file = assets.Read(type.ResourcePath());
    ASSERT_TRUE(file) << type.ResourcePath() << " is missing";
    // The id is noted before the lookup, so ids without a text are kept too. Such an id then
    // stands in for its text, which lets the build go on and leaves the report to the test of the
    // text ids.
    const Localizer localizer = [&](const std::string& id) {
      textIds[type.name].insert(id);
      const LocalizationData* text = Get<LocalizationTable>().Find(id);
      return text ? text->english : id;
    };
    try {
      tables[type.name] = type.Build(*file->bytes, localizer);
    } catch (const TableError& error) {
      ADD_FAILURE() << file->name << ": " << error.what();
    }
  }

  std::map<std::string, std::unique_ptr<TableBase>> tables;
};

TEST_F(TableContent, TheCatalogueKnowsEveryTableAndWhichOfThemHoldLocalizedText) {
  for (const std::string& path : assets.List()) {
    // The localization table is skipped, since SetUp builds it directly through TableType::Of.
    if (!path.starts_with("Table/") || path == "Table/localization") continue;
    // The name is what follows the slash, so "Table/item" is looked up as "item".
    EXPECT_TRUE(FindTableType(path.substr(path.find('/') + 1))) << path;
  }
  // SetUp has filled textIds by now, with an entry for each table that asked for a text while it
  // was built. The count of exactly 1 catches a table left out of LocalizedTables as well as one
  // listed twice.
  for (const auto& [table, ids] : textIds) {
    EXPECT_EQ(std::ranges::count(LocalizedTables(), table, &TableType::name), 1) << table;
  }
}

TEST_F(TableContent, TheTuningConstantsParse) {
  const auto file = assets.Read("IlyraDefineAsset");
  ASSERT_TRUE(file);
  const IlyraDefineAsset tuning = IlyraDefineAsset::Parse(*file->bytes);
  // These ids stand outside the tables, so no ForEach reaches them. They go through ExpectRow, so
  // -1 is refused here.
  for (const int id : {tuning.Tutiroal_Attack_AreaID, tuning.Tutiroal_Realm_AreaID, tuning.Tutiroal_FreeSkolm_AreaID}) {
    ExpectRow<AreaTable>(id);
  }
}

TEST_F(TableContent, EveryTextIdHasItsTextInSixLanguages) {
  // The names of these two tables are added by hand and must be in textIds before the loop below
  // reads it. The keys serve only to label a failure.
  ForEach<PlatinumTrialTable>([&](auto& trial) { textIds["platinumTrial"].insert(trial.name); });
  ForEach<PlatinumTrialRewardTable>([&](auto& reward) { textIds["platinumTrial_reward"].insert(reward.name); });
  for (const auto& [table, ids] : textIds) {
    for (const std::string& id : ids) {
      EXPECT_TRUE(id == TableBase::FIELD_EMPTY || Get<LocalizationTable>().Find(id))
          << table << " names the text " << id;
    }
  }
  ForEach<LocalizationTable>([](const LocalizationData& text) {
    for (const auto* cell :
         {&text.chinese_tw, &text.chinese_cn, &text.japanese, &text.english, &text.korean, &text.spanish}) {
      EXPECT_FALSE(cell->empty()) << text.id;
      // A failed lookup falls back to the id, so a text equal to its id could not be told from a
      // missing one.
      EXPECT_NE(*cell, text.id) << "a text shows its id";
    }
    // A word of English left in a language of another script is a text nobody translated; short marks such as
    // "BGM" or "OK" read the same everywhere.
    const auto letters = std::ranges::count_if(text.english, [](unsigned char c) { return std::isalpha(c); });
    // Spanish is left out, as it shares the Latin script and a word may rightly be the same in
    // both. Digits and signs are not counted: "BGM 2" has three letters and passes, "Item" has
    // four and is compared.
    for (const auto* cell : {&text.chinese_tw, &text.chinese_cn, &text.japanese, &text.korean}) {
      if (letters > 3) EXPECT_NE(*cell, text.english) << text.id << " is left in English";
    }
  });
}

TEST_F(TableContent, AreasLeadToMobsThatExist) {
  ForEach<AreaTable>([&](const AreaData& area) {
    // The total weight is checked, not just the presence of rows, because a group whose rows all
    // weigh 0 has nothing to draw. The weights 0 and 5 are fine together.
    EXPECT_GT(TotalWeight(Get<MobGroupTable>().GetAllMobGroupData(area.mobgroup), &MobGroupData::weight), 0);
    EXPECT_GT(area.wave, 0);
    // With minLv above maxLv the loop below would run zero times and check nothing. An area from 3
    // to 5 needs stats for the levels 3, 4 and 5.
    EXPECT_LE(area.minLv, area.maxLv);
    for (int level = area.minLv; level <= area.maxLv; ++level) ExpectRow<MobStatsTable>(level);
    ExpectDialog(area.dialog_category_before);
    ExpectDialog(area.dialog_category_after);
  });
  ForEach<MapTable>([&](const MapData& map) {
    ExpectRowOrNone<MapTable>(map.reqMapId);
    // The first area of a map is stored in the map's row and also follows from the area table; the
    // two have to agree.
    EXPECT_EQ(Get<AreaTable>().GetFirstAreaGroupAreaID(map.mapid), map.areaid);
    for (const int id : map.itemids) ExpectRowOrNone<ItemTable>(id);
  });
  ForEach<MobGroupTable>([&](auto& entry) { ExpectRow<MobTable>(entry.mobid); });
  ForEach<MobTable>([&](const MobData& mob) {
    for (const int id : mob.dropGroupId) ExpectDropGroup(id);
    for (const int id : mob.dropGroupIdFirst) ExpectDropGroup(id);
  });
  ForEach<IntervalTable>([&](const IntervalData& interval) {
    // Position 0 of the array belongs to one star. With the values 0, 50, 0 only two stars need a
    // realm, since an entry of 0 asks for none.
    for (int star = 1; star <= std::ssize(interval.star); ++star) {
      EXPECT_TRUE(interval.star[star - 1] == 0 || !Get<RealmTable>().GetRealmDataList(star).empty())
          << star << " stars";
    }
  });
  ForEach<RealmTable>([&](auto& realm) { ExpectRow<AreaTable>(realm.areaId); });
  ForEach<PlatinumTrialTable>([&](auto& trial) { ExpectRow<AreaTable>(trial.areaId); });
  ForEach<GodRealmTable>([&](const GodRealmData& realm) {
    ExpectRow<AreaTable>(realm.areaId);
    // reqType decides which table reqId points into: a map, or for every other type another god
    // realm. In both cases -1 means no requirement.
    realm.reqType == GodRealmReqType::mapId ? ExpectRowOrNone<MapTable>(realm.reqId)
                                            : ExpectRowOrNone<GodRealmTable>(realm.reqId);
  });
}

TEST_F(TableContent, RewardsAndPricesAreThingsThatExist) {
  ForEach<DropgroupTable>([&](auto& drop) { ExpectReward(drop.type, drop.itemId); });
  ForEach<RealmTable>([&](auto& realm) { ExpectRewards(realm.types, realm.ids); });
  ForEach<GodRealmTable>([&](auto& realm) { ExpectRewards(realm.types, realm.ids); });
  ForEach<RankRewardTable>([&](auto& reward) { ExpectRewards(reward.types, reward.itemids); });
  ForEach<PlatinumTrialRewardTable>([&](auto& reward) { ExpectRewards(reward.types, reward.itemids); });
  ForEach<ChestTable>([&](auto& reward) { ExpectRow<ItemTable>(reward.itemId); });
  ForEach<ItemTable>([&](const ItemData& item) {
    // For a random item, value is the id of a drop group. In the other categories it is not a
    // reference that this test follows.
    if (item.category == ItemCategory::random) ExpectDropGroup(item.value);
  });
  ForEach<ExchangeTable>([&](const ExchangeData& offer) {
    ExpectGoods(offer.type, offer.itemid);
    for (const ExchangeCost& cost : offer.Costs()) ExpectGoods(cost.type, cost.itemid);
  });
  ForEach<WeaponTable>([&](const WeaponData& weapon) {
    // Every level that the weapon can reach needs its stats, up to and including maxlevel.
    for (int level = 1; level <= weapon.maxlevel; ++level) ExpectRow<WeaponStatTable>(level);
    ExpectRowOrNone<WeaponTable>(weapon.limitWeaponId);
    for (const int id : {weapon.limitItemId1, weapon.limitItemId2, weapon.limitItemId3}) ExpectRowOrNone<ItemTable>(id);
    for (const int id : weapon.undoDropGroupId) ExpectDropGroup(id);
  });
}

TEST_F(TableContent, TheHeroineAndHerPartnersHaveTheRowsThatTheyGrowInto) {
  EXPECT_TRUE(Get<CharacterTable>().FindLevel(CharacterID::Ilyra, 1));
  ForEach<CharacterTable>([&](const CharacterData& level) {
    // A price of 0 marks the last level. Any other price promises a next one: if level 1 costs 8,
    // level 2 must have a row for the same character.
    EXPECT_TRUE(level.lvupsp == 0 || Get<CharacterTable>().FindLevel(level.characterID, level.level + 1));
  });
  for (int slot = 0; slot < 4; ++slot) {
    const auto rows = Get<SkillTable>().GetSkillDataList(CharacterID::Ilyra, slot);
    // This has to be fatal, because front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), SkillTable::MAX_SKILL_RUNE) << "skill " << slot;
    // The first row of a slot must be the one that unlocks the skill itself.
    EXPECT_EQ(rows.front(), Get<SkillTable>().GetUnlockSkillData(CharacterID::Ilyra, slot)) << "skill " << slot;
  }
  ForEach<PartnerTable>([&](const PartnerData& partner) {
    ExpectRow<ItemTable>(partner.cardid);
    // Ranks 0 and 1 are checked for every partner, and further ones up to the later of the two
    // skill ranks: with 3 and 5 the loop covers 0 to 5. GetPartnerAtk answers -1 when it has no
    // value.
    for (int rank = 0; rank <= std::max({1, partner.skill1getrank, partner.skill2getrank}); ++rank) {
      EXPECT_NE(Get<PartnerRankupTable>().GetPartnerAtk(rank, partner.star), -1) << "rank " << rank;
    }
  });
}

TEST_F(TableContent, StoriesAndLooksAreUnlockedByThingsThatExist) {
  ForEach<SectionTable>([&](const SectionData& section) {
    ExpectRow<ChapterTable>(section.chapterId);
    ExpectDialog(section.dialog);
    // Only a partner requirement is followed here; reqId is not checked for other types.
    if (section.reqType == SectionReqType::partnerId) ExpectRow<PartnerTable>(section.reqId);
  });
  EXPECT_TRUE(Get<IndexSetTable>().GetDefaultChara());
  EXPECT_TRUE(Get<IndexSetTable>().GetDefaultBg());
  ForEach<IndexSetTable>([&](const IndexSetData& look) {
    // Any requirement other than a map is read as a partner id, and -1 passes in both cases.
    look.reqType == IndexSetReqType::mapId ? ExpectRowOrNone<MapTable>(look.reqId)
                                           : ExpectRowOrNone<PartnerTable>(look.reqId);
    ExpectRowOrNone<AreaTable>(look.autoSwitchByAreaId);
  });
  ForEach<IndexDialogTable>([&](auto& line) { ExpectRow<IndexSetTable>(line.indexSetId); });
}

TEST_F(TableContent, EveryResourceThatARowNamesExists) {
  ForEach<AreaTable>([&](const AreaData& area) {
    ExpectResource("BattleBG/", area.background);
    ExpectResource("BGM/", area.bgmName);
  });
  ForEach<MapTable>([&](auto& map) { ExpectResource("MainStoryBanner/", map.banner); });
  ForEach<MobTable>([&](auto& mob) { ExpectResource("Battle/", mob.model); });
  ForEach<ItemTable>([&](auto& item) { ExpectResource("ItemIcon/", item.icon); });
  ForEach<ChestTable>([&](auto& reward) { ExpectResource("BattlePartner/", reward.prefab); });
  ForEach<FlagTable>([&](auto& flag) { ExpectResource("Flag/", flag.icon); });
  ForEach<SkillTable>([&](auto& skill) { ExpectResource("SkillUnlockIcon/", skill.skill_icon); });
  ForEach<ShopTable>([&](auto& offer) { ExpectResource("Banner/", offer.banner); });
  ForEach<RealmTable>([&](auto& realm) { ExpectResource("Battle/", realm.bossModel); });
  ForEach<PlatinumTrialTable>([&](auto& trial) { ExpectResource("RankingTrialBanner/", trial.banner); });
  ForEach<PlatinumTrialRewardTable>([&](auto& reward) { ExpectResource("RankingTreasure/", reward.icon); });
  ForEach<RankRewardTable>([&](auto& reward) { ExpectResource("RankingIcon/", reward.icon); });
  ForEach<WeaponTable>([&](const WeaponData& weapon) {
    ExpectResource("WeaponIcon/", weapon.icon);
    // The icon "sword" needs "WeaponIcon/sword" and "WeaponIcon_S/sword_S". With the suffix the
    // name no longer equals FIELD_EMPTY, so this line demands a resource even from a weapon
    // without an icon.
    ExpectResource("WeaponIcon_S/", weapon.icon + "_S");
    // The icon cell counts only when the weapon has that skill.
    if (weapon.skill1type != WeaponSkillType::none) ExpectResource("WeaponSkillIcon/", weapon.skill1icon);
    if (weapon.skill2type != WeaponSkillType::none) ExpectResource("WeaponSkillIcon/", weapon.skill2icon);
  });
  ForEach<PartnerTable>([&](const PartnerData& partner) {
    ExpectResource("BattlePartner/", partner.model);
    ExpectResource("PartnerIcon/", partner.icon);
    ExpectResource("PartnerSkillIcon/", partner.skill1icon);
    ExpectResource("PartnerSkillIcon/", partner.skill2icon);
    ExpectResource("Tachie/", partner.tachie);
  });
  ForEach<GodRealmTable>([&](const GodRealmData& realm) {
    ExpectResource("MainStoryBanner/", realm.bg);
    ExpectResource("CharaCut/", realm.chara);
    ExpectResource("Battle/", realm.bossModel);
  });
  ForEach<ChapterTable>([&](const ChapterData& chapter) {
    ExpectResource("MainStoryBanner/", chapter.banner);
    ExpectResource("CharaCut/", chapter.chara);
  });
  ForEach<IndexSetTable>([&](const IndexSetData& look) {
    // A look is either a portrait or a background, and the same columns lead to different folders
    // for each. Music is checked for backgrounds only.
    ExpectResource(look.IsPortrait() ? "PartnerIcon/" : "LocationIcon/", look.icon);
    ExpectResource(look.IsPortrait() ? "Tachie/" : "BattleBG/", look.image);
    if (!look.IsPortrait()) ExpectResource("BGM/", look.bgm);
  });

  // Maps a script command to the folder in which its value0 is searched. A command that is neither
  // here nor LOAD_TACHIE names no resource for this test.
  const std::map<std::string, std::string> folderOfCommand = {
      {"LOAD_BG", "BattleBG/"}, {"LOAD_SPRITE", "Dialog/"}, {"SET_BGM", "BGM/"}, {"PLAY_SOUNDFX", "SoundFX/"}};
  // The dictionary maps a category to its script, so two loops replace ForEach and no row is
  // traced.
  for (const auto& [category, script] : Get<DialogTable>().dicTableData) {
    for (const DialogData* row : script) {
      if (folderOfCommand.contains(row->type)) ExpectResource(folderOfCommand.at(row->type), row->value0);
      if (row->type != "LOAD_TACHIE") continue;
      // One command can name up to five pictures; cells that hold FIELD_EMPTY are skipped by
      // ExpectResource.
      for (const auto& name : {row->value0, row->value1, row->value2, row->value3, row->value4})
        ExpectResource("Tachie/", name);
    }
  }

  // The only assertion about resources, placed last so that its message lists all the gaps
  // together.
  EXPECT_TRUE(missingResources.empty()) << fmt::format("missing: {}", fmt::join(missingResources, " "));
}

}  // namespace
}  // namespace ilyra
