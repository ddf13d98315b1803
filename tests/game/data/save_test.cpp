#include <gmock/gmock.h>

#include <limits>

#include "game/data/record/save_store.h"
#include "game/data/record/save_text.h"
#include "platform/common/disk_files.h"
#include "platform/common/json_settings.h"
#include "platform/common/temporary_folder.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

PlayerRecord Parsed(std::string_view text) { return ParseSaveText(text).value().record; }

PlayerRecord RecordWithSp(int64_t sp) { return {.SP = sp}; }

TEST(SaveText, AFreshRecordIsWrittenKeyForKey) {
  const std::string character =
      R"({"Level":1,"Exp":0,"CurrentEquipListIndex":0,"equipListSet":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
      R"([0,0,0,0,0]],"CurrentSkillRuneList":[0,0,0,0],"CurrentSkillRuneUnlockList":[0,0,0,0],)"
      R"("CurrentEquipList":[0,0,0,0,0]})";
  const std::string text = WriteSaveText({});
  EXPECT_THAT(text, StartsWith(R"({"version":1,"PlayerID":"","SP":0,"BP":5,"BP_MAX":5,"BpRecoverTime":0,"Violet":0,)"
                               R"("isClearPrologue":false,"DicCharacterData":{"Ilyra":)" +
                               character + R"(,"Verindra":)"));
  EXPECT_THAT(text,
              HasSubstr(R"("CurrentIntervalInfo":[-1,-1,-1],"characterAutoRevertTp":0,"fairyHideTimeFactor":1.0,)"));
  EXPECT_THAT(text, EndsWith(R"("AlreadyUseAdsResurrection":false,"score":0})"));
}

TEST(SaveText, APlayedRecordComesBackExactly) {
  PlayerRecord record{.SP = std::numeric_limits<int64_t>::max(),
                      .ListReadedStoryID = {"main_1_1", "[{"},
                      .ListEquipData = {{639'000'000'000'000'001, 1010, 3, 7}},
                      .DicItemData = {{7, 3}, {101, 1}},
                      .ClearMap = std::numeric_limits<int64_t>::min() + 1,
                      .CurrentPartnerID = 701,
                      .ListPartnerData = {{701, 2}},
                      .ListRealmId = {4, 5},
                      .ListRealmRemainTime = {1'800'000'000},
                      .CurrentIntervalInfo = {2, 10, 30},
                      .fairyHideTimeFactor = 0.1f,
                      .chestCountList = {{1, 19}},
                      .RankId = "\"灯\"\n\\"};
  record.DicCharacterData[CharacterID::Darro].CurrentEquipListIndex = 4;
  record.DicCharacterData[CharacterID::Darro].equipListSet[4][1] = 639'000'000'000'000'001;

  const auto save = ParseSaveText(WriteSaveText(record));
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->record == record);
  EXPECT_FALSE(save->wasMended);
}

TEST(SaveText, WhatIsMissingNullShortOrUnknownLeavesTheFreshValues) {
  for (const char* text :
       {"{}", R"({"newKey":[1]})", R"({"ListEquipData":null,"DicCharacterData":null,"RankId":null})",
        R"({"CurrentIntervalInfo":[-1],"RankingScores":[],"ListPartnerData":[null]})",
        R"({"DicCharacterData":{"Ilyra":{"equipListSet":[[0],null],"CurrentEquipList":[9,9,9,9,9]}}})"}) {
    EXPECT_TRUE(Parsed(text) == PlayerRecord()) << text;
  }
}

TEST(SaveText, NonsenseIsMendedAndTheRestIsKept) {
  const auto save = ParseSaveText(R"({
    "SP": 1e30, "Violet": 77, "BP": -4, "bagSpace": "many", "CurrentCharacterID": 9, "CurrentPartnerID": 3,
    "LastOfflineRewardTime": -9223372036854775808, "DicItemData": {"7": 2, "8": -1, "x": 1},
    "DicCharacterData": {"Ilyra": {"Level": 12, "CurrentEquipListIndex": 5}},
    "ListEquipData": [{"uid": 1, "id": 10, "level": 0}, {"uid": 1, "id": 11, "level": 2}, 4],
    "ListPartnerData": [{"id": 701, "rank": 2}, {"id": 701, "rank": 1}],
    "ListRealmId": [1, 2, 3, 4], "ListRealmRemainTime": [50], "SelectRealmIdx": 2})");
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->wasMended);

  PlayerRecord expected{.SP = std::numeric_limits<int64_t>::max(),
                        .BP = 0,
                        .Violet = 77,
                        .ListEquipData = {{1, 10, 1, 0}, {2, 11, 2, 0}},
                        .DicItemData = {{7, 2}},
                        .ListPartnerData = {{701, 2}},
                        .ListRealmId = {1},
                        .ListRealmRemainTime = {50}};
  expected.DicCharacterData[CharacterID::Ilyra].Level = 12;
  EXPECT_EQ(WriteSaveText(save->record), WriteSaveText(expected));
}

class Store : public testing::Test {
 protected:
  struct Disk : FileOperations {
    ssize_t Write(int file, std::string_view bytes) override {
      errno = ENOSPC;
      return isFull ? -1 : FileOperations::Write(file, bytes);
    }
    int Sync(int /*file*/) override { return 0; }

    bool isFull = false;
  };

  LogCapture log;
  TemporaryFolder folder;
  Disk disk;
  DiskFiles files{folder.path(), disk};
  JsonSettings settings{files};
  SaveStore store{files, settings};
};

TEST_F(Store, AMissingFileStartsANewGameWhateverTheBackupHolds) {
  const std::string text = store.Save(RecordWithSp(9), true);
  EXPECT_EQ(files.Read("game.sav"), text);
  EXPECT_EQ(JsonSettings(files).GetString("IlyraPlayerDataKey"), text);

  files.Delete("game.sav");
  EXPECT_EQ(store.Load().SP, 0);
  EXPECT_EQ(files.Read("game.sav"), WriteSaveText({}));
}

TEST_F(Store, ADamagedFileIsKeptAndGivesWayToTheBackup) {
  const std::string good = store.Save(RecordWithSp(9), true);
  int copies = 0;
  for (const std::string& damaged :
       {std::string(), good.substr(0, 99), std::string("null"), std::string(R"({"version":[]})")}) {
    files.Replace("game.sav", damaged);
    EXPECT_EQ(store.Load().SP, 9) << damaged;
    const std::string copy = fmt::format("game.sav.kept-{}", ++copies);
    EXPECT_EQ(files.Read(copy), damaged);
    EXPECT_TRUE(log.Has(copy));
    EXPECT_EQ(files.Read("game.sav"), good);
  }
}

TEST_F(Store, WithoutABackupADamagedFileGivesANewGameAndOnlyAResetRemovesItsCopy) {
  files.Replace("game.sav", "{");
  EXPECT_TRUE(store.Load() == PlayerRecord());
  EXPECT_TRUE(log.TakeError("Parse save text failed"));
  EXPECT_TRUE(files.Exists("game.sav.kept-1"));

  store.EraseEverything();
  EXPECT_FALSE(files.Exists("game.sav"));
  EXPECT_FALSE(files.Exists("game.sav.kept-1"));
}

TEST_F(Store, AnotherVersionEmptiesTheSettingsButIsKept) {
  settings.SetInt("volume", 1);
  files.Replace("game.sav", R"({"version":2,"SP":9})");
  EXPECT_EQ(store.Load().SP, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("m_instance.version=2; SAVEDATA_VERSION=1"));
  EXPECT_FALSE(settings.HasKey("volume"));
  EXPECT_FALSE(files.Exists("game.sav"));
  EXPECT_TRUE(files.Exists("game.sav.kept-1"));
}

TEST_F(Store, AFailedWriteOrABadRestoreLeavesTheOldRecord) {
  store.Save(RecordWithSp(9), false);
  EXPECT_FALSE(store.Restore("<html>"));
  EXPECT_FALSE(store.Restore(R"({"version":2})"));
  disk.isFull = true;
  store.Save(RecordWithSp(10), true);
  EXPECT_FALSE(store.Restore(WriteSaveText({})));
  EXPECT_FALSE(log.TakeErrors().empty());
  EXPECT_EQ(store.Load().SP, 9);
}

}  // namespace
}  // namespace ilyra
