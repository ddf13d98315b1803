// The saves from the middle and the end of the campaign that the monkey scripts start from. They are written here, by
// the record's own operations and from the tables, so that they stay saves the game itself could have made. After a
// change to the tables or the record's form, `ILYRA_WRITE_SAVES=1 build/dev/bin/test_startup` writes them anew.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/enum_names.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/record/record_repair.h"
#include "game/data/record/save_text.h"
#include "game/data/table_catalog.h"
#include "game/data/tables/area_table.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/map_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/realm_table.h"
#include "game/data/tables/section_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_state.h"
#include "platform/common/file_operations.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// How far a player has come.
struct Progress {
  std::string_view file;
  int lastClearedMap;
  int level;
  int partners;    // The first ones of the table.
  int weaponStar;  // Every weapon up to this star.
  int realms;
  int godRealms;  // Cleared, by id.
  int64_t sp, violet;
  int itemCount;  // Of each item that is no currency or card.
  std::vector<TUTORIAL_STATE> tutorialsLeft;
};

const Progress kProgress[] = {
    {"tests/play/monkey/middle.sav",
     3,
     21,
     4,
     2,
     1,
     0,
     20'000,
     300,
     6,
     {TUTORIAL_STATE::PLATINUM_TRIAL, TUTORIAL_STATE::PLATINUM_TRIAL_RANK}},
    {"tests/play/monkey/late.sav", 6, 40, 7, 4, 3, 3, 400'000, 2'500, 40, {}},
};

constexpr int kFirstCard = 701, kLastCard = 713;
constexpr int kCurrencies = 2;  // SP and Violet are items 1 and 2.
constexpr int64_t kRealmStays = 24 * 3600;

template <class Table>
const Table& Loaded() {
  const Table* table = LoadedTable<Table>();
  if (!table) throw std::runtime_error(fmt::format("the table {} is not loaded", Table::TABLE_NAME));
  return *table;
}

Routine LoadTables(bool* isDone) {
  for (const TableType& table : AllTables()) co_await TableManager::instance().EnsureLoaded(table);
  *isDone = true;
}

void Advance(IlyraPlayerData& player, const Progress& progress) {
  player.isClearPrologue = true;
  int lastArea = 0;
  for (const MapData* map : Loaded<MapTable>().listTableData) {
    if (map->mapid > progress.lastClearedMap) continue;
    player.SaveClearMap(map->mapid);
  }
  for (const AreaData* area : Loaded<AreaTable>().listTableData) {
    if (area->mapid <= progress.lastClearedMap) lastArea = std::max(lastArea, area->areaid);
  }
  player.ClearAreaMaxId = lastArea;
  player.CurrentAreaID = player.LastAreaID = lastArea + 1;
  player.AddSP(progress.sp);
  player.AddViolet(progress.violet);
  // The heroine's first battle gave the record the BP maximum of the tuning, and BP has had the time to fill up.
  player.UpdateBpMax();
  player.UpdateBP(player.BP_MAX - player.BP);

  IlyraCharacterData& heroine = *player.GetCharacterData(CharacterID::Ilyra);
  heroine.Level = progress.level;
  for (const SkillData* skill : Loaded<SkillTable>().listTableData) {
    if (skill->character != CharacterID::Ilyra || skill->unlocklv > progress.level) continue;
    int& equipped = heroine.CurrentSkillRuneList.at(skill->skillid);
    if (equipped == 0) equipped = skill->id;
    int& announced = heroine.CurrentSkillRuneUnlockList.at(skill->skillid);
    announced = std::max(announced, skill->unlocklv);
  }

  std::vector<std::pair<int, int64_t>> weaponsByStar;
  for (const WeaponData* weapon : Loaded<WeaponTable>().listTableData) {
    if (weapon->star > progress.weaponStar) continue;
    const int64_t uid = player.AddWeapon(weapon->id);
    player.FindWeapon(uid)->level = std::max(1, weapon->maxlevel / 2);
    weaponsByStar.emplace_back(weapon->star, uid);
  }
  std::ranges::stable_sort(weaponsByStar, std::greater{}, &std::pair<int, int64_t>::first);
  for (int slot = 0; slot < IlyraCharacterData::MAX_EQUIP_SOLT && slot < std::ssize(weaponsByStar); ++slot) {
    heroine.SetEquip(slot, weaponsByStar[slot].second);
  }

  std::vector<const PartnerData*> partners;
  for (const PartnerData* partner : Loaded<PartnerTable>().listTableData) {
    if (partner->visible == 1 && partner->cardid != kLastCard) partners.push_back(partner);
  }
  std::ranges::sort(partners, {}, &PartnerData::order);
  partners.resize(std::min<size_t>(partners.size(), progress.partners));
  for (const PartnerData* partner : partners) player.UnlockPartner(partner->cardid);
  if (!partners.empty()) player.CurrentPartnerID = partners.front()->cardid;

  for (const ItemData* item : Loaded<ItemTable>().listTableData) {
    if (item->id > kCurrencies && (item->id < kFirstCard || item->id > kLastCard))
      player.AddItemCount(item->id, progress.itemCount);
  }

  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  for (const RealmData* realm : Loaded<RealmTable>().listTableData) {
    if (std::ssize(player.ListRealmId) == progress.realms) break;
    player.ListRealmId.push_back(realm->id);
    player.ListRealmRemainTime.push_back(now + kRealmStays);
  }
  for (const GodRealmData* god : Loaded<GodRealmTable>().listTableData) {
    if (god->id <= progress.godRealms) player.ClearGodRealm |= int64_t{1} << (god->id % 64);
  }

  for (const SectionData* section : Loaded<SectionTable>().listTableData) {
    if (IsMainStory(section->dialog) && section->chapterId <= progress.lastClearedMap) {
      player.AddListReadedStoryID(section->dialog);
    }
  }
  for (const EnumMember& tutorial : EnumMembers<TUTORIAL_STATE>()) {
    if (std::ranges::count(progress.tutorialsLeft, static_cast<TUTORIAL_STATE>(tutorial.value)) == 0) {
      player.ListTutorialFlag.push_back(tutorial.value);
    }
  }
}

class ProgressSaves : public GameTest {
 protected:
  void LoadEveryTable() {
    bool isDone = false;
    StartRoutine(LoadTables(&isDone));
    ASSERT_TRUE(RunUntil([&] { return isDone; }, 30));
  }
};

// Without ILYRA_WRITE_SAVES it checks that each file is still a save as the record writes it, with nothing that a load
// would mend or that the tables don't have.
TEST_F(ProgressSaves, AreSavesThatTheRecordWritesFromTheTables) {
  const bool writes = std::getenv("ILYRA_WRITE_SAVES") != nullptr;
  for (const Progress& progress : kProgress) {
    SCOPED_TRACE(progress.file);
    headless.common.files.Delete("game.sav");
    StartWithoutScene();
    LoadEveryTable();
    if (writes) {
      IlyraPlayerData::LoadFromStorage();
      Advance(IlyraPlayerData::instance(), progress);
      ASSERT_FALSE(ReplaceFile(progress.file, IlyraPlayerData::SaveToStorage(false).value()));
    }

    const std::string text = ReadFile(progress.file).value_or("");
    const std::optional<ParsedSave> save = ParseSaveText(text);
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->wasMended);
    EXPECT_EQ(WriteSaveText(save->record), text) << "ILYRA_WRITE_SAVES=1 writes it anew";
    PlayerRecord fitted = save->record;
    EXPECT_FALSE(MendRecord(fitted, RecordTables::Loaded()));
    EXPECT_TRUE(save->record.isClearPrologue);
    EXPECT_EQ(save->record.ClearAreaMaxId + 1, save->record.CurrentAreaID);
    EXPECT_EQ(save->record.BP_MAX, IlyraDefineAsset::instance().bpMax);
  }
}

}  // namespace
}  // namespace ilyra
