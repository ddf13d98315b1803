#include <gmock/gmock.h>

#include <limits>

#include "game/data/record/save_store.h"
#include "game/data/record/save_text.h"
#include "platform/common/disk_files.h"
#include "platform/common/json_settings.h"
#include "platform/common/temporary_folder.h"
#include "support/failing_disk.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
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

// A save, or the keeping of a copy, on a disk that spoils one of its calls in one way; and what the next start finds.
class SaveUnderFailures : public testing::Test {
 protected:
  struct Found {
    int64_t sp = 0;
    int64_t backupSp = 0;
    float volume = 0;
  };

  SaveUnderFailures() {
    log.Allow("Can't write");
    log.Allow("could not be written");
    log.Allow("no copy of it could be kept");
    log.Allow("Can't keep a copy");
    log.Allow("Parse save text failed");
  }

  // A start on the folder as it is, with sound calls.
  Found NextStart() const {
    FailingDisk sound;
    DiskFiles files(folder->path(), sound);
    JsonSettings settings(files);
    SaveStore store(files, settings);
    const std::optional<std::string> backup = store.BackupText();
    return {store.Load().SP, backup ? Parsed(*backup).SP : -1, settings.GetFloat("volume", -1)};
  }

  // Runs the step on a store over the disk, to its end or to the death of the process.
  void Run(FileOperations& disk, const std::function<void(SaveStore&, Settings&, Files&)>& step) const {
    DiskFiles files(folder->path(), disk);
    JsonSettings settings(files);
    SaveStore store(files, settings);
    try {
      step(store, settings, files);
    } catch (const FailingDisk::Death&) {
    }
  }

  // Each call of the step on a sound disk, the step again on a fresh folder for each of them and each failure, and
  // the check of what the next start finds.
  void SpoilEachCall(const std::function<void(SaveStore&, Settings&, Files&)>& prepare,
                     const std::function<void(SaveStore&, Settings&, Files&)>& step,
                     const std::function<void(const Found&, FailingDisk::Failure)>& check) {
    folder.emplace();
    FailingDisk sound;
    Run(sound, prepare);
    FailingDisk counting;
    counting.canLink = canLink;
    Run(counting, step);
    const std::vector<std::string>& calls = counting.calls;
    ASSERT_FALSE(calls.empty());
    for (const FailingDisk::Failure failure : FailingDisk::kFailures) {
      for (size_t failing = 1; failing <= calls.size(); ++failing) {
        SCOPED_TRACE(fmt::format("{} at {}", NameOf(failure), calls[failing - 1]));
        folder.emplace();
        FailingDisk sound;
        Run(sound, prepare);
        FailingDisk disk(static_cast<int>(failing), failure);
        disk.canLink = canLink;
        Run(disk, step);
        check(NextStart(), failure);
      }
    }
  }

  LogCapture log;
  std::optional<TemporaryFolder> folder;
  bool canLink = true;
};

TEST_F(SaveUnderFailures, WhicheverCallOfASaveGoesWrongTheNextStartHasTheOldRecordOrTheNewOne) {
  SpoilEachCall(
      [](SaveStore& store, Settings& settings, Files&) {
        settings.SetFloat("volume", 0.25f);
        store.Save(RecordWithSp(9), true);
      },
      [](SaveStore& store, Settings& settings, Files&) {
        settings.SetFloat("volume", 0.75f);
        store.Save(RecordWithSp(10), true);
      },
      [](const Found& found, FailingDisk::Failure failure) {
        EXPECT_THAT(found.sp, AnyOf(9, 10));
        EXPECT_THAT(found.backupSp, AnyOf(9, 10));
        EXPECT_THAT(found.volume, AnyOf(0.25f, 0.75f));
        // A short write is no failure.
        if (failure == FailingDisk::Failure::kShortWrite) EXPECT_EQ(found.sp, 10);
      });
}

TEST_F(SaveUnderFailures, ACopyKeptOnAFailingDiskNeverTakesTheRecordAwayFromTheNextStart) {
  constexpr std::string_view kDamaged = R"({"SP":)";
  const struct {
    const char* name;
    std::function<void(SaveStore&, Settings&, Files&)> step;
  } steps[] = {
      {"a damaged save gives way to its backup", [](SaveStore& store, Settings&, Files&) { store.Load(); }},
      {"a save that the tables don't fit is kept as it was",
       [](SaveStore& store, Settings&, Files&) { store.KeepCopy("names things that the tables don't have"); }},
  };
  for (const auto& [name, step] : steps) {
    for (const bool hasLinks : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, hasLinks ? "with links" : "with no links"));
      canLink = hasLinks;
      const bool isDamaged = name == steps[0].name;
      SpoilEachCall(
          [&](SaveStore& store, Settings&, Files& files) {
            store.Save(RecordWithSp(9), true);
            if (isDamaged) ASSERT_TRUE(files.Replace("game.sav", kDamaged));
          },
          step,
          [&](const Found& found, FailingDisk::Failure) {
            EXPECT_EQ(found.sp, 9);
            // Nor is the file lost: it is still there, or a copy of it is.
            DiskFiles files(folder->path());
            const std::string kept = isDamaged ? std::string(kDamaged) : WriteSaveText(RecordWithSp(9));
            EXPECT_TRUE(files.Read("game.sav") == kept || files.Read("game.sav.kept-1") == kept);
          });
    }
  }
}

TEST_F(Store, ARecordThatPlayLeftOutOfRangeIsReportedAndSavedMended) {
  PlayerRecord record = RecordWithSp(-5);
  record.Violet = 7;
  record.DicItemData = {{101, -2}, {102, 3}};
  record.ListRealmId = {4};
  record.ListRealmRemainTime = {1'800'000'000};
  record.SelectRealmIdx = 3;
  store.Save(record, false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("The record to save holds values that make no sense: DicItemData, SP, "
                                            "SelectRealmIdx; they are saved mended"));
  const PlayerRecord saved = store.Load();
  EXPECT_EQ(saved.SP, 0);
  EXPECT_EQ(saved.Violet, 7);
  EXPECT_EQ(saved.DicItemData, (std::map<int, int>{{102, 3}}));
  EXPECT_EQ(saved.SelectRealmIdx, -1);
  EXPECT_FALSE(log.Has("a copy is kept"));
}

}  // namespace
}  // namespace ilyra
